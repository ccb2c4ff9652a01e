/*
 * Converts between map fields and world pixels and keeps access to the two map layers inside the
 * square. IsPassable builds on the same bounds test and reads the tile first, turning to the light
 * layer only for doors.
 */
#include "world/field.h"

#include "world/tiles.h"

namespace ek {

Point FieldToWorld(int32_t row, int32_t col)
{
    return {(row - col) * FieldStepX + FieldOriginX, (row + col) * FieldStepY + FieldOriginY};
}

// Not an exact inverse of FieldToWorld: field (0, 0) stands at (15, 40), which gives rx 190 and cx
// 130, so row 1, column 0.
Field WorldToField(int32_t x, int32_t y)
{
    // C++ division truncates toward zero, as the game's field rule wants. Widen first: positions from
    // a file may be anywhere in the 32-bit range.
    const int64_t rx = 2 * int64_t(x) + 4 * int64_t(y);
    const int64_t cx = 4 * int64_t(y) - 2 * int64_t(x);
    return {int32_t(rx / 145), int32_t(cx / 145)};
}

uint8_t TileAt(const WorldState& w, int32_t row, int32_t col)
{
    return InMap(row, col) ? w.TileMap[FieldIndex(row, col)] : NoField;
}

uint8_t LightAt(const WorldState& w, int32_t row, int32_t col)
{
    return InMap(row, col) ? w.LightMap[FieldIndex(row, col)] : Unlit;
}

void SetTile(WorldState& w, int32_t row, int32_t col, uint8_t value)
{
    if (InMap(row, col))
        w.TileMap[FieldIndex(row, col)] = value;
}

void SetLight(WorldState& w, int32_t row, int32_t col, uint8_t value)
{
    if (InMap(row, col))
        w.LightMap[FieldIndex(row, col)] = value;
}

bool IsPassable(const WorldState& w, int32_t row, int32_t col, int slot)
{
    if (!InMap(row, col))
        return false;
    const uint8_t v = w.TileMap[FieldIndex(row, col)];
    if (IsWalkableGround(v))
        return true;
    if (v == TileDoor)
        return w.LightMap[FieldIndex(row, col)] == DoorOpen;
    if (IsLiquid(v)) {
        // A number that is no slot is judged as TypeHero, which also keeps the index inside
        // ObjectTable.
        const uint8_t type = IsSlot(slot) ? w.ObjectTable[slot].type : uint8_t(TypeHero);
        return KindOf(type).crossesLiquids;
    }
    return false;
}

} // namespace ek
