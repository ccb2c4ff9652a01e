// Walking and turning: facings read from frames, the forward and backward steps, creatures blocking each
// other, and the players' controls from the key table. Called by the game ticks and the creature AI.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace ek {

// The first cell of the object's type (type x 28).
int FrameBase(const GameObject& o);
// A step or strike frame becomes the standing (or step) frame of the same facing.
void NormalizeFrame(GameObject& o);
// The facing 0..7 shown by the frame, whatever pose it is in; frames a file put below the type's first
// cell still give a facing.
int FacingOf(const GameObject& o);
// The standing frame of facing k (0..7) for the object's type.
void SetStandingFrame(GameObject& o, int k);

// The displacement of one step of length a along facing k; facings outside 0..7 do not move.
struct Offset {
    int32_t dx = 0;
    int32_t dy = 0;
};
Offset FacingOffset(int k, int32_t a);

// Whether a creature stops the step that has just brought `slot` here from (fromX, fromY).
bool IsBlockedByCreature(const WorldState& w, int slot, int32_t fromX, int32_t fromY);
bool StepForward(WorldState& w, int slot);
bool StepBackward(WorldState& w, int slot);
void TurnLeft(WorldState& w, int slot);
void TurnRight(WorldState& w, int slot);
void EndStrike(WorldState& w, int slot);

void PlayerControls(WorldState& w);
void PlayerWalk(WorldState& w, int player);

} // namespace ek
