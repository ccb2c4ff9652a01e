#include "editor/map_picture.h"

#include <cmath>
#include <cstring>

#include "sim/spells.h"
#include "sim/tick_steps.h"
#include "world/light_map.h"

namespace editor {
namespace {

// The renderer puts field (i, j)'s 75-pixel box at (37 (i - j) + 4500 - ViewX, 18 (i + j) - ViewY); the
// tile stands bottom-aligned in it, so the floor's diamond is centred near the box's lower part.
constexpr int32_t OriginBias = 4500;
constexpr int32_t HalfWidth = 37;
constexpr int32_t HalfHeight = 18;
constexpr int32_t CentreX = 38;
constexpr int32_t CentreY = 57;

} // namespace

void FillPictureWorld(ek::WorldState& w, const LevelDocument& d, bool fullyLit)
{
    std::memcpy(w.TileMap, d.image.tiles, sizeof w.TileMap);
    std::memcpy(w.ObjectTable, d.image.objects, sizeof w.ObjectTable);
    w.LevelInfo = d.image.info;
    w.DebugMode = 0;
    w.FollowedSlot = 0;
    for (int p = 0; p < 2; ++p) {
        ek::GameObject& o = w.ObjectTable[p];
        o.active = HasStart(d, p) ? 1 : 0;
        o.type = p == 0 ? ek::TypeHero : ek::TypeWarrioress;
        if (p == 1)
            o.frame = uint8_t(o.frame + ek::CellsPerCreature);
    }
    ek::SeedRandom(w.Random, PictureSeed);
    if (fullyLit) {
        std::memset(w.LightMap, 1, sizeof w.LightMap);
        ek::UpdateDoors(w);
    } else {
        // The light of the first play frame: the tiles, the projectiles' flight, the carried lights.
        ek::LightTilesForFrame(w);
        ek::UpdateProjectiles(w);
        ek::LightPlayersForFrame(w, 2);
    }
}

void CentreViewOnField(ek::WorldState& w, int32_t row, int32_t col)
{
    w.ViewX = HalfWidth * (row - col) + OriginBias + CentreX - w.ViewWidth / 2;
    w.ViewY = HalfHeight * (row + col) + CentreY - w.ViewHeight / 2;
}

void FieldCentrePixel(const ek::WorldState& w, int32_t row, int32_t col, int32_t& x, int32_t& y)
{
    x = HalfWidth * (row - col) + OriginBias + CentreX - w.ViewX;
    y = HalfHeight * (row + col) + CentreY - w.ViewY;
}

void FieldAtPixel(const ek::WorldState& w, int32_t x, int32_t y, int32_t& row, int32_t& col)
{
    const double u = double(x + w.ViewX - OriginBias - CentreX) / HalfWidth; // row - col
    const double v = double(y + w.ViewY - CentreY) / HalfHeight;             // row + col
    row = int32_t(std::lround((u + v) / 2));
    col = int32_t(std::lround((v - u) / 2));
}

} // namespace editor
