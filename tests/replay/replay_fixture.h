// Recording a scripted run into .ekrep files and playing them back on fresh headless games, each run
// in a replay folder of its own, with the replay digest of the world after every tick. Shared by the
// replay tests.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "replay_run.h"

namespace ek {

struct RunSize {
    uint64_t seed = 1;
    int32_t width = 320;
    int32_t height = 200;
};

// The replay digests after every tick of each recording the run made, in the order they were made.
using RecordedDigests = std::vector<std::vector<uint64_t>>;

// The run's folder under the build tree, made afresh and linked to the game's data.
std::filesystem::path FreshRunFolder(const std::string& name);
// Plays `script` for `ticks` timer events in the folder, recording into `replay` (later games of the
// run into replay-2.ekrep …); `undrawn` runs the ticks without a picture. `during` runs after every
// timer event with the game.
RecordedDigests RecordScript(const std::filesystem::path& folder, const std::string& script, const RunSize& size,
                             int32_t ticks, const std::filesystem::path& replay, bool undrawn = false,
                             const std::function<void(HeadlessGame&, int32_t)>& during = {});
// The replay digests after every tick that the replay played back.
struct PlayedBack {
    ReplayOutcome outcome;
    std::vector<uint64_t> digests;
};
PlayedBack PlayBack(const std::filesystem::path& folder, const std::filesystem::path& replay);
ReplayFile ReadOrFail(const std::filesystem::path& replay);
// A fresh game started as the window starts one, in the paint box the replay was recorded in.
std::unique_ptr<HeadlessGame> StartGameForReplay(const ReplayFile& file);
// Moves into the folder for the life of the value, and back.
struct InFolder {
    explicit InFolder(const std::filesystem::path& folder);
    ~InFolder();
    std::filesystem::path before;
};

} // namespace ek
