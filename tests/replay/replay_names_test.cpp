// The player's replay folder: a new replay's name, and the pruning that keeps the 50 newest and every
// replay marked to keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shell/replay/replay_names.h"

namespace ek {
namespace {
namespace fs = std::filesystem;

// Deletes what an earlier run left before creating the folder, because leftover files would change
// both the names handed out and the number of files pruned.
fs::path FreshFolder(const char* name)
{
    const fs::path folder = fs::path(testing::TempDir()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Backdates the file by whole hours, so a larger age means an older replay and no two game files
// tie when sorted by time.
void Touch(const fs::path& p, int age)
{
    std::ofstream(p).put('x');
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(age));
}

TEST(ReplayNames, NameTheDateLevelAndPlayersAndNeverAnExistingFile)
{
    const fs::path folder = FreshFolder("replay-names");
    ReplayHeader h;
    h.startTime = 0;
    h.levelNumber = 3;
    h.playerCount = 2;
    // The slash, the dots and the byte 0xE4 must all drop out, leaving "Anna" in the expected
    // name.
    h.players[0].name = "Anna/../\xe4";
    h.players[1].name = "Bert";
    const std::string first = NewReplayPath(folder.string(), h);
    const std::string name = fs::path(first).filename().string();
    EXPECT_NE(name.find("_Ebene-3_Anna-Bert.ekrep"), std::string::npos) << name;
    EXPECT_EQ(fs::path(first).parent_path(), folder) << "a name cannot lead out of the folder";
    // The first path must exist on disk before it counts as taken. Asking alone reserves nothing:
    // both calls below get the "-2" name.
    std::ofstream(first).put('x');
    EXPECT_NE(NewReplayPath(folder.string(), h), first);
    EXPECT_NE(NewReplayPath(folder.string(), h).find("Anna-Bert-2.ekrep"), std::string::npos);
    // Level 0 gives "Eigenes-Level" in place of "Ebene-0", and the second name, still "Bert", is
    // ignored once the count is 1.
    h.levelNumber = 0;
    h.playerCount = 1;
    EXPECT_NE(NewReplayPath(folder.string(), h).find("_Eigenes-Level_Anna.ekrep"), std::string::npos);
}

TEST(ReplayNames, PruningKeepsTheNewestTheMarkedAndTheOneBeingWritten)
{
    const fs::path folder = FreshFolder("replay-prune");
    for (int age = 1; age <= 55; ++age)
        Touch(folder / ("game" + std::to_string(age) + ".ekrep"), age);
    Touch(folder / "old.keep.ekrep", 100);
    Touch(folder / "notes.txt", 100);
    // At 54 hours this file lies outside the 50 newest, so only the third argument can save it.
    const fs::path writing = folder / "game54.ekrep";
    PruneReplays(folder.string(), KeptReplays, writing.string());
    // Ages 1 to 50 and 54 survive; 51, 52, 53 and 55 go. The spared files take no place from the
    // 50.
    for (int age = 1; age <= 55; ++age)
        EXPECT_EQ(fs::exists(folder / ("game" + std::to_string(age) + ".ekrep")), age <= 50 || age == 54) << age;
    EXPECT_TRUE(fs::exists(folder / "old.keep.ekrep"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
}

} // namespace
} // namespace ek
