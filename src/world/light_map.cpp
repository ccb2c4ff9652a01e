#include "world/light_map.h"

#include <cstring>

#include "world/field.h"
#include "world/tiles.h"

namespace ek {
namespace {

// Rows and columns come from objects that level and save files fill; far outside the map a light
// touches nothing, and skipping it keeps the arithmetic below from overflowing.
bool NearMap(int32_t row, int32_t col)
{
    return row > -MapSize && row < 2 * MapSize && col > -MapSize && col < 2 * MapSize;
}

// One square of single light steps, (2 * radius + 1) fields wide, row by row.
void BrightenSquare(WorldState& w, int32_t row, int32_t col, int32_t radius)
{
    if (!NearMap(row, col))
        return;
    for (int32_t i = row - radius; i <= row + radius; ++i)
        for (int32_t j = col - radius; j <= col + radius; ++j)
            BrightenField(w, i, j);
}

uint8_t RandomBrightness(WorldState& w) { return uint8_t(RandomBelow(w, 3) + 1); }

// The glow of every field of one tile type, each followed by its own flicker value, row by row: the
// flicker values come from the random generator in that order.
void GlowAndFlicker(WorldState& w, uint8_t tile)
{
    for (int k = 0; k < MapFields; ++k)
        if (w.TileMap[k] == tile) {
            AddLight(w, k / MapSize, k % MapSize, Glow);
            w.LightMap[k] = RandomBrightness(w);
        }
}

void OpenDoorsNear(WorldState& w, const GameObject& player)
{
    if (!NearMap(player.row, player.col))
        return;
    for (int32_t i = player.row - 1; i <= player.row + 1; ++i)
        for (int32_t dj = -2; dj <= 2; ++dj) {
            const int32_t j = player.col + dj;
            if (!InMap(i, j) || w.TileMap[FieldIndex(i, j)] != TileDoor)
                continue;
            w.LightMap[FieldIndex(i, j)] = (dj >= -1 && dj <= 1) ? DoorOpen : DoorHalfOpen;
        }
}

} // namespace

void ResetLightMap(WorldState& w) { std::memset(w.LightMap, Unlit, sizeof w.LightMap); }

void BrightenField(WorldState& w, int32_t row, int32_t col)
{
    if (!InMap(row, col))
        return;
    const int k = FieldIndex(row, col);
    // A torch wall shows only its own flicker; no other light may wash it out.
    if (w.TileMap[k] == TileTorchWall)
        return;
    const uint8_t v = w.LightMap[k];
    w.LightMap[k] = v <= 2 ? 1 : uint8_t(v - 1);
}

void AddLight(WorldState& w, int32_t row, int32_t col, int kind)
{
    switch (kind) {
    case CarriedLight:
        BrightenSquare(w, row, col, 3);
        BrightenSquare(w, row, col, 2);
        BrightenSquare(w, row, col, 1);
        break;
    case Glow:
        BrightenSquare(w, row, col, 2);
        BrightenSquare(w, row, col, 1);
        break;
    case WakeZone: BrightenSquare(w, row, col, 6); break;
    default: break;
    }
}

void UpdateTileLights(WorldState& w)
{
    GlowAndFlicker(w, TileTorchWall);
    GlowAndFlicker(w, TileLava);
    // Lava handled early in the pass above was brightened again by later lava; draw its flicker anew.
    for (int k = 0; k < MapFields; ++k)
        if (w.TileMap[k] == TileLava)
            w.LightMap[k] = RandomBrightness(w);
}

void UpdateDoors(WorldState& w)
{
    for (int k = 0; k < MapFields; ++k)
        if (w.TileMap[k] == TileDoor)
            w.LightMap[k] = DoorClosed;
    OpenDoorsNear(w, w.ObjectTable[0]);
    OpenDoorsNear(w, w.ObjectTable[1]);
}

} // namespace ek
