// The poses of a creature's 28 sheet cells by name: facings, steps, blows, the fall. Used by movement,
// combat, the AI, spells, the loaders and the object types' table (which holds every type's cells).
#pragma once
#include <cstdint>

#include "world/limits.h"

namespace ek {

// A creature's frame is type x 28 + pose; each row of eight poses is one per facing.
constexpr int Facings = 8;
// The eight facings, from down the screen counter-clockwise (as the screen shows them).
enum Facing : uint8_t {
    FacingDown = 0,
    FacingDownRight = 1,
    FacingRight = 2,
    FacingUpRight = 3,
    FacingUp = 4,
    FacingUpLeft = 5,
    FacingLeft = 6,
    FacingDownLeft = 7,
};
constexpr int StepPose = 8;         // facing + 8: the step frame
constexpr int StrikePose = 16;      // facing + 16: the blow
constexpr int FirstFallenPose = 24; // 24 to 27: the fall, one frame every second tick
constexpr int LyingPose = 27;       // the fall's last frame: the corpse
static_assert(LyingPose < CellsPerCreature);

// A fallen lava demon's strength while it lies waiting to rise.
constexpr uint8_t WaitingToRise = 254;

} // namespace ek
