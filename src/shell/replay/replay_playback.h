// Showing a replay in the game: the recorded world restored, each recorded tick's events delivered
// through the game's own handlers and its key bits set, then the game's own screen tick; every stored
// digest compared. A snapshot every 50 ticks makes any tick reachable from the nearest one before it.
// Driven by the timer tick (watching), the window's replay bar and the headless runner.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "replay/replay_file.h"

namespace ek {

struct Game;

inline constexpr int32_t SnapshotInterval = 50;
// Beyond 100 000 ticks the snapshots lie further apart, so that no replay keeps more of them.
inline constexpr int32_t MaxSnapshots = 2000;
// Speeds in quarters of the normal one: 0.25× to 8×.
inline constexpr int32_t ReplaySpeeds[] = {1, 2, 4, 8, 16, 32};
inline constexpr int32_t NormalSpeedIndex = 2;

struct ReplayPlayback {
    ReplayFile file;
    std::vector<std::unique_ptr<WorldState>> snapshots; // [i]: the world before tick interval × i
    int32_t interval = SnapshotInterval;
    int32_t tick = 0; // the next tick to play
    size_t nextDigest = 0;
    uint32_t nextAnswer = 0;
    bool active = false;     // the game is showing a replay
    bool delivering = false; // the replay's own events are being handed to the input handlers
    bool paused = false;
    int32_t speedIndex = NormalSpeedIndex;
    int32_t quarters = 0; // progress towards the next tick at speeds below 1×
    // Set once a stored digest differed: the replay stops there.
    bool diverged = false;
    std::string stopText;
};

// Takes the replay over: plays it through once undrawn for its snapshots (an hour in about a second),
// then stands before its first tick; the recording of the game before ends.
void StartReplay(Game& g, ReplayFile&& file);
// Ends the showing; the world stays as the replay left it.
void StopReplay(Game& g);
bool IsWatchingReplay(const Game& g);
// One recorded tick. False (and nothing done) at the end or after a differing digest.
bool PlayReplayTick(Game& g);
// The world before tick `target` (0 … TickCount), from the nearest snapshot, the ticks on the way
// played undrawn and silent.
void SeekReplay(Game& g, int32_t target);
// The same, with the last tick played as the screen plays it, so that the picture shows the arrival.
void SeekReplayShown(Game& g, int32_t target);
// One timer event of watching: as many ticks as the speed asks for, none while paused.
void AdvanceReplay(Game& g);
// The answer for the question a replayed tick asks (no when the file has none left).
bool TakeReplayAnswer(Game& g);
// The running replay becomes a live game from its current tick, and a new recording.
void ContinueFromReplay(Game& g);

// While it lives, play ticks are played without their frame and all ticks without sound: the rules need
// neither, so they give the same world at the cost of the simulation alone (the few ticks of the other
// screens, briefings and endings, still draw).
class UndrawnTicks {
public:
    explicit UndrawnTicks(Game& g);
    ~UndrawnTicks();
    UndrawnTicks(const UndrawnTicks&) = delete;
    UndrawnTicks& operator=(const UndrawnTicks&) = delete;

private:
    Game& g_;
    bool sound_;
};

// "Tick 1234 / 36000 · 2:03 / 60:00 · 1×" for the replay bar.
std::string ReplayPositionText(const Game& g);
// The message that a stored digest differed, naming the tick.
std::string DivergenceText(int32_t tick);

} // namespace ek
