#include "shell/headless/sync_check.h"

#include <algorithm>

#include "shell/error_guard.h"
#include "shell/input/window_events.h"
#include "shell/screens/timer_tick.h"
#include "world/player_keys.h"
#include "world/world_digest.h"

namespace ek {
namespace {

// Another machine: a paint box of another size, the other details, no sound.
HeadlessOptions TwinOptions(HeadlessOptions o)
{
    o.width += 40;
    o.height += 30;
    o.screenWidth = o.screenWidth == 0 ? 0 : std::max(o.screenWidth, o.width);
    o.screenHeight = o.screenHeight == 0 ? 0 : std::max(o.screenHeight, o.height);
    return o;
}

bool IsPlayersKey(int key)
{
    for (const PlayerKeys& k : KeysOfPlayer)
        for (uint8_t own : {k.turnLeft, k.turnRight, k.forward, k.backward, k.cast, k.sword, k.nextSpell})
            if (own == key)
                return true;
    return false;
}

// The screen's part of the copy as another machine would hold it; the music player's switch flag stays,
// so that the twin's keep-alive runs. Nothing of it may reach the simulation.
void DisturbScreenPart(WorldState& w, const ScriptedPlatform& p)
{
    for (int key = 0; key < KeyCodes; ++key)
        if (!IsPlayersKey(key))
            w.KeyState[key] = uint8_t(key % 3 == 0);
    w.ViewX += 97;
    w.ViewY -= 53;
    w.ViewWidth = p.ClientWidth();
    w.ViewHeight = p.ClientHeight();
    w.FollowedSlot = uint8_t(w.FollowedSlot ^ 1);
    w.TextScrollY += 11;
    w.StoryScrollY += 7;
    w.AboutPending = uint8_t(w.AboutPending ^ 1);
    for (HiscoreEntry& e : w.Hiscores)
        e.score = uint16_t(e.score ^ 0x5555);
}

} // namespace

SyncCheck::SyncCheck(const HeadlessOptions& o)
    : twin_(MakeHeadlessGame(TwinOptions(o))), before_(std::make_unique<WorldState>())
{
    StartHeadlessGame(*twin_);
    Game& t = twin_->game;
    t.keepHiscoreFile = true;
    t.checks.manyDetails = !t.checks.manyDetails;
    t.checks.fewDetails = !t.checks.fewDetails;
    t.checks.sound = !t.checks.sound;
}

SyncCheck::~SyncCheck() = default;

bool SyncCheck::RunTimerEvent(HeadlessGame& h, int32_t tick)
{
    Game& g = h.game;
    RunGuarded(g, [&] {
        FinishLoadingSheets(g);
        PressDeviceKeys(g);
    });
    const bool check = IsPlayState(g.w.GameState) && firstMismatch < 0;
    if (check) {
        *before_ = g.w;
        twin_->platform.CopyAnswersFrom(h.platform);
    }
    RunGuarded(g, [&] { RunStateTicks(g); });
    if (!check)
        return firstMismatch < 0;

    // The twin's track has always just ended, so its keep-alive starts one in every tick.
    Game& t = twin_->game;
    SetHeadlessTick(*twin_, tick);
    twin_->audio.StopMusic();
    t.w = *before_;
    DisturbScreenPart(t.w, twin_->platform);
    RunGuarded(t, [&] {
        FinishLoadingSheets(t);
        RunStateTicks(t);
    });
    ++checkedTicks;
    const uint64_t a = SimulationDigest(g.w);
    const uint64_t b = SimulationDigest(t.w);
    if (a != b) {
        firstMismatch = tick;
        expected = a;
        got = b;
    }
    return firstMismatch < 0;
}

} // namespace ek
