// The steps of the play ticks that need the flow: the dungeon music, the machine's side of a tick of the
// rules (the stairs question through Platform, the level change it leads to, also reached by the
// level-jump cheat, the frame, the results' music and file), and the ending.
// Called by OnePlayerTick, TwoPlayerTick and OnCharacter.
#pragma once
#include "shell/game.h"
#include "sim/play_tick.h"

namespace ek {

// A track that has ended is followed by one of the two dungeon tunes, chosen at random.
void KeepDungeonMusic(Game& g);

// RunPlayTick's host in the game: asks the stairs question under the modal pause at the moment the
// rules reach it, loads the next level, draws and presents the frame with `drawFrame`.
class ShellTickHost : public PlayTickHost {
public:
    using FrameDrawer = void (*)(Game& g);
    ShellTickHost(Game& g, FrameDrawer drawFrame) : g_(g), drawFrame_(drawFrame) {}
    bool ClimbsStairs(int player) override;
    void EnterLevel(int number, bool playSelectSound) override;
    void ShowFrame() override { drawFrame_(g_); }
    void StoreResults() override;

private:
    Game& g_;
    FrameDrawer drawFrame_;
};
// The question of the level-jump cheat when its code is complete; on yes the level changes.
void TestLevelJump(Game& g);
// The level change after consent: the level is loaded (up to 15) or the ending begins (above 15).
void EnterLevel(Game& g, int number, bool playSelectSound);
void ShowEnding(Game& g);

} // namespace ek
