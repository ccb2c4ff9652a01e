// What every fuzz target shares: one small game for the whole process, put back by copy before each
// input to the state its target's start left it in, a scratch folder for the files under test, and a
// short play of that game with actions decoded from the input's remaining bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/headless/headless_game.h"

namespace ek {

constexpr int32_t FuzzWidth = 160; // small: the blitters under AddressSanitizer set the pace
constexpr int32_t FuzzHeight = 120;
// Timer events per input: the input's file reaches the rules in the first tick and a cast, a blow or a
// door takes a few; each tick played costs the fuzzer inputs it could have tried instead.
constexpr int FuzzTicks = 12;

// A game with window parts but no window, the session's sheets lent to it for its lifetime: one at a time.
struct FuzzGame : HeadlessGame {
    FuzzGame();
    ~FuzzGame();
    int32_t tick = 0;
};

// The session's one game as it stood when `prepare` had run on it: the first call makes the game and
// runs `prepare` (the target's start: players, a level), every later call copies that state back. The
// same `prepare` every call.
FuzzGame& FreshFuzzGame(void (*prepare)(FuzzGame&) = nullptr);

// The part of an input that is a file of `fileBytes` bytes (all of it when shorter) and the rest.
struct SplitInput {
    std::vector<uint8_t> file;
    const uint8_t* actions = nullptr;
    size_t actionBytes = 0;
};
SplitInput SplitFuzzInput(const uint8_t* data, size_t size, size_t fileBytes);

// Writes the bytes to a file of that name in the session's scratch folder and returns its path.
std::string WriteScratchFile(const std::string& name, const std::vector<uint8_t>& bytes);

// Plays `ticks` timer events, every one but the last without its picture (the last too unless
// `drawLast`): the briefing left by a key, in play one action per tick from the bytes (none once they
// run out), other screens left to run. The world is checked after every tick; a broken rule aborts, so
// the fuzzer keeps the input.
void PlayFuzzTicks(FuzzGame& f, const uint8_t* actions, size_t actionBytes, int ticks, bool drawLast = true);

// Once per process: enters the game folder, reads the sheets and makes the scratch folder.
void StartFuzzSession();

} // namespace ek
