// The steps of the play ticks that need the flow: the dungeon music, the question at the stairs and the
// level change it leads to (also reached by the level-jump cheat), and the ending.
// Called by OnePlayerTick, TwoPlayerTick and OnCharacter.
#pragma once
#include "shell/game.h"

namespace ek {

// A track that has ended is followed by one of the two dungeon tunes, chosen at random.
void KeepDungeonMusic(Game& g);
// The stairs question when it is due; on yes the level changes. Player 2's climb plays no sound; the
// two-player game scores the climb in a deathmatch.
void TestStairs(Game& g, int player, bool scoreDeathmatch);
// The question of the level-jump cheat when its code is complete; on yes the level changes.
void TestLevelJump(Game& g);
// The level change after consent: the level is loaded (up to 15) or the ending begins (above 15).
void EnterLevel(Game& g, int number, bool playSelectSound);
void ShowEnding(Game& g);

} // namespace ek
