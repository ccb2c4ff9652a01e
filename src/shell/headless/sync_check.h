// The sync check: a play tick may depend on nothing but the world and its inputs. Every timer event that
// begins in play is run a second time on a twin game, from a copy of the world taken once the keyboard,
// the pads and direct steering have pressed the tick's keys, with the same answers queued; both must
// leave the same SimulationDigest. Used by the golden replays' test and the soak.
#pragma once
#include <cstdint>
#include <memory>

#include "shell/headless/headless_game.h"

namespace ek {

// The twin is another machine: a platform with a paint box of another size, a sound device whose track
// has always just ended, the other details and sound, a music record, pads, steering and a frame of its
// own, and the screen's part of the world disturbed; it stores no results in any file. Whatever of
// these a tick read would set the two apart.
class SyncCheck {
public:
    // The twin is built as `o` builds a game and started as the window starts; the working directory
    // must hold the game's files, as for the game it checks.
    explicit SyncCheck(const HeadlessOptions& o);
    ~SyncCheck();
    SyncCheck(const SyncCheck&) = delete;
    SyncCheck& operator=(const SyncCheck&) = delete;

    // One timer event of h, as OnTimer runs it (each half under the error guard), checked when it
    // begins in play. False once the two have parted.
    bool RunTimerEvent(HeadlessGame& h, int32_t tick);

    int64_t checkedTicks = 0;
    int32_t firstMismatch = -1; // the timer event of the first disagreement, -1 none
    uint64_t expected = 0;      // there: the game's simulation digest, and the twin's
    uint64_t got = 0;

private:
    std::unique_ptr<HeadlessGame> twin_;
    std::unique_ptr<WorldState> before_;
};

} // namespace ek
