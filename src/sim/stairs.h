// The stairs up: who stands below them, the message without the key, and when the question is due.
// Called by the one- and two-player ticks, which ask the question and change the level.
#pragma once
#include "world/world_state.h"

namespace ek {

// Ticks before a player's stairs react again: after a message, a question, or a level-jump question.
constexpr uint8_t StairsWait = 15;

// The field one row above the player's field holds the stairs (a player in row 0 has no such field).
bool StandsBelowStairs(const WorldState& w, int player);
// At most once every 15 ticks per player: without the key the message, with it true (the question is
// due). The delay starts either way.
bool StairsQuestionDue(WorldState& w, int player);
// Whether StairsQuestionDue would say yes now, without its effects: the network game asks the question
// on the player's own machine before the tick that raises it.
bool StairsQuestionWouldBeDue(const WorldState& w, int player);
void LowerStairsDelay(WorldState& w, int player);

} // namespace ek
