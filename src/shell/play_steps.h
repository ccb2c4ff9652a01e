// The steps that the one- and two-player ticks share: the dungeon music, the cheat buffer's timeout,
// the stairs, the level change (also reached by the level-jump cheat), cooldowns and the frame counter.
// Called by OnePlayerTick, TwoPlayerTick and the cheats.
#pragma once
#include <cstdint>

#include "shell/game.h"

namespace ek {

// A track that has ended is followed by one of the two dungeon tunes, chosen at random.
void KeepDungeonMusic(Game& g);
void CountDownCheatBuffer(WorldState& w);
// The field one row above the player's field holds the stairs (a player in row 0 has no such field).
bool StandsBelowStairs(const WorldState& w, int player);
// The message or the question at the stairs, at most once every 15 ticks per player. Player 2's climb
// plays no sound; the two-player game scores the climb in a deathmatch.
void TestStairs(Game& g, int player, bool scoreDeathmatch);
// The level change after consent: the level is loaded (up to 15) or the ending begins (above 15).
void EnterLevel(Game& g, int number, bool playSelectSound);
void ShowEnding(Game& g);
// Lowers a player's cooldown; the strike pose ends in the tick it reaches 0.
void CountDownCooldown(WorldState& w, int player);
void AdvancePlayFrameCounter(WorldState& w);
void LowerStairsDelay(WorldState& w, int player);

} // namespace ek
