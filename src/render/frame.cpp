#include "render/frame.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "render/text_painter.h"
#include "world/limits.h"

namespace ek {

OffscreenFrame::OffscreenFrame() = default;
OffscreenFrame::~OffscreenFrame() = default;

namespace {

// Enough for every field of the map and every object, which is the most one view can draw.
constexpr size_t MostMapSteps = size_t(MapFields) + size_t(ObjectSlots);
// Up to a 2560 x 1600 frame; a 3840 x 2160 one is as big as the whole last-level cache of most machines.
constexpr size_t CachedFrameBytes = size_t(16) << 20;
// Bands of the clear: one per thread keeps each thread's writes in one stretch of memory.
struct ClearJob {
    OffscreenFrame* f;
    uint32_t pixel;
};

void ClearBand(void* context, int band, int bands)
{
    const ClearJob& job = *static_cast<const ClearJob*>(context);
    OffscreenFrame& f = *job.f;
    const int64_t total = int64_t(f.pixels.size());
    const int64_t first = total * band / bands, last = total * (band + 1) / bands;
    // A frame that fits the caches is drawn into again right away: keep it there.
    if (f.pixels.size() * sizeof(uint32_t) <= CachedFrameBytes) {
        f.kernels.fillRow(f.pixels.data() + first, job.pixel, last - first);
        return;
    }
    f.kernels.streamFill(f.pixels.data() + first, job.pixel, last - first);
    FinishStreaming();
}

struct CopyJob {
    const OffscreenFrame* f;
    int32_t srcX, srcY, width, height;
    uint32_t* out;
    size_t outStride;
};

void CopyBand(void* context, int band, int bands)
{
    const CopyJob& job = *static_cast<const CopyJob*>(context);
    const int32_t first = int32_t(int64_t(job.height) * band / bands);
    const int32_t last = int32_t(int64_t(job.height) * (band + 1) / bands);
    for (int32_t y = first; y < last; ++y)
        job.f->kernels.streamCopy(job.out + size_t(y) * job.outStride, job.f->Row(job.srcY + y) + job.srcX, job.width);
    FinishStreaming();
}

} // namespace

void CreateFrame(OffscreenFrame& f, int32_t width, int32_t height, int drawingThreads)
{
    f.text.reset();
    f.kernels = BestRowKernels();
    if (!f.crew || f.crew->Threads() != std::max(1, drawingThreads))
        f.crew = std::make_unique<DrawingCrew>(std::max(1, drawingThreads));
    f.steps.clear();
    f.steps.reserve(MostMapSteps);
    f.width = std::max(1, width);
    f.height = std::max(1, height);
    f.pixels.assign(size_t(f.width) * size_t(f.height), PixelFromBgr(Black));
    f.fontSize = 12;
    f.fontColour = White;
    f.brushColour = White;
    f.brushClear = false;
    f.penColour = Black;
    f.penClear = false;
    if (f.makeText)
        f.text = f.makeText(f.pixels.data(), f.width, f.height);
}

void ResizeFrame(OffscreenFrame& f, int32_t width, int32_t height)
{
    f.text.reset();
    f.width = std::max(1, width);
    f.height = std::max(1, height);
    f.pixels.assign(size_t(f.width) * size_t(f.height), PixelFromBgr(Black));
    f.pixels.shrink_to_fit();
    if (f.makeText)
        f.text = f.makeText(f.pixels.data(), f.width, f.height);
}

void ClearFrame(OffscreenFrame& f)
{
    f.brushColour = Black;
    f.brushClear = false;
    ClearJob job{&f, PixelFromBgr(Black)};
    if (!f.crew) {
        ClearBand(&job, 0, 1);
        return;
    }
    f.crew->Run(f.crew->Threads(), ClearBand, &job);
}

void CopyFrameRect(const OffscreenFrame& f, int32_t srcX, int32_t srcY, int32_t width, int32_t height, uint32_t* out,
                   size_t outStride)
{
    if (width <= 0 || height <= 0)
        return;
    CopyJob job{&f, srcX, srcY, width, height, out, outStride};
    if (!f.crew) {
        CopyBand(&job, 0, 1);
        return;
    }
    f.crew->Run(std::min(f.crew->Threads(), height), CopyBand, &job);
}

void FillRect(OffscreenFrame& f, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t bbggrr)
{
    const int32_t x0 = std::max(0, left), x1 = std::min(f.width, right);
    const int32_t y0 = std::max(0, top), y1 = std::min(f.height, bottom);
    if (x0 >= x1 || y0 >= y1)
        return;
    const uint32_t px = PixelFromBgr(bbggrr);
    for (int32_t y = y0; y < y1; ++y)
        std::fill(f.Row(y) + x0, f.Row(y) + x1, px);
}

void DrawRectangle(OffscreenFrame& f, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (right <= left || bottom <= top)
        return;
    if (f.penClear) {
        if (!f.brushClear)
            FillRect(f, left, top, right, bottom, f.brushColour);
        return;
    }
    if (!f.brushClear)
        FillRect(f, left + 1, top + 1, right - 1, bottom - 1, f.brushColour);
    FillRect(f, left, top, right, top + 1, f.penColour);
    FillRect(f, left, bottom - 1, right, bottom, f.penColour);
    FillRect(f, left, top, left + 1, bottom, f.penColour);
    FillRect(f, right - 1, top, right, bottom, f.penColour);
}

void DrawLine(OffscreenFrame& f, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    if (f.penClear)
        return;
    const uint32_t px = PixelFromBgr(f.penColour);
    // Bresenham in 64 bits: debug lines may end far outside the frame.
    int64_t x = x0, y = y0;
    const int64_t dx = std::llabs(int64_t(x1) - x0), dy = -std::llabs(int64_t(y1) - y0);
    const int64_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int64_t err = dx + dy;
    for (int64_t guard = 0; guard < 100000; ++guard) {
        if (x == x1 && y == y1)
            break;
        if (x >= 0 && y >= 0 && x < f.width && y < f.height)
            f.Row(int32_t(y))[x] = px;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void DrawText(OffscreenFrame& f, int32_t x, int32_t y, std::string_view utf8)
{
    if (!f.text || utf8.empty())
        return;
    if (!f.brushClear) {
        const int64_t right = int64_t(x) + f.text->Width(utf8, f.fontSize);
        const int64_t bottom = int64_t(y) + f.text->Height(f.fontSize);
        FillRect(f, x, y, int32_t(std::min<int64_t>(right, INT32_MAX)), int32_t(std::min<int64_t>(bottom, INT32_MAX)),
                 f.brushColour);
    }
    f.text->Draw(x, y, utf8, f.fontSize, f.fontColour);
}

int32_t TextWidth(OffscreenFrame& f, std::string_view utf8)
{
    return f.text ? f.text->Width(utf8, f.fontSize) : 0;
}

int32_t TextHeight(OffscreenFrame& f)
{
    return f.text ? f.text->Height(f.fontSize) : 0;
}

} // namespace ek
