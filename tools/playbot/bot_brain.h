// What the play bot wants to do in the coming tick, decided from what a player sees of the world: where
// the key, the potions, the stairs and the creatures are. The answer is a set of held keys and spell
// presses, delivered by the bot's run through the window's key handlers.
#pragma once
#include <cstdint>

#include "field_paths.h"
#include "world/world_state.h"

namespace playbot {

struct BotKeys {
    bool turnLeft = false;
    bool turnRight = false;
    bool forward = false;
    bool sword = false;
    bool cast = false;
    bool nextSpell = false; // one press of Enter
    bool answerYes = false; // the stairs question is near: have a yes ready
};

enum class BotVerdict : uint8_t { Playing, NoWayToKey, NoWayToStairs };

// How the bot plays: as one who knows every level and fights perfectly, or as a new player does
// (reacts a few ticks late, walks the straight way to key and stairs, fights only what hits it, takes
// no detour for a potion and casts no spell).
enum class BotProfile : uint8_t { Expert, Novice };
constexpr int NoviceDelayTicks = 4;

// The bot's memory between ticks; everything is fixed-size.
struct BotMind {
    BotProfile profile = BotProfile::Expert;
    int noticedSlot = -1; // the novice: the creature he has seen coming at him, since noticedTick
    int noticedTick = 0;
    int32_t lastX = 0;
    int32_t lastY = 0;
    int stillTicks = 0;  // ticks without moving while it wanted to walk
    int wiggleTicks = 0; // ticks left of walking aside to get free
    int wiggleFacing = 0;
    uint32_t wiggleSeed = 12345;
    bool healing = false;
    int engagedSlot = -1; // the creature it is closing in on
    int engagedTicks = 0;
    int32_t engagedHealth = 0;
    int32_t ignoreUntil[ek::ObjectSlots] = {}; // creatures it cannot get at, by slot, until this tick
    int tick = 0;
    uint8_t goal[ek::MapFields] = {}; // scratch: the goal fields of the filling under way
    PathQueue queue;
    FieldPaths goalPaths;
    FieldPaths sidePaths; // toward potions and gold
    FieldPaths chasePaths;
};

BotVerdict DecideKeys(const ek::WorldState& w, BotMind& mind, BotKeys& keys);

// Would a meteor launched now along `facing` meet the creature in `slot` before a wall? The creature is
// taken to stand still.
bool ShotWouldHit(const ek::WorldState& w, int slot, int facing);

} // namespace playbot
