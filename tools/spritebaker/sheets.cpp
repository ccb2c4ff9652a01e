/*
 * Bakes the tiles, cells and pictures on several threads, then pastes them into a colour sheet and
 * a mask sheet of equal size. BakeAllArt sizes the containers, queues one job per image and waits
 * for RunJobs; AssembleSheets takes that result and places it by the rectangles of sheet_layout.h.
 * In the mask, white marks see-through and black marks solid.
 */
#include "sheets.h"

#include "figures.h"
#include "items.h"
#include "pictures.h"
#include "sheet_layout.h"
#include "tiles.h"

#include <atomic>
#include <functional>
#include <thread>

namespace bake {
namespace {

// Every job writes only its own image, so the result does not depend on the number of threads.
void RunJobs(const std::vector<std::function<void()>>& jobs)
{
    // next++ is atomic, so no two workers get the same job, and a slow job holds up just the
    // worker that took it.
    std::atomic<size_t> next{0};
    // hardware_concurrency may return 0 when the count is unknown; the outer max still gives one
    // worker.
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < count; ++i)
        workers.emplace_back([&] {
            for (size_t j = next++; j < jobs.size(); j = next++)
                jobs[j]();
        });
    for (std::thread& t : workers)
        t.join();
}

// Writes see-through pixels too and takes the size from src, so an image larger than its cell
// would overwrite the neighbour.
void PasteMasked(Image& colour, Image& mask, const Image& src, int x, int y)
{
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) {
            const bool solid = src.OpaqueAt(sx, sy) != 0;
            colour.At(x + sx, y + sy) = solid ? src.At(sx, sy) : Rgb8{0, 0, 0};
            mask.At(x + sx, y + sy) = solid ? Rgb8{0, 0, 0} : Rgb8{255, 255, 255};
        }
}

} // namespace

BakedArt BakeAllArt()
{
    BakedArt art;
    // Sized before the jobs run: they assign to existing elements, and growing a vector from
    // several threads would be a race.
    art.objectCells.resize(ObjectCells);
    art.smallCells.resize(LastSmallCell - FirstSmallCell + 1);
    std::vector<std::function<void()>> jobs;
    // The figures are the slowest; start them first.
    for (int n = 0; n < ObjectCells; ++n)
        jobs.push_back([&art, n] { art.objectCells[size_t(n)] = BakeObjectCell(n); });
    for (int t = 0; t < TileTypes; ++t)
        for (int band = 1; band <= 3; ++band)
            jobs.push_back([&art, t, band] { art.tiles[size_t(t)][size_t(band - 1)] = BakeTile(t, band); });
    for (int n = FirstSmallCell; n <= LastSmallCell; ++n)
        jobs.push_back([&art, n] { art.smallCells[size_t(n - FirstSmallCell)] = BakeSmallCell(n); });
    jobs.push_back([&art] { art.stone = BakeStoneTexture(); });
    jobs.push_back([&art] { art.picture1 = BakeCastlePicture(); });
    jobs.push_back([&art] { art.picture2 = BakeCellPicture(); });
    RunJobs(jobs);
    return art;
}

void AssembleSheets(const BakedArt& art, Image& colour, Image& mask)
{
    colour = Image(SheetWidth, SheetHeight);
    mask = Image(SheetWidth, SheetHeight);
    // The same black and white as a see-through pixel in PasteMasked, so gaps between cells read
    // as see-through.
    FillOpaque(colour, {0, 0, 0});
    FillOpaque(mask, {255, 255, 255});
    for (int t = 0; t < TileTypes; ++t)
        for (int band = 1; band <= 3; ++band) {
            const Rect r = TileRect(t, band);
            PasteMasked(colour, mask, art.tiles[size_t(t)][size_t(band - 1)], r.x, r.y);
        }
    for (int n = 0; n < ObjectCells; ++n) {
        const Rect r = ObjectCellRect(n);
        PasteMasked(colour, mask, art.objectCells[size_t(n)], r.x, r.y);
    }
    for (int n = FirstSmallCell; n <= LastSmallCell; ++n) {
        const Rect r = SmallCellRect(n);
        PasteMasked(colour, mask, art.smallCells[size_t(n - FirstSmallCell)], r.x, r.y);
    }
    // Pictures are copied without mask; their mask area is solid so nothing of them counts as see-through.
    PasteMasked(colour, mask, art.stone, StoneX, StoneY);
    PasteMasked(colour, mask, art.picture2, Picture2X, Picture2Y);
    PasteMasked(colour, mask, art.picture1, Picture1X, Picture1Y);
}

} // namespace bake
