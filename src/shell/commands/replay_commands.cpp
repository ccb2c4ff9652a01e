/*
 * Carries out the replay commands on the playback state in g.playback. Opening reads the file
 * completely into a local ReplayFile before StartReplay takes it over, so a refused file leaves
 * the running game untouched. Jumping, seeking, pausing and ending do nothing unless a replay is
 * active.
 */
#include "shell/commands/replay_commands.h"

#include <algorithm>

#include "replay/replay_reader.h"
#include "shell/commands/menu_commands.h"
#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "shell/replay/replay_playback.h"
#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {

void WatchReplay(Game& g)
{
    std::string path;
    {
        // The pause lasts only for this block, so the timer is released before the chosen file is
        // opened.
        ModalPause pause(g);
        path = g.platform.ChooseOpenFile("Wiederholung ansehen", ReplayFilter, ReplayFileExtension);
    }
    if (NameIsMissing(path))
        return;
    OpenReplay(g, path);
}

void OpenReplay(Game& g, const std::string& path)
{
    ReplayFile file;
    std::string error;
    if (!ReadReplayFile(path, file, error))
        throw IoError(error);
    StartReplay(g, std::move(file));
}

void ToggleReplayPause(Game& g)
{
    ReplayPlayback& p = g.playback;
    if (!p.active)
        return;
    // At the end, "play" starts the replay again.
    if (p.paused && p.tick >= p.file.TickCount())
        SeekReplayShown(g, 0);
    p.paused = !p.paused;
}

void ChangeReplaySpeed(Game& g, int32_t steps)
{
    ReplayPlayback& p = g.playback;
    // The index must stay inside ReplaySpeeds: one step down from 0 stays at 0.
    p.speedIndex = std::clamp(p.speedIndex + steps, 0, int32_t(std::size(ReplaySpeeds)) - 1);
}

void JumpInReplay(Game& g, int32_t seconds)
{
    // Ten ticks make one second: at tick 120, seconds = -5 seeks to tick 70.
    if (g.playback.active)
        SeekReplayShown(g, g.playback.tick + seconds * 10);
}

void SeekReplayTo(Game& g, int32_t tick)
{
    if (g.playback.active)
        SeekReplayShown(g, tick);
}

void PlayOnFromReplay(Game& g) { ContinueFromReplay(g); }

void EndWatching(Game& g)
{
    if (!g.playback.active)
        return;
    EnterTitle(g);
}

} // namespace ek
