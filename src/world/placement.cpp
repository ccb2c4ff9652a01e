/*
 * Writes a field into an object in both forms, as row and column and as world point. The random
 * search draws fields until one and its four neighbours are plain floor, and after too many draws
 * falls back to a scan in fixed order.
 */
#include "world/placement.h"

#include "world/field.h"
#include "world/tiles.h"

namespace ek {
namespace {

// The random search of the game would never end on a map without such a field; after this many draws
// a scan decides instead.
constexpr int DrawsBeforeScan = 100000;
// With 99 the highest draw, row + 1 and col + 1 reach at most 100, the last index of the map.
constexpr int DrawRange = 100; // rows and columns 0..99 are drawn

bool IsPlainFloorAt(const WorldState& w, int32_t row, int32_t col) { return IsPlainFloor(TileAt(w, row, col)); }

bool IsOpenFloor(const WorldState& w, int32_t row, int32_t col)
{
    return IsPlainFloorAt(w, row, col) && IsPlainFloorAt(w, row - 1, col) && IsPlainFloorAt(w, row + 1, col) &&
           IsPlainFloorAt(w, row, col - 1) && IsPlainFloorAt(w, row, col + 1);
}

} // namespace

void PutOnField(GameObject& o, int32_t row, int32_t col)
{
    const Point p = FieldToWorld(row, col);
    o.row = row;
    o.col = col;
    o.x = p.x;
    o.y = p.y;
}

void PlaceNewObject(GameObject& o, uint8_t type, uint8_t frame, int32_t row, int32_t col)
{
    PutOnField(o, row, col);
    o.active = 1;
    o.type = type;
    o.frame = frame;
    o.destX = o.x;
    o.destY = o.y;
    o.target = NoTarget;
}

bool PlaceAtRandomFloor(WorldState& w, int slot)
{
    if (!IsSlot(slot))
        return false;
    for (int draw = 0; draw < DrawsBeforeScan; ++draw) {
        // Each draw advances the world's generator, row before column; another order would change
        // the game a seed gives.
        const int32_t row = RandomBelow(w, DrawRange);
        const int32_t col = RandomBelow(w, DrawRange);
        if (IsOpenFloor(w, row, col)) {
            PutOnField(w.ObjectTable[slot], row, col);
            return true;
        }
    }
    // The scan covers the same fields as the draws, so getting past it means that none of them
    // qualifies.
    for (int32_t row = 0; row < DrawRange; ++row)
        for (int32_t col = 0; col < DrawRange; ++col)
            if (IsOpenFloor(w, row, col)) {
                PutOnField(w.ObjectTable[slot], row, col);
                return true;
            }
    return false;
}

} // namespace ek
