// The records of the world whose bytes the level, save and hiscore files hold. Their in-memory layout is
// the file layout (padding bytes are named members), so a load followed by a save gives back every byte.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/counted_string.h"
#include "world/limits.h"

namespace ek {

using Name17 = CountedString<17>;    // player names in the save file
using Name16 = CountedString<16>;    // names in the hiscore file
using LevelText = CountedString<71>; // level name, briefing lines and footer

struct GameObject {
    uint8_t reserved = 0;
    uint8_t pad1[3] = {};
    int32_t x = 0;
    int32_t y = 0;
    uint8_t active = 0;
    uint8_t pad2[3] = {};
    int32_t walkPhase = 0; // creatures: pairs of steps; projectiles: the slot that fired it (CasterOf)
    int32_t stepCount = 0;
    int32_t health = 0;
    uint8_t strength = 0; // projectiles: flight direction (FlightDirectionOf); a lava demon waiting to rise: 254
    uint8_t pad3[3] = {};
    int32_t row = 0;
    int32_t col = 0;
    int32_t destX = 0;
    int32_t destY = 0;
    uint8_t frame = 0;
    uint8_t type = 0;
    uint8_t cooldown = 0;
    uint8_t target = 0; // 255 = none; a fresh world is all zero
};
static_assert(sizeof(GameObject) == GameObjectBytes);
static_assert(offsetof(GameObject, x) == 4 && offsetof(GameObject, active) == 12);
static_assert(offsetof(GameObject, walkPhase) == 16 && offsetof(GameObject, health) == 24);
static_assert(offsetof(GameObject, strength) == 28 && offsetof(GameObject, row) == 32);
static_assert(offsetof(GameObject, destY) == 44 && offsetof(GameObject, frame) == 48);
static_assert(offsetof(GameObject, target) == 51);

// A projectile keeps in two fields of a creature what it needs: the slot that fired it, which it never
// hits, in walkPhase, and its flight direction 0 to 7 in strength.
inline int32_t CasterOf(const GameObject& o) { return o.walkPhase; }
inline void SetCaster(GameObject& o, int32_t slot) { o.walkPhase = slot; }
inline uint8_t FlightDirectionOf(const GameObject& o) { return o.strength; }
inline void SetFlightDirection(GameObject& o, uint8_t direction) { o.strength = direction; }

// A player object's health and every player's mana at their fullest.
constexpr int32_t FullHealth = 100;
constexpr uint8_t FullMana = 100;

// PlayerState.walk: the walking impulse. Each tick above standing takes one step forward and lowers it
// by one, below standing one step back and raises it by one; the keys set it.
enum Walk : uint8_t {
    WalkBackward = 5,
    WalkStanding = 10,
    WalkForward = 15,
};

// PlayerState.spell: the selected spell.
enum Spell : uint8_t {
    SpellFireball = 0,
    SpellMeteor = 1,
    SpellHealing = 2,
    SpellFireRing = 3,
    SpellMeteorRing = 4,
    SpellCount = 5,
};

struct PlayerState {
    uint8_t mana = 0;
    uint8_t walk = 0; // a Walk: 10 = standing; forward key 15, back key 5
    uint8_t stairsDelay = 0;
    uint8_t spell = 0; // a Spell: 0 fireball, 1 meteor, 2 heal, 3 fire ring, 4 meteor ring
    uint16_t score = 0;
    uint8_t hasKey = 0;
    uint8_t heroClass = 0; // 1 = "Krieger" (type 0), else "Kriegerin" (type 1)
    uint8_t present = 0;
    Name17 name;
};
static_assert(sizeof(PlayerState) == PlayerStateBytes);
static_assert(offsetof(PlayerState, score) == 4 && offsetof(PlayerState, name) == 9);

struct HiscoreEntry {
    Name16 name;
    uint16_t score = 0;
    uint8_t level = 0;
    uint8_t pad = 0;
};
static_assert(sizeof(HiscoreEntry) == HiscoreEntryBytes);
static_assert(offsetof(HiscoreEntry, score) == 16 && offsetof(HiscoreEntry, level) == 18);

struct LevelInfo {
    LevelText name;
    LevelText briefing[BriefingLines];
    LevelText footer;
};
static_assert(sizeof(LevelInfo) == LevelInfoBytes);

} // namespace ek
