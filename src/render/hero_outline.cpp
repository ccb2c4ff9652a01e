/*
 * Finds the pixels where a hero's own edge lies under a tile drawn later, and paints just those in
 * the outline colour. NoteStep takes the steps in painter's order and keeps each hero's last
 * figure with the tiles that may cover it. DrawHeroOutlines then tests figure and covers pixel by
 * pixel through StepPaints, so it must run after all steps are noted and drawn.
 */
#include "render/hero_outline.h"

#include <algorithm>

#include "world/tiles.h"

namespace ek {
namespace {

// Boxes that only touch do not overlap: with one 75 wide at 0 and the other at 75, the test 75 <
// 75 fails.
bool Overlaps(const BlitStep& a, const BlitStep& b)
{
    return int64_t(a.dx) < int64_t(b.dx) + b.src.w && int64_t(b.dx) < int64_t(a.dx) + a.src.w &&
           int64_t(a.dy) < int64_t(b.dy) + b.src.h && int64_t(b.dy) < int64_t(a.dy) + a.src.h;
}

bool Covered(const HeroOutlines::Hero& h, const SpriteSheets& s, int32_t x, int32_t y)
{
    for (int i = 0; i < h.coverCount; ++i)
        if (StepPaints(s, h.covers[i], x, y))
            return true;
    return false;
}

// An edge pixel of the figure: painted by it, with a side neighbour that it leaves alone.
bool OnEdge(const SpriteSheets& s, const BlitStep& figure, int32_t x, int32_t y)
{
    return StepPaints(s, figure, x, y) && (!StepPaints(s, figure, x - 1, y) || !StepPaints(s, figure, x + 1, y) ||
                                           !StepPaints(s, figure, x, y - 1) || !StepPaints(s, figure, x, y + 1));
}

} // namespace

bool TileHidesHeroes(uint8_t tile)
{
    return (tile >= TileWallA && tile <= TileTallObstacle) || (tile >= TileObstacle1 && tile <= LastTileType);
}

// A hero's step empties his cover list, since whatever came before lies beneath him. Other objects
// cover nobody, and tiles beyond MaxCovers are dropped.
void NoteStep(HeroOutlines& h, const BlitStep& step, int slot, uint8_t tile)
{
    if (slot >= 0 && slot < HeroOutlines::Heroes) {
        h.heroes[slot].drawn = true;
        h.heroes[slot].figure = step;
        h.heroes[slot].coverCount = 0;
        return;
    }
    if (slot >= 0 || !TileHidesHeroes(tile))
        return;
    for (HeroOutlines::Hero& hero : h.heroes)
        if (hero.drawn && hero.coverCount < HeroOutlines::MaxCovers && Overlaps(hero.figure, step))
            hero.covers[hero.coverCount++] = step;
}

// White mask with black colour leaves the frame pixel as it was, so it counts as unpainted, like
// anything outside the box or the sheets. OnEdge relies on that when it asks one pixel beyond the
// box.
bool StepPaints(const SpriteSheets& s, const BlitStep& step, int32_t x, int32_t y)
{
    const int64_t sx = int64_t(x) - step.dx, sy = int64_t(y) - step.dy;
    if (sx < 0 || sy < 0 || sx >= step.src.w || sy >= step.src.h)
        return false;
    const int32_t px = step.src.x + int32_t(sx), py = step.src.y + int32_t(sy);
    const bool masked = s.mask.Contains(px, py) && (s.mask.At(px, py) & 0xFFFFFFu) != 0xFFFFFFu;
    const bool coloured = s.colour.Contains(px, py) && (s.colour.At(px, py) & 0xFFFFFFu) != 0;
    return masked || coloured;
}

void DrawHeroOutlines(const HeroOutlines& h, OffscreenFrame& f, const SpriteSheets& s)
{
    for (const HeroOutlines::Hero& hero : h.heroes) {
        if (!hero.drawn || hero.coverCount == 0)
            continue;
        const BlitStep& fig = hero.figure;
        // Clipped because Row checks no bounds. Nothing here widens the drawn area, so the
        // figure's step must have been marked before.
        const int32_t x0 = std::max(fig.dx, 0), x1 = std::min(fig.dx + fig.src.w, f.width);
        const int32_t y0 = std::max(fig.dy, 0), y1 = std::min(fig.dy + fig.src.h, f.height);
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x)
                if (OnEdge(s, fig, x, y) && Covered(hero, s, x, y))
                    f.Row(y)[x] = HeroOutlineColour;
    }
}

} // namespace ek
