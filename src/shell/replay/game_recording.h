// Recording the game as it is played: a game's start is noted by the commands that start one, and the
// first input or tick after it opens a replay with the world as it then is; the input handlers and the
// timer tick report to it, and the replay closes when the game leaves play. Called by the shell's
// input handlers, the timer tick, the new-game and load commands and the window's closing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "replay/replay_format.h"
#include "replay/replay_writer.h"
#include "world/world_state.h"

namespace ek {

struct Game;

struct GameRecording {
    // The player's replay folder: every game is recorded there, the newest ones kept. Empty: none.
    std::string folder;
    // The one file the next game is recorded into (the runner's --record); later games go beside it.
    std::string path;
    int32_t recorded = 0; // replays opened so far in this run
    bool startPending = false;
    ReplayWriter writer;
    std::string lastError; // why the last replay could not be opened
};

// A new game or a loaded one begins; the one being recorded ends.
void NoteGameStart(Game& g);
// Called by each input handler before it acts: records the event, and says false when the game is
// showing a replay, whose own inputs are the only ones that count.
bool NoteInputEvent(Game& g, ReplayEventKind kind, uint32_t value);
void NoteAnswer(Game& g, bool yes);
// Before and after the screen's tick of every timer event.
void RecordTick(Game& g);
void RecordTickDone(Game& g);
// The window closes: the replay being recorded is finished.
void EndRecording(Game& g);
// The key bits of the players' keys as the tick reads them from the key-state table.
uint16_t ReplayKeyBits(const WorldState& w);
void ApplyReplayKeyBits(WorldState& w, uint16_t bits);

} // namespace ek
