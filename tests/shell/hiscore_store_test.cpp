// The hiscore table between the game and its file: what the start says about a file it could not read
// whole, a table that could not be read left alone, and results that reach the disk when they are made.
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/flow_world.h"
#include "shell/files/hiscore_store.h"
#include "shell/input/window_events.h"
#include "world/hiscores.h"
#include "world/safe_file.h"

namespace ek::test {
namespace {

namespace fs = std::filesystem;

using HiscoreStoreTest = FlowTest;

TEST_F(HiscoreStoreTest, StartSaysWhatWasWrongWithTheFile)
{
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        const char* message; // empty: nothing to say
        bool writable;
        uint16_t first; // the best score after the start
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, "", true, 1133},
        {"empty", [](const std::string& p) { std::ofstream(p, std::ios::binary); }, "0 von 11 Einträgen", true, 1133},
        {"three entries and a half",
         [](const std::string& p) {
             std::string b(32 + 3 * 20 + 7, '\0');
             b[32 + 16] = char(0x50); // entry 0: 50000 points
             b[32 + 17] = char(0xC3);
             std::ofstream(p, std::ios::binary) << b;
         },
         "3 von 11 Einträgen", true, 50000},
        {"random bytes",
         [](const std::string& p) {
             std::string b(252, '\0');
             for (size_t i = 0; i < b.size(); ++i)
                 b[i] = char(i * 97 + 13);
             std::ofstream(p, std::ios::binary) << b;
         },
         "ist beschädigt: 11 von 11 Einträgen waren unmöglich", true, 1133},
        {"one name of 16 characters",
         [](const std::string& p) {
             std::string b(252, '\0');
             b[32 + 3 * 20] = 16;
             std::ofstream(p, std::ios::binary) << b;
         },
         "ist beschädigt: 1 von 11 Einträgen waren unmöglich", true, 824},
        {"a player's name of 20 characters",
         [](const std::string& p) {
             std::string b(252, '\0');
             b[16] = 20;
             std::ofstream(p, std::ios::binary) << b;
         },
         "die Namen der letzten Spieler sind unlesbar", true, 0},
        {"longer than a table",
         [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string(253, '\0'); },
         "länger als eine Bestenliste", true, 0},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "ist ein Ordner", false, 1133},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        g.files.hiscoreFile = dir.File("hiscore.ek");
        g.keepHiscoreFile = false;
        c.make(g.files.hiscoreFile);
        platform.windows.clear();
        LoadHiscoreTable(g);
        if (c.message[0] == '\0') {
            EXPECT_TRUE(platform.windows.empty());
        } else {
            ASSERT_EQ(platform.windows.size(), 1u);
            EXPECT_NE(platform.windows[0].text.find(c.message), std::string::npos) << platform.windows[0].text;
            EXPECT_NE(platform.windows[0].text.find(g.files.hiscoreFile), std::string::npos);
        }
        EXPECT_EQ(g.keepHiscoreFile, !c.writable);
        EXPECT_EQ(w.Hiscores[0].score, c.first);
        OnWindowClose(g);
        EXPECT_EQ(fs::is_regular_file(g.files.hiscoreFile), c.writable);
    }
}

// A lost game's results are in the file as soon as they enter the table, for one player and for two;
// nothing waits for the window's close.
TEST_F(HiscoreStoreTest, ResultsReachTheFileWhenTheyAreEntered)
{
    for (const bool twoPlayers : {false, true}) {
        SCOPED_TRACE(twoPlayers ? "two players" : "one player");
        ScratchDir dir;
        g.files.hiscoreFile = dir.File("hiscore.ek");
        g.keepHiscoreFile = false;
        ResetHiscores(w);
        MakeLevel(twoPlayers);
        w.Players[0].score = 40000;
        w.Players[1].score = 30000;
        w.ObjectTable[0].health = 0;
        RunTicks(30);
        EXPECT_FALSE(fs::exists(g.files.hiscoreFile));
        RunTicks(1);
        ASSERT_EQ(w.GameState, StateHiscores);
        WorldState read;
        ASSERT_EQ(ReadHiscores(read, g.files.hiscoreFile).result, HiscoreReadResult::Read);
        EXPECT_EQ(read.Hiscores[0].score, 40000);
        EXPECT_EQ(read.Hiscores[0].name.View(), "Eins");
        EXPECT_EQ(read.Hiscores[1].score, twoPlayers ? 30000 : 1133);
    }
}

// A write that fails when a result is entered is reported, and the game goes on to the table.
TEST_F(HiscoreStoreTest, FailedWriteOfAResultIsReportedAndTheGameGoesOn)
{
    ScratchDir dir;
    std::ofstream(dir.File("datei")) << "kein Ordner";
    g.files.hiscoreFile = dir.File("datei/hiscore.ek");
    MakeLevel(false);
    w.Players[0].score = 40000;
    w.ObjectTable[0].health = 0;
    RunTicks(32);
    EXPECT_EQ(w.GameState, StateHiscores);
    EXPECT_EQ(w.Hiscores[0].score, 40000);
    const std::vector<std::string> errors = platform.Shown(WindowKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(dir.File("datei")), std::string::npos) << errors[0];
}

} // namespace
} // namespace ek::test
