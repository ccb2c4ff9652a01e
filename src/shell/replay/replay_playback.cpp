/*
 * Plays a recorded game back through the live game's own input handlers and state tick.
 * PlayReplayTick is the one step forward: watching, seeking and the first pass through a new
 * replay all go through it, and it keeps snapshots and compares digests on the way. Seeking back
 * means restoring a snapshot and playing on from there. The position, the next digest and the next
 * answer lie in g.playback and must move together with the world in g.w.
 */
#include "shell/replay/replay_playback.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "world/world_digest.h"
#include "shell/game.h"
#include "shell/input/input.h"
#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "shell/replay/game_recording.h"
#include "shell/screens/timer_tick.h"

namespace ek {
namespace {

void DeliverEvent(Game& g, const ReplayEvent& e)
{
    switch (e.kind) {
    case ReplayEventKind::KeyDown: OnKeyDown(g, int32_t(e.value)); break;
    case ReplayEventKind::KeyUp: OnKeyUp(g, int32_t(e.value)); break;
    case ReplayEventKind::Character: OnCharacter(g, char32_t(e.value)); break;
    case ReplayEventKind::Click: OnPaintBoxClick(g); break;
    }
}

void CheckDigest(Game& g)
{
    ReplayPlayback& p = g.playback;
    const auto& digests = p.file.digests;
    // After a seek the index is back at 0, so digests of ticks already passed are skipped here;
    // this relies on the digests being in ascending tick order.
    while (p.nextDigest < digests.size() && digests[p.nextDigest].ticks < p.tick)
        ++p.nextDigest;
    if (p.nextDigest >= digests.size() || digests[p.nextDigest].ticks != p.tick)
        return;
    if (SimulationDigest(g.w) != digests[p.nextDigest].digest) {
        p.diverged = true;
        p.paused = true;
        p.stopText = DivergenceText(p.tick);
    }
    ++p.nextDigest;
}

void KeepSnapshot(Game& g)
{
    ReplayPlayback& p = g.playback;
    // Snapshot i belongs to tick interval × i, so only the next one due is appended: at interval
    // 50, tick 100 is kept when two exist, and passing it again adds nothing.
    if (p.tick % p.interval == 0 && size_t(p.tick / p.interval) == p.snapshots.size())
        p.snapshots.push_back(std::make_unique<WorldState>(g.w));
}

void PlayUndrawn(Game& g, int32_t target)
{
    const UndrawnTicks undrawn(g);
    while (g.playback.tick < target && PlayReplayTick(g)) {
    }
}

std::string Clock(int32_t ticks)
{
    char text[24];
    // Ten ticks make a second and 600 a minute: 1234 ticks give "2:03".
    std::snprintf(text, sizeof text, "%d:%02d", ticks / 600, ticks / 10 % 60);
    return text;
}

} // namespace

UndrawnTicks::UndrawnTicks(Game& g) : g_(g), sound_(g.checks.sound)
{
    g.checks.sound = false;
    g.undrawn = true;
}

UndrawnTicks::~UndrawnTicks()
{
    g_.undrawn = false;
    g_.checks.sound = sound_;
}

std::string DivergenceText(int32_t tick)
{
    return "Die Wiederholung weicht bei Tick " + std::to_string(tick) + " von der Aufnahme ab und wurde angehalten.";
}

void StartReplay(Game& g, ReplayFile&& file)
{
    EndRecording(g);
    ReplayPlayback& p = g.playback;
    p.file = std::move(file);
    // The watcher's hiscore table stays his own through the replay and after it (no rule reads it).
    std::memcpy(static_cast<void*>(p.file.start->Hiscores), g.w.Hiscores, sizeof g.w.Hiscores);
    p.snapshots.clear();
    // Snapshot 0 must be there before any tick is played: KeepSnapshot counts on from it, and
    // SeekReplay takes the size minus one.
    p.snapshots.push_back(std::make_unique<WorldState>(*p.file.start));
    p.active = true;
    p.delivering = false;
    p.paused = false;
    p.speedIndex = NormalSpeedIndex;
    p.quarters = 0;
    // The division rounds up: 100000 ticks still give 50, 100001 give 51. It has to be set before
    // the first pass, which spaces its snapshots by it.
    p.interval = std::max(SnapshotInterval, (p.file.TickCount() + MaxSnapshots - 1) / MaxSnapshots);
    p.tick = 0;
    p.nextDigest = 0;
    p.diverged = false;
    g.w = *p.file.start;
    // Up to a differing digest: the snapshots after it would not be the recorded game.
    PlayUndrawn(g, p.file.TickCount());
    SeekReplay(g, 0);
}

void StopReplay(Game& g)
{
    g.playback.active = false;
    g.playback.delivering = false;
}

bool IsWatchingReplay(const Game& g) { return g.playback.active; }

bool PlayReplayTick(Game& g)
{
    ReplayPlayback& p = g.playback;
    if (!p.active || p.diverged || p.tick >= p.file.TickCount())
        return false;
    const ReplayTick& t = p.file.ticks[size_t(p.tick)];
    // Set anew for each tick, so the answers are right after a seek too.
    p.nextAnswer = t.answersBefore;
    p.delivering = true;
    for (uint32_t e = t.firstEvent; e < p.file.EventsEnd(p.tick); ++e)
        DeliverEvent(g, p.file.events[e]);
    // The recorded bits come after the events, so they have the last word on the keys before the
    // state tick runs.
    ApplyReplayKeyBits(g.w, t.keys);
    RunStateTicks(g);
    p.delivering = false;
    // Counted up first, because snapshots and digests are both filed under the number of ticks
    // already played.
    ++p.tick;
    KeepSnapshot(g);
    CheckDigest(g);
    return true;
}

void SeekReplay(Game& g, int32_t target)
{
    ReplayPlayback& p = g.playback;
    target = std::clamp(target, 0, p.file.TickCount());
    // Target 175 at interval 50 starts from snapshot 3, tick 150, and plays 25 ticks. If the first
    // pass stopped early, the last snapshot kept has to do.
    const size_t from = std::min(size_t(target / p.interval), p.snapshots.size() - 1);
    g.w = *p.snapshots[from];
    p.tick = int32_t(from) * p.interval;
    p.nextDigest = 0;
    p.diverged = false;
    p.stopText.clear();
    PlayUndrawn(g, target);
}

void SeekReplayShown(Game& g, int32_t target)
{
    // Stops one tick short, so that the last one runs after the undrawn guard is gone. Target 0
    // has no tick before it and plays none.
    SeekReplay(g, std::max(0, std::min(target, g.playback.file.TickCount()) - 1));
    if (g.playback.tick < target)
        PlayReplayTick(g);
}

void AdvanceReplay(Game& g)
{
    ReplayPlayback& p = g.playback;
    if (p.paused)
        return;
    // At 0.25× each call adds one quarter, so every fourth call plays a tick; at 8× it adds 32 and
    // plays eight.
    p.quarters += ReplaySpeeds[p.speedIndex];
    while (p.quarters >= 4) {
        p.quarters -= 4;
        // The tick that finds a differing digest still returns true, so the flag is asked as well.
        if (PlayReplayTick(g) && !p.diverged)
            continue;
        p.paused = true;
        p.quarters = 0;
        // A stop the player did not ask for says why: the divergence, or the file's cut or damage.
        const std::string& why = p.diverged ? p.stopText : p.file.endingText;
        if (!why.empty()) {
            ModalPause pause(g);
            g.platform.ShowMessage(why, "Wiederholung");
        }
        return;
    }
}

bool TakeReplayAnswer(Game& g)
{
    ReplayPlayback& p = g.playback;
    if (p.nextAnswer >= p.file.answers.size())
        return false;
    return p.file.answers[p.nextAnswer++] != 0;
}

void ContinueFromReplay(Game& g)
{
    if (!g.playback.active)
        return;
    // The replay must be off before the lines below, which already belong to the live game.
    StopReplay(g);
    // The replay's keys were never the player's: he starts with none held.
    ReleaseKeyboard(g);
    NoteGameStart(g);
}

std::string ReplayPositionText(const Game& g)
{
    const ReplayPlayback& p = g.playback;
    const int32_t q = ReplaySpeeds[p.speedIndex];
    // Speeds below 1× are written out, since q / 4 would give 0 for them.
    const std::string speed = q == 1 ? "0,25" : q == 2 ? "0,5" : std::to_string(q / 4);
    return "Tick " + std::to_string(p.tick) + " / " + std::to_string(p.file.TickCount()) + " · " + Clock(p.tick) +
           " / " + Clock(p.file.TickCount()) + " · " + speed + "×";
}

} // namespace ek
