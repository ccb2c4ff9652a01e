// What one tick of play cost and brought the bot: health lost, creatures it killed, potions it took,
// mana it spent. Worked out by comparing the world before and after the tick.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace playbot {

struct PlayTally {
    int32_t healthLost = 0;
    int32_t kills = 0;
    int32_t potions = 0;
    int32_t manaSpent = 0;
};

// The world just before a tick, as far as the tally needs it.
struct TickBefore {
    ek::GameObject objects[ek::ObjectSlots];
    uint8_t mana = 0;
};

void NoteBefore(const ek::WorldState& w, TickBefore& before);
// A creature counts as the bot's kill when it died beside the bot's sword blow or near one of its
// spells in flight.
void AddTick(const TickBefore& before, const ek::WorldState& after, PlayTally& tally);

} // namespace playbot
