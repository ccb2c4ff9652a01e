/*
 * Runs a script on a headless game while it records, and plays a recorded file back on a second
 * game, taking a world digest per tick on both sides so that the two lists can be compared by
 * index. RecordScript and PlayBack both change the current folder of the whole process through
 * InFolder, so they must not run at the same time in one process.
 */
#include "replay_fixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "headless_runner.h"
#include "world/world_digest.h"
#include "replay/replay_reader.h"
#include "replay_folder.h"
#include "shell/replay/replay_playback.h"

namespace ek {
namespace fs = std::filesystem;

InFolder::InFolder(const fs::path& folder) : before(fs::current_path()) { fs::current_path(folder); }
InFolder::~InFolder() { fs::current_path(before); }

fs::path FreshRunFolder(const std::string& name)
{
    const fs::path folder = fs::path(EK_REPLAY_DIR) / name;
    std::string error;
    EXPECT_TRUE(PrepareReplayFolder(EK_GAME_DIR, folder.string(), error)) << error;
    return folder;
}

RecordedDigests RecordScript(const fs::path& folder, const std::string& scriptText, const RunSize& size, int32_t ticks,
                             const fs::path& replay, bool undrawn,
                             const std::function<void(HeadlessGame&, int32_t)>& during)
{
    Script script;
    std::string error;
    EXPECT_TRUE(ParseScript(scriptText, script, error)) << error;
    const InFolder in(folder);
    HeadlessOptions o;
    o.seed = size.seed;
    o.width = size.width;
    o.height = size.height;
    o.lenientMusic = true;
    const auto h = MakeHeadlessGame(o);
    h->game.recording.path = replay.string();
    StartHeadlessGame(*h);
    std::unique_ptr<UndrawnTicks> quiet;
    if (undrawn)
        quiet = std::make_unique<UndrawnTicks>(h->game);
    RecordedDigests digests;
    RunHeadlessScript(*h, script, ticks, [&](int32_t tick) {
        const GameRecording& r = h->game.recording;
        // A higher recording count means a new game has begun its own file, so an empty digest
        // list is added for it.
        if (r.recorded > int32_t(digests.size()))
            digests.resize(size_t(r.recorded));
        // A digest is taken only when the writer has gained a tick. Timer events that record
        // nothing would otherwise shift the list against the file.
        if (r.recorded > 0 && r.writer.Ticks() > int32_t(digests.back().size()))
            digests.back().push_back(SimulationDigest(h->game.w));
        if (during)
            during(*h, tick);
    });
    quiet.reset();
    EndRecording(h->game);
    EXPECT_EQ(h->game.recording.lastError, "");
    return digests;
}

ReplayFile ReadOrFail(const fs::path& replay)
{
    ReplayFile file;
    std::string error;
    EXPECT_TRUE(ReadReplayFile(replay.string(), file, error)) << replay << ": " << error;
    return file;
}

std::unique_ptr<HeadlessGame> StartGameForReplay(const ReplayFile& file)
{
    // Only the paint size comes from the header; the seed keeps its default.
    HeadlessOptions o;
    o.width = file.header.paintWidth;
    o.height = file.header.paintHeight;
    o.lenientMusic = true;
    auto h = MakeHeadlessGame(o);
    StartHeadlessGame(*h);
    return h;
}

PlayedBack PlayBack(const fs::path& folder, const fs::path& replay)
{
    // Read before the folder changes, so a relative replay path still counts from the caller's
    // folder.
    ReplayFile file = ReadOrFail(replay);
    const InFolder in(folder);
    const auto h = StartGameForReplay(file);
    PlayedBack out;
    out.outcome = PlayWholeReplay(*h, std::move(file),
                                  [&](int32_t, uint64_t) { out.digests.push_back(SimulationDigest(h->game.w)); });
    return out;
}

} // namespace ek
