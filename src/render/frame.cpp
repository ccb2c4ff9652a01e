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
// The clear of the drawn area, less a rectangle that is black already, in bands of rows: each thread
// writes its own stretch of memory.
struct ClearJob {
    OffscreenFrame* f;
    FrameArea area;
    FrameArea done; // empty for none
    uint32_t pixel;
};

bool FitsTheCaches(const OffscreenFrame& f) { return f.pixels.size() * sizeof(uint32_t) <= CachedFrameBytes; }

void FillSegment(OffscreenFrame& f, uint32_t* at, uint32_t pixel, int64_t n)
{
    if (n <= 0)
        return;
    // A frame that fits the caches is drawn into again right away: keep it there.
    if (FitsTheCaches(f))
        f.kernels.fillRow(at, pixel, n);
    else
        f.kernels.streamFill(at, pixel, n);
}

// The window's picture is read next, by the toolkit or a test: while the frame fits the caches, a copy
// that keeps it there is the faster one (past the caches it went out to memory and came back).
void CopySegment(const OffscreenFrame& f, uint32_t* out, const uint32_t* in, int64_t n)
{
    if (FitsTheCaches(f))
        std::memcpy(out, in, size_t(n) * sizeof(uint32_t));
    else
        f.kernels.streamCopy(out, in, n);
}

void ClearBand(void* context, int band, int bands)
{
    const ClearJob& job = *static_cast<const ClearJob*>(context);
    OffscreenFrame& f = *job.f;
    const FrameArea& a = job.area;
    // A band ends where the next begins, so no row is missed or written twice: 10 rows in 4 bands
    // start at 0, 2, 5 and 7. The product is 64-bit so that it can't overflow.
    const int32_t first = a.top + int32_t(int64_t(a.bottom - a.top) * band / bands);
    const int32_t last = a.top + int32_t(int64_t(a.bottom - a.top) * (band + 1) / bands);
    const bool skips = !job.done.Empty() && job.done.top < last && job.done.bottom > first;
    if (!skips && a.left == 0 && a.right == f.width) {
        // Whole rows lie one after another: one stretch.
        FillSegment(f, f.Row(first), job.pixel, int64_t(last - first) * f.width);
    } else {
        for (int32_t y = first; y < last; ++y) {
            if (!skips || y < job.done.top || y >= job.done.bottom) {
                FillSegment(f, f.Row(y) + a.left, job.pixel, a.right - a.left);
                continue;
            }
            // Fills both sides of the finished part: an area of 0 to 100 with 20 to 60 done gets 0
            // to 20 and 60 to 100. If the two don't overlap, one length is zero or less and the
            // other side fills the whole row.
            FillSegment(f, f.Row(y) + a.left, job.pixel, std::min(job.done.left, a.right) - a.left);
            const int32_t from = std::max(job.done.right, a.left);
            FillSegment(f, f.Row(y) + from, job.pixel, a.right - from);
        }
    }
    // Must stay the band's last step, on the thread that wrote: the crew then counts the band as
    // done, and Run may return.
    FinishStreaming();
}

bool Covers(const FrameArea& outer, const FrameArea& inner)
{
    return !outer.Empty() && outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top &&
           outer.bottom >= inner.bottom;
}

// `done` must be black already, since nothing here writes to it. The brush goes back to opaque
// black even when there is nothing to clear.
void RunClear(OffscreenFrame& f, const FrameArea& done)
{
    // Less than this is cleared sooner than the crew could be called.
    constexpr int64_t CrewPixels = int64_t(1) << 16;
    f.brushColour = Black;
    f.brushClear = false;
    ClearJob job{&f, f.drawn, done, PixelFromBgr(Black)};
    f.drawn = FrameArea{};
    if (job.area.Empty() || Covers(done, job.area))
        return;
    const int64_t pixels = int64_t(job.area.right - job.area.left) * (job.area.bottom - job.area.top);
    if (!f.crew || pixels < CrewPixels) {
        ClearBand(&job, 0, 1);
        return;
    }
    // No more bands than rows, so none is empty. The job can live on the stack because Run returns
    // only after the last band.
    f.crew->Run(std::min(f.crew->Threads(), job.area.bottom - job.area.top), ClearBand, &job);
}

