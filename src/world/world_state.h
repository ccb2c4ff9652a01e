// The one record that holds the whole game: map layers, objects, players, view, flow flags, texts and
// hiscores. Every tick, screen, loader and rule reads and changes it in place; tests build it by hand.
#pragma once
#include <cstdint>

#include "world/counted_string.h"
#include "world/limits.h"
#include "world/object_types.h"
#include "world/random.h"
#include "world/records.h"

namespace ek {

// Values of GameState; no others occur.
enum : uint8_t {
    StateStart = 0,
    StatePlaying = 2,
    StateCredits = 3,
    StateEnding = 5,
    StateTitle = 7,
    StatePlayingTwo = 8,
    StateBriefing = 9,
    StateHiscores = 10,
};

// Player numbers (0 player 1, 1 player 2) come from the ticks, the bot and the tests; the rules that take
// one check it here, and a number that names no player is nobody: nothing changes, nothing is due.
constexpr int PlayerCount = 2;
constexpr bool IsPlayer(int player) { return player >= 0 && player < PlayerCount; }

// One- or two-player play: the states in which the game ticks run and the cheat buffer fills.
constexpr bool IsPlayState(uint8_t state) { return state == StatePlaying || state == StatePlayingTwo; }

using MessageText = CountedString<256>;
using CheatText = CountedString<64>;
using SoundName = CountedString<32>;

struct WorldState {
    uint8_t KeyState[KeyCodes] = {};
    int32_t ViewX = 0;
    int32_t ViewY = 0;
    int32_t ViewWidth = 0;
    int32_t ViewHeight = 0;
    uint8_t TileMap[MapFields] = {};
    uint8_t LightMap[MapFields] = {};
    GameObject ObjectTable[ObjectSlots] = {};
    MessageText MessageLine[MessageLines] = {};
    uint8_t FrameCounter = 0;
    uint8_t MessageTimer = 0;
    uint8_t GameState = StateStart;
    uint8_t LevelNumber = 0;
    PlayerState Players[2] = {};
    uint8_t FollowedSlot = 0;
    int32_t TextScrollY = 0;
    SoundName PendingSound = {};
    uint8_t PendingPriority = 0;
    uint8_t AboutPending = 0;
    uint8_t MusicSwitching = 0;
    CheatText CheatBuffer = {};
    uint8_t CheatTimeout = 0;
    uint8_t DebugMode = 0;
    uint8_t Deathmatch = 0;
    int32_t StoryScrollY = 0;
    uint8_t GameOverTimer = 0;
    struct LevelInfo LevelInfo = {};
    HiscoreEntry Hiscores[HiscoreEntries] = {};
    // Not part of any file: the state of the game's one random generator.
    RandomState Random = {};
};

} // namespace ek
