// What each object type is, one row per type as the level and save files may hold it (all 256): its name
// in level sources, what kind of thing it is, its sheet cells, cries, step, reach, the generator's health
// and strength, whether it flies and crosses water and lava, whom it fights and what its kill is worth.
// Read by the rules (src/sim), the dungeon generator, the level compiler and the play bot.
#pragma once
#include <cstdint>
#include <string_view>

#include "world/limits.h"
#include "world/sound_effect.h"

namespace ek {

// The types the game itself makes or names; every other value a file holds still has a row.
enum ObjectType : uint8_t {
    TypeHero = 0,
    TypeWarrioress = 1,
    TypeFlyingDemon = 2,
    TypeOrc = 3,
    TypeShaman = 4,
    TypeLavaDemon = 5,
    FirstUnnamedCreature = 6, // 6 to 9: creatures only a file makes, with no cries and no points
    LastCreatureType = 9,
    TypeFullHealing = 169,
    TypeGold500 = 170,
    TypeGold50 = 171,
    TypeGold100 = 172,
    TypeHealing10 = 173,
    TypeHealing20 = 174,
    TypeMana20 = 175,
    TypeMana40 = 176,
    TypeFireball = 178,
    TypeMeteor = 179,
    TypeSmoke = 180,
    TypeSparkle = 188,
    TypeKey = 189,
};

enum class ObjectClass : uint8_t {
    Creature,   // acts, fights, falls; the players are creatures too
    Scenery,    // 10 to 168: shown by its cell, nothing else
    Pickup,     // taken by a player's touch (types from 189 on without any effect)
    Projectile, // flies along its direction and hits creatures
    Effect,     // smoke, sparkle and the cells between: shown, never taken
};

enum class Locomotion : uint8_t {
    Still, // never steps by itself
    Walks,
    Flies, // beats its wings on every step, not every second one
};

struct ObjectKind {
    std::string_view name; // the level sources' word; empty: no source names it
    ObjectClass objectClass = ObjectClass::Scenery;
    // The cells shown: the one it is made with to the last of its cycle (a creature: standing facing 0 to
    // lying dead; a fireball flickers between the two; a sparkle counts down).
    int firstFrame = 0;
    int lastFrame = 0;
    Locomotion locomotion = Locomotion::Still;
    bool crossesLiquids = false;  // may stand on water and lava
    int32_t forwardStep = 0;      // pixels per forward step in slots 2 to 100 (the players step 5)
    int32_t reach = 0;            // a victim this close in x and y is attacked
    bool throwsFireballs = false; // at victims farther than close combat
    bool risesAgain = false;      // stands up some time after it was killed
    // The generator's health and strength; level sources may leave them out for these.
    int32_t health = 0;
    uint8_t strength = 0;
    SoundEffect warCry;   // when it picks a victim
    SoundEffect deathCry; // when a blow kills it
    int killPoints = 0;   // for the player whose sword kills it
    // Creatures fight every creature of another side; each type is a side of its own, so heroes are
    // friends of a "Krieger" and warrioresses of a "Kriegerin".
    uint8_t side = 0;
};

const ObjectKind& KindOf(uint8_t type);

inline bool IsCreatureType(uint8_t type) { return KindOf(type).objectClass == ObjectClass::Creature; }
// A creature's frame is type x 28 + pose, whatever its type.
constexpr int CreatureFrameBase(uint8_t type) { return int(type) * CellsPerCreature; }

} // namespace ek
