#include "render/zoom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/drawing_crew.h"
#include "world/menu_checks.h"

namespace ek {
namespace {

struct EnlargeJob {
    const OffscreenFrame* f;
    int32_t srcX, srcY, width, height;
    uint32_t* dst;
    int32_t stride;
    OffscreenFrame* cleared = nullptr; // the same frame, when each row is turned black after its copy
    FrameArea drawn;                   // its drawn area when the copy began
};

// One band of source rows: each row widened F times into its first device row, then repeated for the
// other F - 1 rows by memcpy (streaming stores measured no faster here).
template <int F>
void EnlargeBand(void* context, int band, int bands)
{
    const EnlargeJob& job = *static_cast<const EnlargeJob*>(context);
    const int32_t first = int32_t(int64_t(job.height) * band / bands);
    const int32_t last = int32_t(int64_t(job.height) * (band + 1) / bands);
    const size_t stride = size_t(job.stride);
    for (int32_t y = first; y < last; ++y) {
        const uint32_t* src = job.f->Row(job.srcY + y) + job.srcX;
        uint32_t* row = job.dst + size_t(y) * F * stride;
        for (int32_t x = 0; x < job.width; ++x)
            for (int i = 0; i < F; ++i)
                row[x * F + i] = src[x];
        for (int r = 1; r < F; ++r)
            std::memcpy(row + size_t(r) * stride, row, size_t(job.width) * F * sizeof(uint32_t));
        if (job.cleared)
            ClearDrawnRow(*job.cleared, job.drawn, job.srcY + y);
    }
}

// The bands on the frame's drawing crew, as the frame's own copy runs; without a crew on this thread.
void EnlargeRows(const OffscreenFrame& f, int factor, EnlargeJob job)
{
    DrawingCrew::BandJob band = factor == 2 ? EnlargeBand<2> : factor == 3 ? EnlargeBand<3> : EnlargeBand<4>;
    if (!f.crew) {
        band(&job, 0, 1);
        return;
    }
    f.crew->Run(std::min(f.crew->Threads(), job.height), band, &job);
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

namespace {

// The frame's rectangle (0, 0, width, height) at game pixel (dstX, dstY), clipped to the frame and to
// the picture's whole game pixels; empty when nothing of it is left.
struct ClippedCopy {
    int32_t srcX = 0, srcY = 0, w = 0, h = 0, dstX = 0, dstY = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
};

ClippedCopy ClipCopy(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY, int factor,
                     const DevicePicture& picture)
{
    if (factor < 1 || factor > MaxZoom || !picture.pixels || f.pixels.size() < size_t(f.width) * size_t(f.height))
        return {};
    const int32_t gameWidth = picture.width / factor;
    const int32_t gameHeight = picture.height / factor;
    ClippedCopy c;
    c.w = std::min(width, f.width);
    c.h = std::min(height, f.height);
    if (dstX < 0) {
        c.srcX = -dstX;
        c.w += dstX;
        dstX = 0;
    }
    if (dstY < 0) {
        c.srcY = -dstY;
        c.h += dstY;
        dstY = 0;
    }
    c.w = std::min(c.w, gameWidth - dstX);
    c.h = std::min(c.h, gameHeight - dstY);
    c.dstX = dstX;
    c.dstY = dstY;
    return c;
}

uint32_t* DeviceStart(const ClippedCopy& c, int factor, const DevicePicture& picture)
{
    return picture.pixels + size_t(c.dstY) * factor * size_t(picture.stride) + size_t(c.dstX) * factor;
}

DeviceRect Written(const ClippedCopy& c, int factor)
{
    return {c.dstX * factor, c.dstY * factor, c.w * factor, c.h * factor};
}

} // namespace

DeviceRect PresentEnlarged(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY,
                           int factor, DevicePicture picture)
{
    const ClippedCopy c = ClipCopy(f, width, height, dstX, dstY, factor, picture);
    if (c.Empty())
        return {};
    uint32_t* dst = DeviceStart(c, factor, picture);
    // Unzoomed, the frame's own banded copy.
    if (factor == 1)
        CopyFrameRect(f, c.srcX, c.srcY, c.w, c.h, dst, size_t(picture.stride));
    else
        EnlargeRows(f, factor, {&f, c.srcX, c.srcY, c.w, c.h, dst, picture.stride, nullptr, {}});
    return Written(c, factor);
}

DeviceRect PresentEnlargedAndClear(OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY,
                                   int factor, DevicePicture picture)
{
    const ClippedCopy c = ClipCopy(f, width, height, dstX, dstY, factor, picture);
    if (c.Empty()) {
        ClearFrame(f);
        return {};
    }
    uint32_t* dst = DeviceStart(c, factor, picture);
    if (factor == 1) {
        MoveFrameRect(f, c.srcX, c.srcY, c.w, c.h, dst, size_t(picture.stride));
    } else {
        EnlargeRows(f, factor, {&f, c.srcX, c.srcY, c.w, c.h, dst, picture.stride, &f, f.drawn});
        ClearFrameAround(f, CopiedRows(f, c.srcY, c.h));
    }
    return Written(c, factor);
}

} // namespace ek
