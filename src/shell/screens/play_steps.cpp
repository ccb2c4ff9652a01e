#include "shell/screens/play_steps.h"

#include <cstdio>

#include "audio/music.h"
#include "audio/sound_queue.h"
#include "shell/game_music.h"
#include "shell/screens/load_level.h"
#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "sim/cheats.h"
#include "sim/deathmatch.h"
#include "sim/stairs.h"

namespace ek {

void KeepDungeonMusic(Game& g)
{
    // The tune is drawn only when one is due, so a long track does not use up random numbers.
    if (MusicHasEnded(g.w, g.audio, g.checks))
        PlayMusic(g, DungeonMusic[RandomBelow(g.w, 2)]);
}

void ShowEnding(Game& g)
{
    WorldState& w = g.w;
    w.ViewWidth = g.platform.PaintWidth();
    w.TextScrollY = w.ViewHeight - 200;
    PlayMusic(g, IntroMusic);
    w.GameState = StateEnding;
}

void EnterLevel(Game& g, int number, bool playSelectSound)
{
    WorldState& w = g.w;
    // The level is loaded before LevelNumber changes, so a level file that cannot be read leaves the
    // game where it was.
    if (number <= LevelCount)
        LoadLevel(g, uint8_t(number));
    w.LevelNumber = uint8_t(number);
    w.GameState = StateBriefing;
    PlayMusic(g, BriefingMusic);
    if (playSelectSound)
        QueueSound(w, ConfirmSound);
    if (number > LevelCount)
        ShowEnding(g);
}

void TestStairs(Game& g, int player, bool scoreDeathmatch)
{
    WorldState& w = g.w;
    if (!StairsQuestionDue(w, player))
        return;
    if (!AskUnderModalPause(g, "Wirklich zur nächsten Ebene hinaufsteigen?", "Treppe"))
        return;
    // A level that cannot be read takes the climb's points back, since the climb then leaves the game
    // where it was.
    PlayerState& ps = w.Players[player];   // a player: the question was due
    const uint16_t scoreBefore = ps.score;
    const uint8_t levelBefore = w.LevelNumber;
    if (scoreDeathmatch)
        ScoreClimb(w, player);
    try {
        EnterLevel(g, levelBefore + 1, player == 0);
    } catch (...) {
        if (w.LevelNumber == levelBefore)
            ps.score = scoreBefore;
        throw;
    }
}

void TestLevelJump(Game& g)
{
    const int number = LevelJumpDue(g.w);
    if (number == 0)
        return;
    char question[48];
    std::snprintf(question, sizeof question, "Wirklich zur Ebene %02d hinaufsteigen?", number);
    if (!AskUnderModalPause(g, question, "Hopz"))
        return;
    EnterLevel(g, number, true);
}

} // namespace ek
