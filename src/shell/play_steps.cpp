#include "shell/play_steps.h"

#include "audio/music.h"
#include "audio/sound_queue.h"
#include "shell/load_level.h"
#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "sim/movement.h"
#include "world/field.h"
#include "world/messages.h"

namespace ek {
namespace {

constexpr uint8_t StairsTile = 13;
constexpr uint8_t StairsWait = 15;
constexpr int LastLevel = 15;

} // namespace

void KeepDungeonMusic(Game& g)
{
    // The tune is drawn only when one is due, so a long track does not use up random numbers.
    if (g.audio.GetMusicMode() == MusicMode::Stopped && g.w.MusicSwitching == 0 && g.checks.music)
        PlayMusic(g.w, g.audio, g.checks, RandomBelow(g.w, 2) == 0 ? "dungeon.mid" : "dungeon2.mid");
}

void CountDownCheatBuffer(WorldState& w)
{
    if (w.CheatTimeout > 0)
        --w.CheatTimeout;
    if (w.CheatTimeout == 0)
        w.CheatBuffer.Clear();
}

bool StandsBelowStairs(const WorldState& w, int player)
{
    const GameObject& o = w.ObjectTable[player & 1];
    return TileAt(w, o.row - 1, o.col) == StairsTile;
}

void ShowEnding(Game& g)
{
    WorldState& w = g.w;
    w.ViewWidth = g.platform.PaintWidth();
    w.TextScrollY = w.ViewHeight - 200;
    PlayMusic(w, g.audio, g.checks, "intro.mid");
    w.GameState = StateEnding;
}

void EnterLevel(Game& g, int number, bool playSelectSound)
{
    WorldState& w = g.w;
    // The level is loaded before LevelNumber changes, so a level file that cannot be read leaves the
    // game where it was.
    if (number <= LastLevel)
        LoadLevel(g, uint8_t(number));
    w.LevelNumber = uint8_t(number);
    w.GameState = StateBriefing;
    PlayMusic(w, g.audio, g.checks, "brief.mid");
    if (playSelectSound)
        QueueSound(w, 5, "select.wav");
    if (number > LastLevel)
        ShowEnding(g);
}

void TestStairs(Game& g, int player, bool scoreDeathmatch)
{
    WorldState& w = g.w;
    PlayerState& ps = w.Players[player & 1];
    if (!StandsBelowStairs(w, player) || ps.stairsDelay != 0)
        return;
    if (ps.hasKey == 0) {
        AddMessage(w, "Erst den Schlüssel finden! Kann nicht hinaufsteigen.");
        ps.stairsDelay = StairsWait;
        return;
    }
    if (ps.hasKey != 1)
        return;
    ps.stairsDelay = StairsWait;
    if (!AskUnderModalPause(g, "Wirklich zur nächsten Ebene hinaufsteigen?", "Treppe"))
        return;
    // Reaching the stairs is worth three points in a deathmatch, counted before the new level loads; a
    // level that cannot be read takes them back, since the climb then leaves the game where it was.
    const uint16_t scoreBefore = ps.score;
    const uint8_t levelBefore = w.LevelNumber;
    if (scoreDeathmatch && w.Deathmatch == 1)
        ps.score = uint16_t(ps.score + 3);
    try {
        EnterLevel(g, levelBefore + 1, player == 0);
    } catch (...) {
        if (w.LevelNumber == levelBefore)
            ps.score = scoreBefore;
        throw;
    }
}

void CountDownCooldown(WorldState& w, int player)
{
    GameObject& o = w.ObjectTable[player & 1];
    if (o.cooldown == 0)
        return;
    --o.cooldown;
    if (o.cooldown == 0)
        EndStrike(w, player & 1);
}

void AdvancePlayFrameCounter(WorldState& w)
{
    w.FrameCounter = uint8_t(w.FrameCounter + 1);
    if (w.FrameCounter > 15)
        w.FrameCounter = 0;
}

void LowerStairsDelay(WorldState& w, int player)
{
    PlayerState& ps = w.Players[player & 1];
    if (ps.stairsDelay > 0)
        --ps.stairsDelay;
}

} // namespace ek
