// Keyboard and mouse: the held-key table, the keys that leave the briefing, the characters that change
// spells and feed the cheat buffer, and clicks on the paint box. Called by the window shell on its events.
#pragma once
#include <cstdint>

#include "shell/game.h"

namespace ek {

void OnKeyDown(Game& g, int32_t key);
void OnKeyUp(Game& g, int32_t key);
// The character the key produced, as a Unicode code point (Enter gives 13).
void OnCharacter(Game& g, char32_t character);
void OnPaintBoxClick(Game& g);
void ClearKeyState(WorldState& w);
// The briefing is left for play: the select sound, the keys let go, the first dungeon tune.
void LeaveBriefing(Game& g);
// The player's next spell, after the last the first again.
void ChooseNextSpell(WorldState& w, int player);
// The keyboard went elsewhere (a menu, a dialog, another window) and its releases with it: its keys and
// its pointing under direct steering count as let go; what the pads hold stays held.
void ReleaseKeyboard(Game& g);

} // namespace ek
