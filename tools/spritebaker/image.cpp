/*
 * Copies and fills pixels, changing colour and opacity together so that the two arrays stay in
 * step.
 */
#include "image.h"

namespace bake {

void PasteImage(Image& dst, const Image& src, int x, int y, int srcX0)
{
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = srcX0; sx < src.width; ++sx) {
            const int dx = x + sx - srcX0, dy = y + sy;
            // Pixels landing outside dst are dropped, so x and y may be negative.
            if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height)
                continue;
            dst.At(dx, dy) = src.At(sx, sy);
            dst.OpaqueAt(dx, dy) = src.OpaqueAt(sx, sy);
        }
}

void FillOpaque(Image& img, Rgb8 colour)
{
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        img.pixels[i] = colour;
        img.opaque[i] = 1;
    }
}

} // namespace bake
