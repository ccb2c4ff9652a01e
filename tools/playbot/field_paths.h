// Walking distances over the fields of a level, as a player would walk them: doors count as open (they
// open beside a player), water and lava as walls. The play bot asks it for the next field toward a goal.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace playbot {

constexpr int32_t Unreachable = INT32_MAX;

struct FieldPaths {
    int32_t distance[ek::MapFields]; // steps to the nearest goal field, Unreachable where none leads
};

// The open fields of one filling, by distance modulo the ring's size; kept by the caller between fillings.
struct PathQueue {
    static constexpr int Rings = 4; // one more than the largest step cost
    uint16_t field[Rings][ek::MapFields * 8];
    int size[Rings];
};

// May a walking player ever stand on a field with this tile?
bool WalkableTile(uint8_t tile);

// Distances from every field to the nearest of the marked goal fields (goal[i] != 0). Diagonal steps are
// taken only where both fields beside them are walkable, so a path never cuts a wall's corner.
void FillDistances(const ek::WorldState& w, const uint8_t goal[ek::MapFields], PathQueue& queue, FieldPaths& out);

// The neighbour of (row, col) that is nearest to a goal, or the field itself when it is a goal or none
// leads on. Returns false when no goal can be reached from (row, col).
bool NextField(const ek::WorldState& w, const FieldPaths& paths, int32_t row, int32_t col, int32_t& nextRow,
               int32_t& nextCol);

// The middle of a field in world pixels (the inverse of the game's field of a point).
void FieldMiddle(int32_t row, int32_t col, int32_t& x, int32_t& y);

} // namespace playbot
