// The named things of a level source: creature and item names (the rows of world/object_types.h), the
// default map legend, and the standard object records the compiler builds from them. Used by the
// compiler, decompiler and checker.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "world/object_types.h"
#include "world/records.h"
#include "world/tiles.h"

namespace levelc {

struct LegendEntry {
    char32_t ch;
    uint8_t value;
    std::string_view remark;
};

// What the decompiler writes and what new levels start from; a source may bind any character it likes.
inline constexpr LegendEntry DefaultLegend[] = {
    {U'-', ek::TileNoField, "nothing: solid rock, never drawn"},
    {U'.', ek::TileFloor0, "floor: grey flagstones"},
    {U':', ek::TileFloor1, "floor: brown cobbles"},
    {U',', ek::TileFloor2, "floor: oak boards"},
    {U';', ek::TileFloor3, "floor: marble"},
    {U'~', ek::TileWater, "water"},
    {U'^', ek::TileLava, "lava (glows)"},
    {U'#', ek::TileWallA, "wall: grey stone"},
    {U'H', ek::TileWallB, "wall: ashlar"},
    {U'X', ek::TileWallC, "wall: damp stone"},
    {U'M', ek::TileWallD, "wall: grey stone with banners"},
    {U'T', ek::TileTorchWall, "wall with torch (glows)"},
    {U'D', ek::TileDoor, "door"},
    {U'O', ek::TileTallObstacle, "pillar"},
    {U'S', ek::TileStairs, "stairs up: the exit, stand on the field below it"},
    {U'=', ek::TileRaisedFloor1, "raised floor, cobbles"},
    {U'+', ek::TileRaisedFloor0, "raised floor, flagstones"},
    {U'b', ek::TileObstacle1, "barrels"},
    {U'c', ek::TileObstacle2, "crates"},
    {U'*', ek::TileDecoration, "bones (walkable)"},
    {U'r', ek::TileCornerObstacle0, "rubble"},
    {U'u', ek::TileCornerObstacle1, "urns"},
};

constexpr int FacingCount = 8;

// A creature is a named creature row, an item a named pickup row.
std::optional<uint8_t> CreatureType(std::string_view name);
std::optional<uint8_t> ItemType(std::string_view name);
std::string_view CreatureName(uint8_t type); // empty for no named creature
std::string_view ItemName(uint8_t type);     // empty for no named item

// The records the compiler makes; the decompiler recognises a record by rebuilding it.
ek::GameObject MakePlayerStart(int32_t row, int32_t col, int facing, int strength);
ek::GameObject MakeCreature(uint8_t type, int32_t row, int32_t col, int facing, int32_t health, int strength);
ek::GameObject MakeItem(uint8_t type, int32_t row, int32_t col);
bool SameRecord(const ek::GameObject& a, const ek::GameObject& b);

} // namespace levelc
