// The sheet cells an object shows, by name: a creature's 28 poses (facings, steps, blows, the fall) and
// the cycles of keys, fireballs, smoke and sparkles. Used by movement, combat, the AI, spells and loaders.
#pragma once
#include <cstdint>

#include "world/limits.h"

namespace ek {

// A creature's frame is type x 28 + pose; each row of eight poses is one per facing.
constexpr int Facings = 8;
constexpr int StepPose = 8;           // facing + 8: the step frame
constexpr int StrikePose = 16;        // facing + 16: the blow
constexpr int FirstFallenPose = 24;   // 24 to 27: the fall, one frame every second tick
constexpr int LyingPose = 27;         // the fall's last frame: the corpse
static_assert(LyingPose < CellsPerCreature);

// A fallen lava demon's strength while it lies waiting to rise.
constexpr uint8_t WaitingToRise = 254;

constexpr uint8_t FireballFlicker = 177;   // a fireball alternates 177 and 178 (its type)
constexpr uint8_t LastSmokeFrame = 183;    // smoke runs 180 (its type) to 183
constexpr uint8_t FirstSparkleFrame = 189; // the healing sparkle runs 189 down to 185
constexpr uint8_t LastSparkleFrame = 185;
constexpr uint8_t LastKeyFrame = 192;      // the key turns 189 (its type) to 192

} // namespace ek