// One copy, shared by its bands, which only read it. Nothing clips the source rectangle, so it
// must lie inside the frame; outStride counts pixels, not bytes.
struct CopyJob {
    const OffscreenFrame* f;
    OffscreenFrame* cleared; // the same frame, when each row is turned black after its copy
    FrameArea drawn;         // the frame's drawn area when the copy began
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
        CopySegment(*job.f, job.out + size_t(y) * job.outStride, job.f->Row(job.srcY + y) + job.srcX, job.width);
    FinishStreaming();
}

// The row is still in the nearest cache when it is turned black, so the clear costs little more than
// the reading did.
void MoveBand(void* context, int band, int bands)
{
    const CopyJob& job = *static_cast<const CopyJob*>(context);
    OffscreenFrame& f = *job.cleared;
    const int32_t first = int32_t(int64_t(job.height) * band / bands);
    const int32_t last = int32_t(int64_t(job.height) * (band + 1) / bands);
    for (int32_t y = first; y < last; ++y) {
        CopySegment(f, job.out + size_t(y) * job.outStride, f.Row(job.srcY + y) + job.srcX, job.width);
        ClearDrawnRow(f, job.drawn, job.srcY + y);
    }
    FinishStreaming();
}

void RunCopy(const OffscreenFrame& f, DrawingCrew::BandJob band, CopyJob& job)
{
    if (!f.crew) {
        band(&job, 0, 1);
        return;
    }
    f.crew->Run(std::min(f.crew->Threads(), job.height), band, &job);
}

} // namespace

void CreateFrame(OffscreenFrame& f, int32_t width, int32_t height, int drawingThreads)
{
    // The painter holds the address of the pixels, so it goes before they are reassigned, and a
    // new one is made afterwards. Without makeText it stays null and DrawText draws nothing.
    f.text.reset();
    f.kernels = BestRowKernels();
    SetDrawingThreads(f, drawingThreads);
    f.steps.clear();
    f.steps.reserve(MostMapSteps);
    f.width = std::max(1, width);
    f.height = std::max(1, height);
    f.pixels.assign(size_t(f.width) * size_t(f.height), PixelFromBgr(Black));
    f.drawn = FrameArea{};
    f.fontSize = 12;
    f.fontColour = White;
    f.brushColour = White;
    f.brushClear = false;
    f.penColour = Black;
    f.penClear = false;
    if (f.makeText)
        f.text = f.makeText(f.pixels.data(), f.width, f.height);
}

void SetDrawingThreads(OffscreenFrame& f, int drawingThreads)
{
    // A crew of the right size is kept, which saves ending and starting threads. Counts below 1
    // are taken as 1.
    if (!f.crew || f.crew->Threads() != std::max(1, drawingThreads))
        f.crew = std::make_unique<DrawingCrew>(std::max(1, drawingThreads));
}

void ResizeFrame(OffscreenFrame& f, int32_t width, int32_t height)
{
    f.text.reset();
    f.width = std::max(1, width);
    f.height = std::max(1, height);
    f.pixels.assign(size_t(f.width) * size_t(f.height), PixelFromBgr(Black));
    // assign keeps the old capacity when the frame shrinks. Giving it back may move the pixels, so
    // it must come before the painter gets their address.
    f.pixels.shrink_to_fit();
    f.drawn = FrameArea{};
    if (f.makeText)
        f.text = f.makeText(f.pixels.data(), f.width, f.height);
}

void ClearFrame(OffscreenFrame& f) { RunClear(f, FrameArea{}); }

void ClearFrameAround(OffscreenFrame& f, const FrameArea& done) { RunClear(f, done); }

void MarkDrawn(OffscreenFrame& f, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    const int32_t l = int32_t(std::max<int64_t>(left, 0)), t = int32_t(std::max<int64_t>(top, 0));
    const int32_t r = int32_t(std::min<int64_t>(right, f.width)), b = int32_t(std::min<int64_t>(bottom, f.height));
    if (l >= r || t >= b)
        return;
    FrameArea& d = f.drawn;
    if (d.Empty()) {
        d = {l, t, r, b};
        return;
    }
    // One rectangle around both: 10 to 20 and 100 to 110 become 10 to 110. A clear may thus touch
    // more than was drawn, but not less.
    d = {std::min(d.left, l), std::min(d.top, t), std::max(d.right, r), std::max(d.bottom, b)};
}

