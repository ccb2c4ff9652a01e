// "Helden hinter Mauern zeigen": the outline of a hero appears exactly on the edge pixels of his figure
// that a wall drawn in front covers, and nowhere else; with the option off, or with the wall behind him,
// the picture is the Parts' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "map_scene.h"
#include "render/hero_outline.h"
#include "render/map_renderer.h"
#include "world/tiles.h"

namespace ek::test {
namespace {

constexpr uint32_t Backdrop = 0xFF123456u;

// The frame's pixels after drawing the scene on a backdrop no sprite uses.
std::vector<uint32_t> Draw(MapScene& m, bool outlines)
{
    std::fill(m.f.pixels.begin(), m.f.pixels.end(), Backdrop);
    RenderMap(m.w, m.f, m.s, true, outlines);
    return m.f.pixels;
}

std::vector<bool> Painted(const std::vector<uint32_t>& picture)
{
    std::vector<bool> painted(picture.size());
    for (size_t k = 0; k < picture.size(); ++k)
        painted[k] = picture[k] != Backdrop;
    return painted;
}

TEST(HeroOutline, DrawnExactlyOnTheHeroesEdgeWhereAWallInFrontCoversHim)
{
    MapScene m;
    const int32_t width = m.f.width;
    // He stands on a floor that is never drawn, so that his figure alone can be told from the backdrop.
    m.Put(0, 50, 50, 1);
    m.Field(50, 50, FirstInvisibleFloor, 1);
    const std::vector<bool> hero = Painted(Draw(m, false));
    m.w.ObjectTable[0].active = 0;
    m.Field(51, 50, TileWallA, 1); // in front: drawn after the hero's field
    const std::vector<bool> wallAlone = Painted(Draw(m, false));
    m.w.ObjectTable[0].active = 1;

    const std::vector<uint32_t> plain = Draw(m, false);
    const std::vector<uint32_t> outlined = Draw(m, true);

    int outlinePixels = 0;
    for (size_t k = 0; k < plain.size(); ++k) {
        const int32_t x = int32_t(k % size_t(width)), y = int32_t(k / size_t(width));
        const auto heroAt = [&](int32_t px, int32_t py) {
            return px >= 0 && py >= 0 && px < width && py < m.f.height && hero[size_t(py) * size_t(width) + size_t(px)];
        };
        const bool covered = heroAt(x, y) && wallAlone[k];
        const bool edge =
            heroAt(x, y) && (!heroAt(x - 1, y) || !heroAt(x + 1, y) || !heroAt(x, y - 1) || !heroAt(x, y + 1));
        if (outlined[k] != plain[k]) {
            ++outlinePixels;
            EXPECT_EQ(outlined[k], HeroOutlineColour) << x << "," << y;
            EXPECT_TRUE(covered) << "outline where no wall covers the hero: " << x << "," << y;
        }
        if (covered && edge) {
            EXPECT_EQ(outlined[k], HeroOutlineColour) << "a covered edge without its outline: " << x << "," << y;
        }
    }
    EXPECT_GT(outlinePixels, 10) << "the wall should hide part of the hero";

    // The wall behind him hides nothing: the picture stays as it was.
    m.Field(51, 50, NoField, Unlit);
    m.Field(49, 50, TileWallA, 1);
    EXPECT_EQ(Draw(m, true), Draw(m, false));
}

} // namespace
} // namespace ek::test
