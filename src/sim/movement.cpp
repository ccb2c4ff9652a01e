// Placeholder: not written yet.
#include "sim/movement.h"

namespace ek {

int FrameBase(const GameObject&) { return 0; }
void NormalizeFrame(GameObject&) {}
int FacingOf(const GameObject&) { return 0; }
bool IsBlockedByCreature(const WorldState&, int) { return false; }
bool StepForward(WorldState&, int) { return false; }
bool StepBackward(WorldState&, int) { return false; }
void TurnLeft(WorldState&, int) {}
void TurnRight(WorldState&, int) {}
void EndStrike(WorldState&, int) {}
void PlayerControls(WorldState&) {}
void PlayerWalk(WorldState&, int) {}

} // namespace ek
