// The ticks of the screens that are not play: title and story, credits demo, briefing, ending and the
// hiscore table. Each composes one frame and presents it.
#pragma once
#include "shell/game.h"

namespace ek {

void TitleTick(Game& g);
void CreditsTick(Game& g);
void DrawBriefing(Game& g);
void EndingTick(Game& g);
void HiscoreTick(Game& g);

// The creature the credits' view follows in a freshly generated dungeon (part of CreditsTick).
void ChooseFollowedCreature(WorldState& w);

} // namespace ek
