// Plain RGB images with an opacity flag per pixel: what the renderer produces and the sheets collect.
// Used by every builder, the sheet assembler and the BMP and PNG writers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bake {

struct Rgb8 {
    uint8_t r = 0, g = 0, b = 0;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Rgb8> pixels;
    std::vector<uint8_t> opaque; // 1 = part of the sprite, 0 = see-through

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h)), opaque(size_t(w) * size_t(h), 0) {}
    Rgb8& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Rgb8& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint8_t& OpaqueAt(int x, int y) { return opaque[size_t(y) * size_t(width) + size_t(x)]; }
    uint8_t OpaqueAt(int x, int y) const { return opaque[size_t(y) * size_t(width) + size_t(x)]; }
};

// Copies src into dst with its top-left corner at (x, y); source columns before srcX0 are skipped.
void PasteImage(Image& dst, const Image& src, int x, int y, int srcX0 = 0);
void FillOpaque(Image& img, Rgb8 colour);

} // namespace bake
