// The named things of a level source: creature and item names, the default map legend, and the
// standard object records the compiler builds from them. Used by the compiler, decompiler and checker.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "world/records.h"

namespace levelc {

struct NamedType {
    std::string_view name;
    uint8_t type;
};

inline constexpr NamedType CreatureNames[] = {
    {"hero", ek::TypeHero}, {"warrioress", ek::TypeWarrioress}, {"flyingdemon", ek::TypeFlyingDemon},
    {"orc", ek::TypeOrc},   {"shaman", ek::TypeShaman},         {"lavademon", ek::TypeLavaDemon},
};

inline constexpr NamedType ItemNames[] = {
    {"fullhealing", ek::TypeFullHealing}, {"gold500", ek::TypeGold500},     {"gold50", ek::TypeGold50},
    {"gold100", ek::TypeGold100},         {"healing10", ek::TypeHealing10}, {"healing20", ek::TypeHealing20},
    {"mana20", ek::TypeMana20},           {"mana40", ek::TypeMana40},       {"key", ek::TypeKey},
};

struct LegendEntry {
    char32_t ch;
    uint8_t value;
    std::string_view remark;
};

// What the decompiler writes and what new levels start from; a source may bind any character it likes.
inline constexpr LegendEntry DefaultLegend[] = {
    {U'-', 255, "nothing: solid rock, never drawn"},
    {U'.', 0, "floor: grey flagstones"},
    {U':', 1, "floor: brown cobbles"},
    {U',', 2, "floor: oak boards"},
    {U';', 3, "floor: marble"},
    {U'~', 4, "water"},
    {U'^', 5, "lava (glows)"},
    {U'#', 6, "wall: grey stone"},
    {U'H', 7, "wall: ashlar"},
    {U'X', 8, "wall: damp stone"},
    {U'M', 9, "wall: grey stone with banners"},
    {U'T', 10, "wall with torch (glows)"},
    {U'D', 11, "door"},
    {U'O', 12, "pillar"},
    {U'S', 13, "stairs up: the exit, stand on the field below it"},
    {U'=', 14, "raised floor, cobbles"},
    {U'+', 15, "raised floor, flagstones"},
    {U'b', 16, "barrels"},
    {U'c', 17, "crates"},
    {U'*', 18, "bones (walkable)"},
    {U'r', 19, "rubble"},
    {U'u', 20, "urns"},
};

constexpr int StairsTile = 13;
constexpr int FacingCount = 8;

std::optional<uint8_t> CreatureType(std::string_view name);
std::optional<uint8_t> ItemType(std::string_view name);
std::string_view CreatureName(uint8_t type);   // empty for no named creature
std::string_view ItemName(uint8_t type);       // empty for no named item

// The records the compiler makes; the decompiler recognises a record by rebuilding it.
ek::GameObject MakePlayerStart(int32_t row, int32_t col, int facing, int strength);
ek::GameObject MakeCreature(uint8_t type, int32_t row, int32_t col, int facing, int32_t health, int strength);
ek::GameObject MakeItem(uint8_t type, int32_t row, int32_t col);
bool SameRecord(const ek::GameObject& a, const ek::GameObject& b);

} // namespace levelc
