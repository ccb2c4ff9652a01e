/*
 * Translates between names and type numbers through the table behind ek::KindOf, and builds object
 * records in one standard form. Both name lookups filter by object class, so a creature's name is
 * not found as an item. The Make functions start from Placed and then set what the source can
 * choose. Since equal arguments should give equal records, a record can be recognised by
 * rebuilding it and passing both to SameRecord.
 */
#include "object_kinds.h"

#include <cstring>

#include "world/placement.h"

namespace levelc {
namespace {

ek::GameObject Placed(uint8_t type, uint8_t frame, int32_t row, int32_t col)
{
    ek::GameObject o;
    ek::PlaceNewObject(o, type, frame, row, col);
    return o;
}

std::optional<uint8_t> FindType(ek::ObjectClass objectClass, std::string_view name)
{
    // Rows without a name would match an empty string, so it is turned away before the search.
    if (name.empty())
        return std::nullopt;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    // If two rows of a class share a name, the lower type wins.
    for (int t = 0; t < 256; ++t) {
        const ek::ObjectKind& k = ek::KindOf(uint8_t(t));
        if (k.objectClass == objectClass && k.name == name)
            return uint8_t(t);
    }
    return std::nullopt;
}

std::string_view FindName(ek::ObjectClass objectClass, uint8_t type)
{
    const ek::ObjectKind& k = ek::KindOf(type);
    return k.objectClass == objectClass ? k.name : std::string_view{};
}

} // namespace

std::optional<uint8_t> CreatureType(std::string_view name) { return FindType(ek::ObjectClass::Creature, name); }
std::optional<uint8_t> ItemType(std::string_view name) { return FindType(ek::ObjectClass::Pickup, name); }
std::string_view CreatureName(uint8_t type) { return FindName(ek::ObjectClass::Creature, type); }
std::string_view ItemName(uint8_t type) { return FindName(ek::ObjectClass::Pickup, type); }

// The loader makes the type and frame of a start record fit the player's class; the file holds type 0.
ek::GameObject MakePlayerStart(int32_t row, int32_t col, int facing, int strength)
{
    ek::GameObject o = Placed(ek::TypeHero, uint8_t(facing), row, col);
    o.health = ek::FullHealth;
    o.strength = uint8_t(strength);
    return o;
}

ek::GameObject MakeCreature(uint8_t type, int32_t row, int32_t col, int facing, int32_t health, int strength)
{
    // The facing is an offset from the kind's first frame: a firstFrame of 40 and facing 3 give
    // frame 43. The range is not checked here, so callers keep facing below FacingCount.
    ek::GameObject o = Placed(type, uint8_t(ek::KindOf(type).firstFrame + facing), row, col);
    o.health = health;
    o.strength = uint8_t(strength);
    return o;
}

ek::GameObject MakeItem(uint8_t type, int32_t row, int32_t col)
{
    return Placed(type, uint8_t(ek::KindOf(type).firstFrame), row, col);
}

// Compares whole records byte by byte, so a difference in a field the source cannot express also
// counts as a different record.
bool SameRecord(const ek::GameObject& a, const ek::GameObject& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace levelc
