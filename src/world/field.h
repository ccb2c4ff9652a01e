// Fields and world pixels: the isometric conversions, bounds-safe access to the two map layers, and the
// passability rule of walkers and projectiles. Used by the loader, generator, renderer and simulation.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace ek {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};
struct Field {
    int32_t row = 0;
    int32_t col = 0;
};

// The isometric projection: one row down the map is 37 pixels right and 18 down on the screen, one column
// right 37 left and 18 down; field (0, 0) stands at (15, 40).
constexpr int32_t FieldStepX = 37;
constexpr int32_t FieldStepY = 18;
constexpr int32_t FieldOriginX = 15;
constexpr int32_t FieldOriginY = 40;

Point FieldToWorld(int32_t row, int32_t col);
Field WorldToField(int32_t x, int32_t y);

inline bool InMap(int32_t row, int32_t col) { return row >= 0 && row < MapSize && col >= 0 && col < MapSize; }
inline int FieldIndex(int32_t row, int32_t col) { return row * MapSize + col; }

// A field outside the square reads as 255 (no field); writes outside it are dropped.
uint8_t TileAt(const WorldState& w, int32_t row, int32_t col);
uint8_t LightAt(const WorldState& w, int32_t row, int32_t col);
void SetTile(WorldState& w, int32_t row, int32_t col, uint8_t value);
void SetLight(WorldState& w, int32_t row, int32_t col, uint8_t value);

// May the object in slot stand on field (row, col)? Doors pass only while open (light value 3); water and
// lava only for the types whose row says they cross them (flying demons, and everything from 169 on).
bool IsPassable(const WorldState& w, int32_t row, int32_t col, int slot);

// Slot helpers: a slot number read from a file or a field is trusted only after this test.
inline bool IsSlot(int32_t slot) { return slot >= 0 && slot < ObjectSlots; }

} // namespace ek
