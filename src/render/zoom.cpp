#include "render/zoom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "world/menu_checks.h"

namespace ek {
namespace {

// One source row widened F times, then repeated for the other F - 1 rows: each device row is
// written once, the repeats by memcpy.
template <int F>
void EnlargeRows(const OffscreenFrame& f, int32_t srcX, int32_t srcY, int32_t w, int32_t h, uint32_t* dst,
                 int32_t stride)
{
    for (int32_t y = 0; y < h; ++y) {
        const uint32_t* src = f.Row(srcY + y) + srcX;
        uint32_t* first = dst + size_t(y) * F * size_t(stride);
        for (int32_t x = 0; x < w; ++x)
            for (int i = 0; i < F; ++i)
                first[x * F + i] = src[x];
        for (int r = 1; r < F; ++r)
            std::memcpy(first + size_t(r) * size_t(stride), first, size_t(w) * F * sizeof(uint32_t));
    }
}

} // namespace

int32_t DevicePixels(int32_t logical, double ratio)
{
    if (logical <= 0 || !(ratio > 0))
        return std::max(logical, 0);
    return int32_t(std::lround(double(logical) * ratio));
}

int ZoomFactor(uint8_t choice, int32_t deviceWidth, int32_t deviceHeight)
{
    if (choice >= 1 && choice <= MaxZoom)
        return choice;
    int factor = 1;
    for (int z = 2; z <= MaxZoom; ++z)
        if (deviceWidth / z >= LeastGameWidth && deviceHeight / z >= LeastGameHeight)
            factor = z;
    return factor;
}

ZoomedBox FitZoom(uint8_t choice, int32_t deviceWidth, int32_t deviceHeight)
{
    const int factor = ZoomFactor(choice, deviceWidth, deviceHeight);
    return {factor, std::max(deviceWidth, 0) / factor, std::max(deviceHeight, 0) / factor};
}

DeviceRect PresentEnlarged(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY,
                           int factor, DevicePicture picture)
{
    if (factor < 1 || factor > MaxZoom || !picture.pixels || f.pixels.size() < size_t(f.width) * size_t(f.height))
        return {};
    // Clip in game pixels: to the frame, and to the picture's whole game pixels.
    const int32_t gameWidth = picture.width / factor;
    const int32_t gameHeight = picture.height / factor;
    int32_t srcX = 0, srcY = 0;
    int32_t w = std::min(width, f.width);
    int32_t h = std::min(height, f.height);
    if (dstX < 0) {
        srcX = -dstX;
        w += dstX;
        dstX = 0;
    }
    if (dstY < 0) {
        srcY = -dstY;
        h += dstY;
        dstY = 0;
    }
    w = std::min(w, gameWidth - dstX);
    h = std::min(h, gameHeight - dstY);
    if (w <= 0 || h <= 0)
        return {};
    uint32_t* dst = picture.pixels + size_t(dstY) * factor * size_t(picture.stride) + size_t(dstX) * factor;
    switch (factor) {
    // Unzoomed, the frame's own banded copy.
    case 1: CopyFrameRect(f, srcX, srcY, w, h, dst, size_t(picture.stride)); break;
    case 2: EnlargeRows<2>(f, srcX, srcY, w, h, dst, picture.stride); break;
    case 3: EnlargeRows<3>(f, srcX, srcY, w, h, dst, picture.stride); break;
    default: EnlargeRows<4>(f, srcX, srcY, w, h, dst, picture.stride); break;
    }
    return {dstX * factor, dstY * factor, w * factor, h * factor};
}

} // namespace ek
