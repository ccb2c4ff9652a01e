/*
 * Carries out what a play tick needs beyond the rules: dungeon music, level changes, the results
 * and the ending. Stairs and level-jump cheat ask under the modal pause, then both go through the
 * free EnterLevel. That loads the level, switches GameState and starts the music.
 */
#include "shell/screens/play_steps.h"

#include <cstdio>

#include "audio/music.h"
#include "audio/sound_queue.h"
#include "shell/files/hiscore_store.h"
#include "shell/game_music.h"
#include "shell/screens/load_level.h"
#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "sim/cheats.h"
#include "sim/stairs.h"

namespace ek {

void KeepDungeonMusic(Game& g)
{
    if (MusicHasEnded(g.w, g.audio, g.checks))
        PlayMusic(g, DungeonMusic[RandomBelow(g.musicRecord.tunes, 2)]);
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
    // Comes last because ShowEnding must overwrite the briefing's state and music set above;
    // number 16 loads no file and lands here.
    if (number > LevelCount)
        ShowEnding(g);
}

bool ShellTickHost::ClimbsStairs(int)
{
    return AskUnderModalPause(g_, "Wirklich zur nächsten Ebene hinaufsteigen?", "Treppe");
}

// The ek:: prefix reaches the free function, whose name the member hides.
void ShellTickHost::EnterLevel(int number, bool playSelectSound) { ek::EnterLevel(g_, number, playSelectSound); }

void ShellTickHost::StoreResults()
{
    PlayMusic(g_, HiscoreMusic);
    ek::StoreResults(g_);
}

void TestLevelJump(Game& g)
{
    // 0 also covers a code with an impossible level, for which LevelJumpDue has already added a
    // message.
    const int number = LevelJumpDue(g.w);
    if (number == 0)
        return;
    // Two digits make 36 characters plus the terminator.
    char question[48];
    std::snprintf(question, sizeof question, "Wirklich zur Ebene %02d hinaufsteigen?", number);
    if (!AskUnderModalPause(g, question, "Hopz"))
        return;
    EnterLevel(g, number, true);
}

} // namespace ek
