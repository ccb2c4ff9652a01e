// What every fuzz target shares: the sprite sheets read once, a scratch folder for the files under test, and a fresh small Game per input that
// is then played for a few hundred ticks with actions decoded from the input's remaining bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/headless/headless_game.h"

namespace ek {

constexpr int32_t FuzzWidth = 160; // small: the blitters under AddressSanitizer set the pace
constexpr int32_t FuzzHeight = 120;
constexpr int FuzzTicks = 200;

// One input's game: window parts without a window, the session's sheets lent to it for its lifetime.
struct FuzzGame : HeadlessGame {
    FuzzGame();
    ~FuzzGame();
    int32_t tick = 0;
};

// The part of an input that is a file of `fileBytes` bytes (all of it when shorter) and the rest.
struct SplitInput {
    std::vector<uint8_t> file;
    const uint8_t* actions = nullptr;
    size_t actionBytes = 0;
};
SplitInput SplitFuzzInput(const uint8_t* data, size_t size, size_t fileBytes);

// Writes the bytes to a file of that name in the session's scratch folder and returns its path.
std::string WriteScratchFile(const std::string& name, const std::vector<uint8_t>& bytes);

// Plays `ticks` timer events: the briefing left by a key, in play one action per tick from the bytes
// (none once they run out), other screens left to run. The world is checked after every tick; a broken
// rule aborts, so the fuzzer keeps the input.
void PlayFuzzTicks(FuzzGame& f, const uint8_t* actions, size_t actionBytes, int ticks);

// Once per process: enters the game folder, reads the sheets and makes the scratch folder.
void StartFuzzSession();

} // namespace ek
