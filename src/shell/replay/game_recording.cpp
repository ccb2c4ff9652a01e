/*
 * Writes a running game to a replay file. NoteGameStart only marks a start as pending; the file is
 * opened by the first input event or tick that finds the world in a game state, so its header
 * describes the world at that moment. RecordTick then stores the keys, and RecordTickDone adds
 * digests and closes the file when play ends.
 */
#include "shell/replay/game_recording.h"

#include <ctime>

#include "world/world_digest.h"
#include "replay/replay_header.h"
#include "shell/files/user_folders.h"
#include "shell/game.h"
#include "shell/platform.h"
#include "shell/replay/replay_names.h"
#include "shell/version.h"
#include "world/io_error.h"

namespace ek {
namespace {

bool IsGameState(uint8_t s) { return s == StateBriefing || IsPlayState(s); }

void BeginRecording(Game& g)
{
    GameRecording& r = g.recording;
    // Cleared before anything can fail, so a failed start is not tried again on every tick.
    r.startPending = false;
    if (r.folder.empty() && r.path.empty())
        return;
    const ReplayHeader h = DescribeReplayStart(g.w, GameVersion, int64_t(std::time(nullptr)), g.platform.PaintWidth(),
                                               g.platform.PaintHeight());
    // A game that cannot be recorded is still played: the reason is kept for whoever asks.
    try {
        std::string path;
        if (!r.path.empty()) {
            MakeParentFolder(r.path);
            path = NumberedReplayPath(r.path, r.recorded + 1);
        } else {
            MakeFolder(r.folder);
            path = NewReplayPath(r.folder, h);
        }
        r.writer.Open(path, h, g.w);
        // Counted only after Open succeeds, so a failed attempt does not use up a number.
        ++r.recorded;
        r.lastError.clear();
        // Only the folder is pruned; a path given explicitly never has older recordings removed.
        if (r.path.empty())
            PruneReplays(r.folder, KeptReplays, path);
    } catch (const IoError& e) {
        r.lastError = e.what();
    }
}

void BeginIfPending(Game& g)
{
    if (g.recording.startPending && IsGameState(g.w.GameState))
        BeginRecording(g);
}

} // namespace

uint16_t ReplayKeyBits(const WorldState& w)
{
    uint16_t bits = 0;
    for (int b = 0; b < ReplayKeyCount; ++b)
        if (w.KeyState[ReplayKeyCode(b)] != 0)
            bits = uint16_t(bits | (1u << b));
    return bits;
}

void ApplyReplayKeyBits(WorldState& w, uint16_t bits)
{
    // Released keys are written too, so nothing stays down from the tick before; a held key always
    // becomes 1.
    for (int b = 0; b < ReplayKeyCount; ++b)
        w.KeyState[ReplayKeyCode(b)] = (bits >> b) & 1u;
}

void NoteGameStart(Game& g)
{
    g.recording.writer.Finish();
    g.recording.startPending = true;
}

bool NoteInputEvent(Game& g, ReplayEventKind kind, uint32_t value)
{
    // During playback only events the replay itself delivers pass; false tells the caller to drop
    // the player's own.
    if (g.playback.active && !g.playback.delivering)
        return false;
    BeginIfPending(g);
    if (g.recording.writer.IsOpen())
        g.recording.writer.Event({kind, value});
    return true;
}

void NoteAnswer(Game& g, bool yes)
{
    if (g.recording.writer.IsOpen())
        g.recording.writer.Answer(yes);
}

void RecordTick(Game& g)
{
    BeginIfPending(g);
    if (g.recording.writer.IsOpen())
        g.recording.writer.Tick(ReplayKeyBits(g.w));
}

void RecordTickDone(Game& g)
{
    ReplayWriter& writer = g.recording.writer;
    if (!writer.IsOpen())
        return;
    if (writer.Ticks() % ReplayDigestInterval == 0)
        writer.Digest(SimulationDigest(g.w));
    // Checked after the digest, so a last tick that falls on the interval still gets one.
    if (!IsGameState(g.w.GameState))
        writer.Finish();
}

void EndRecording(Game& g)
{
    g.recording.writer.Finish();
    g.recording.startPending = false;
}

} // namespace ek