void CopyFrameRect(const OffscreenFrame& f, int32_t srcX, int32_t srcY, int32_t width, int32_t height, uint32_t* out,
                   size_t outStride)
{
    if (width <= 0 || height <= 0)
        return;
    CopyJob job{&f, nullptr, FrameArea{}, srcX, srcY, width, height, out, outStride};
    RunCopy(f, CopyBand, job);
}

void MoveFrameRect(OffscreenFrame& f, int32_t srcX, int32_t srcY, int32_t width, int32_t height, uint32_t* out,
                   size_t outStride)
{
    FrameArea done;
    if (width > 0 && height > 0) {
        CopyJob job{&f, &f, f.drawn, srcX, srcY, width, height, out, outStride};
        RunCopy(f, MoveBand, job);
        // The copied rows are black by now, so the clear is left with the drawn rows above and
        // below. Without a copy `done` stays empty and the whole drawn area is cleared.
        done = CopiedRows(f, srcY, height);
    }
    ClearFrameAround(f, done);
}

void ClearDrawnRow(OffscreenFrame& f, const FrameArea& drawn, int32_t y)
{
    if (y >= drawn.top && y < drawn.bottom)
        f.kernels.fillRow(f.Row(y) + drawn.left, PixelFromBgr(Black), drawn.right - drawn.left);
}

FrameArea CopiedRows(const OffscreenFrame& f, int32_t srcY, int32_t height)
{
    return {0, srcY, f.width, srcY + height};
}

void FillRect(OffscreenFrame& f, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t bbggrr)
{
    const int32_t x0 = std::max(0, left), x1 = std::min(f.width, right);
    const int32_t y0 = std::max(0, top), y1 = std::min(f.height, bottom);
    if (x0 >= x1 || y0 >= y1)
        return;
    MarkDrawn(f, x0, y0, x1, y1);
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
    // The border is one pixel wide and lies inside: 0 to 10 fills 1 to 9 and puts its edges at 0
    // and 9. If the rectangle is too narrow for an inside, FillRect skips it.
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
    MarkDrawn(f, std::min(x0, x1), std::min(y0, y1), int64_t(std::max(x0, x1)) + 1, int64_t(std::max(y0, y1)) + 1);
    // Bresenham in 64 bits: debug lines may end far outside the frame.
    int64_t x = x0, y = y0;
    const int64_t dx = std::llabs(int64_t(x1) - x0), dy = -std::llabs(int64_t(y1) - y0);
    const int64_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // From (0,0) to (4,2) err starts at 4 - 2 = 2, and the pixels set are (0,0), (1,1), (2,1) and
    // (3,2).
    int64_t err = dx + dy;
    for (int64_t guard = 0; guard < 100000; ++guard) {
        // Tested before the pixel is set, so the end point stays undrawn and a line from a point
        // to itself draws nothing.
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
    const int64_t right = int64_t(x) + f.text->Width(utf8, f.fontSize);
    const int64_t height = f.text->Height(f.fontSize);
    // The background goes first, or it would cover the glyphs. After a clear the brush is opaque
    // black, so text gets a black box unless brushClear is set.
    if (!f.brushClear)
        FillRect(f, x, y, int32_t(std::min<int64_t>(right, INT32_MAX)),
                 int32_t(std::min<int64_t>(int64_t(y) + height, INT32_MAX)), f.brushColour);
    // Glyphs may reach past their advance and the line's height; a margin of a line's height on every
    // side holds the widest overhang of the game's font.
    MarkDrawn(f, int64_t(x) - height, int64_t(y) - height, right + height, int64_t(y) + 2 * height);
    f.text->Draw(x, y, utf8, f.fontSize, f.fontColour);
}

// Measures at the current fontSize; without a painter the result is 0, as in TextHeight.
int32_t TextWidth(OffscreenFrame& f, std::string_view utf8) { return f.text ? f.text->Width(utf8, f.fontSize) : 0; }

int32_t TextHeight(OffscreenFrame& f) { return f.text ? f.text->Height(f.fontSize) : 0; }

} // namespace ek
