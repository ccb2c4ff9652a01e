// One game played by the bot: a shipped level or a map file, started as a new game (a level past the
// first is entered as the stairs would enter it), played tick by tick through the key handlers until the
// stairs are taken, the player dies or the ticks run out. Called by ek-playbot and the tests.
#pragma once
#include <cstdint>
#include <string>

#include "bot_brain.h"

namespace playbot {

struct BotLevel {
    int number = 1;      // 1..15, when mapPath is empty
    std::string mapPath; // a level file, played as the player's own map
};

struct BotResult {
    bool won = false;
    int32_t ticks = 0; // ticks of play, from leaving the briefing
    int32_t healthLost = 0;
    int32_t kills = 0;
    int32_t potions = 0;
    int32_t manaSpent = 0;
    int32_t score = 0;
    std::string reason; // why it was lost; empty for a win
};

// The game's files are read from the working directory, as the game reads them.
BotResult RunBot(const BotLevel& level, uint64_t seed, int32_t maxTicks, BotProfile profile = BotProfile::Expert);

} // namespace playbot
