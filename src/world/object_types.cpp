/*
 * Builds one table of 256 rows at compile time, from which KindOf answers by plain indexing. Each
 * type first gets the defaults of its number range, then the rows of Creatures and Things
 * overwrite the types they list, and last the two projectiles get their class. The order matters,
 * since a later pass replaces what an earlier one wrote; a type without a row of its own keeps its
 * range's defaults.
 */
#include "world/object_types.h"

#include <array>

#include "world/frames.h"

namespace ek {
namespace {

constexpr int32_t WalkerStep = 4;
constexpr int32_t FlyerStep = 7;
constexpr int32_t CloseReach = 30;
constexpr int32_t ThrowingReach = 200;

// The rows below are filled by position, so a field added or moved here must be added or moved in
// every row too.
struct CreatureRow {
    uint8_t type;
    std::string_view name;
    Locomotion locomotion;
    bool crossesLiquids;
    int32_t forwardStep;
    int32_t reach;
    bool throwsFireballs;
    bool risesAgain;
    int32_t health;
    uint8_t strength;
    SoundEffect warCry;
    SoundEffect deathCry;
    int killPoints;
};

constexpr Locomotion Walks = Locomotion::Walks;
constexpr Locomotion Flies = Locomotion::Flies;

// The war cries of the warriors and the flying demon are offered above every death cry (sounds.h).
// clang-format off
constexpr CreatureRow Creatures[] = {
    // type           name           moves  water  step        reach          throws rises  health str war cry             death cry           points
    {TypeHero,        "hero",        Walks, false, WalkerStep, CloseReach,    false, false, 100,   8,  {"palad1.wav", 4},  {"palad2.wav", 3},  1000},
    {TypeWarrioress,  "warrioress",  Walks, false, WalkerStep, CloseReach,    false, false, 100,   8,  {"amazon1.wav", 4}, {"amazon2.wav", 3}, 1000},
    {TypeFlyingDemon, "flyingdemon", Flies, true,  FlyerStep,  CloseReach,    false, false, 20,    3,  {"dwarf1.wav", 4},  {"dwarf2.wav", 3},  10},
    {TypeOrc,         "orc",         Walks, false, WalkerStep, CloseReach,    false, false, 80,    6,  {"orc1.wav", 3},    {"orc2.wav", 3},    100},
    {TypeShaman,      "shaman",      Walks, false, WalkerStep, ThrowingReach, true,  false, 40,    3,  {"goblin1.wav", 3}, {"goblin2.wav", 3}, 30},
    {TypeLavaDemon,   "lavademon",   Walks, false, WalkerStep, CloseReach,    false, true,  100,   7,  {"fimir1.wav", 3},  {"fimir2.wav", 3},  20},
};
// clang-format on

struct ThingRow {
    uint8_t type;
    std::string_view name;
    int firstFrame;
    int lastFrame;
};

// The first cell may lie above the last, for a cycle that counts down: the sparkle, type 188, runs
// from 189 to 185.
constexpr ThingRow Things[] = {
    {TypeFullHealing, "fullhealing", TypeFullHealing, TypeFullHealing},
    {TypeGold500, "gold500", TypeGold500, TypeGold500},
    {TypeGold50, "gold50", TypeGold50, TypeGold50},
    {TypeGold100, "gold100", TypeGold100, TypeGold100},
    {TypeHealing10, "healing10", TypeHealing10, TypeHealing10},
    {TypeHealing20, "healing20", TypeHealing20, TypeHealing20},
    {TypeMana20, "mana20", TypeMana20, TypeMana20},
    {TypeMana40, "mana40", TypeMana40, TypeMana40},
    {TypeFireball, "", TypeFireball, TypeFireball - 1},
    {TypeMeteor, "", TypeMeteor, TypeMeteor},
    {TypeSmoke, "", TypeSmoke, TypeSmoke + 3},
    {TypeSparkle, "", TypeKey, TypeKey - 4},
    {TypeKey, "key", TypeKey, TypeKey + 3},
};

constexpr ObjectKind CreatureKind(uint8_t type)
{
    // Types 6 to 9 keep these values, with no name and with health, strength and points of 0; type
    // 6 gets the frames from 6 x 28 = 168 on.
    ObjectKind k;
    k.objectClass = ObjectClass::Creature;
    k.firstFrame = CreatureFrameBase(type);
    k.lastFrame = CreatureFrameBase(type) + LyingPose;
    k.locomotion = Locomotion::Walks;
    k.forwardStep = WalkerStep;
    k.reach = CloseReach;
    return k;
}

// 10 to 168: shown by its own cell, nothing else.
constexpr ObjectKind SceneryKind(uint8_t type)
{
    ObjectKind k;
    k.firstFrame = type;
    k.lastFrame = type;
    k.forwardStep = WalkerStep;
    return k;
}

// Everything from 169 on is small: dropped, thrown or blown, it lies on or flies over water and lava.
// 177 to 188 are the projectiles' and effects' cells, which a touch never takes; from 189 on a touch
// takes anything, most of it to no effect.
constexpr ObjectKind SmallThingKind(uint8_t type)
{
    ObjectKind k = SceneryKind(type);
    // 176 is still a pickup, 177 to 188 are effects and 189 is a pickup again; so fireball 178 and
    // meteor 179 come out as effects here, and BuildKinds sets their class afterwards.
    k.objectClass = (type <= TypeMana40 || type >= TypeKey) ? ObjectClass::Pickup : ObjectClass::Effect;
    k.crossesLiquids = true;
    return k;
}

constexpr std::array<ObjectKind, 256> BuildKinds()
{
    std::array<ObjectKind, 256> kinds{};
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never reach 256.
    for (int t = 0; t < 256; ++t) {
        const uint8_t type = uint8_t(t);
        if (t <= LastCreatureType)
            kinds[t] = CreatureKind(type);
        else if (t >= TypeFullHealing)
            kinds[t] = SmallThingKind(type);
        else
            kinds[t] = SceneryKind(type);
        kinds[t].side = type;
    }
    // Class, frames and side stay as the first pass set them; the rest comes from the row.
    for (const CreatureRow& c : Creatures) {
        ObjectKind& k = kinds[c.type];
        k.name = c.name;
        k.locomotion = c.locomotion;
        k.crossesLiquids = c.crossesLiquids;
        k.forwardStep = c.forwardStep;
        k.reach = c.reach;
        k.throwsFireballs = c.throwsFireballs;
        k.risesAgain = c.risesAgain;
        k.health = c.health;
        k.strength = c.strength;
        k.warCry = c.warCry;
        k.deathCry = c.deathCry;
        k.killPoints = c.killPoints;
    }
    // Name and cells alone change; class and crossesLiquids stay as SmallThingKind set them, since
    // each type listed is 169 or above.
    for (const ThingRow& r : Things) {
        ObjectKind& k = kinds[r.type];
        k.name = r.name;
        k.firstFrame = r.firstFrame;
        k.lastFrame = r.lastFrame;
    }
    kinds[TypeFireball].objectClass = ObjectClass::Projectile;
    kinds[TypeMeteor].objectClass = ObjectClass::Projectile;
    return kinds;
}

constexpr std::array<ObjectKind, 256> Kinds = BuildKinds();

} // namespace

// A uint8_t cannot index past the 256 rows, so no range check is needed, and the reference stays
// valid for the whole run.
const ObjectKind& KindOf(uint8_t type) { return Kinds[type]; }

} // namespace ek
