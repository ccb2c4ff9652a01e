// Save games: every byte there and back, refusals, and files that must not change the world.
#include <cstring>
#include <string>
#include <vector>

#include "shell/flow_world.h"
#include "shell/menu_commands.h"
#include "shell/save_game.h"
#include "world/io_error.h"
#include "world/safe_file.h"
#include "world/save_file.h"

namespace ek::test {
namespace {

class SaveGameTest : public FlowTest {
protected:
    // Every byte of the saved members filled with a pattern, padding and name tails included; only
    // positions and targets are kept sound.
    void FillWorld(uint8_t seed)
    {
        MakeLevel(true);
        uint8_t v = seed;
        auto fill = [&v](void* p, size_t n) {
            auto* b = static_cast<uint8_t*>(p);
            for (size_t i = 0; i < n; ++i)
                b[i] = v = uint8_t(v * 73 + 41);
        };
        fill(w.TileMap, sizeof w.TileMap);
        fill(w.Players, sizeof w.Players);
        fill(w.ObjectTable, sizeof w.ObjectTable);
        for (int s = 0; s < ObjectSlots; ++s) {
            GameObject& o = w.ObjectTable[s];
            o.row = (s * 7 + seed) % MapSize;
            o.col = (s * 13) % MapSize;
            o.target = s % 3 == 0 ? NoTarget : uint8_t(s);
        }
        w.ObjectTable[1].active = 1;
        w.ObjectTable[1].health = 5;
        w.Deathmatch = seed;
        w.LevelNumber = uint8_t(seed + 1);
        w.FrameCounter = uint8_t(seed + 2);
        w.GameState = StatePlayingTwo;
    }
};

TEST_F(SaveGameTest, SaveThenLoadGivesBackEveryByte)
{
    ScratchDir dir;
    FillWorld(3);
    const std::vector<uint8_t> saved = EncodeSaveGame(w);
    ASSERT_EQ(saved.size(), size_t(SaveFileBytes));
    EXPECT_EQ(saved[0], 3);
    EXPECT_EQ(saved[1], 4);
    EXPECT_EQ(saved[54], 5);
    EXPECT_EQ(std::memcmp(saved.data() + 55, w.TileMap, MapFields), 0);

    platform.QueueFile(dir.File("a.sav"));
    SaveGame(g);
    ASSERT_EQ(ReadFilePrefix(dir.File("a.sav"), 20000), saved);
    EXPECT_EQ(platform.Shown(WindowKind::SaveFile).at(0),
              "Spielstände (*.sav)|*.sav|Alle Dateien (*.*)|*.*: Spielstand speichern");

    FillWorld(200);
    w.GameState = StateTitle;
    platform.QueueFile(dir.File("a.sav"));
    LoadGame(g);
    EXPECT_EQ(EncodeSaveGame(w), saved);
    EXPECT_EQ(w.GameState, StatePlayingTwo);
    EXPECT_EQ(platform.Shown(WindowKind::OpenFile).at(0),
              "Spielstände (*.sav)|*.sav|Alle Dateien (*.*)|*.*: Spielstand laden");
    EXPECT_FALSE(platform.TimerDuringModal().back());
    EXPECT_TRUE(platform.timerRunning);
}

// A save whose player 2 is gone resumes as a one-player game, whatever was being played.
TEST_F(SaveGameTest, LoadPicksPlayStateFromPlayerTwo)
{
    FillWorld(9);
    w.ObjectTable[1].health = 0;
    std::vector<uint8_t> bytes = EncodeSaveGame(w);
    bytes.push_back(0xAB);   // a longer file loads; the extra byte is ignored
    ScratchDir dir;
    WriteFileSafely(dir.File("b.sav"), bytes);
    MakeLevel(true);
    platform.QueueFile(dir.File("b.sav"));
    LoadSavedGame(g);
    EXPECT_EQ(w.GameState, StatePlaying);
}

// A one-player save loaded during a two-player game: its first frame is centred on the player across
// the whole paint box, not with the half width the two-player views left behind.
TEST_F(SaveGameTest, OnePlayerSaveAfterTwoPlayersCentresItsFirstFrameOnTheWholeWidth)
{
    MakeLevel(false);
    ScratchDir dir;
    WriteFileSafely(dir.File("one.sav"), EncodeSaveGame(w));
    MakeLevel(true);
    RunTicks(1);
    ASSERT_EQ(w.ViewWidth, FlowPlatform::Width / 2);
    platform.QueueFile(dir.File("one.sav"));
    LoadSavedGame(g);
    RunTicks(1);
    ASSERT_EQ(w.GameState, StatePlaying);
    EXPECT_EQ(w.ViewX, w.ObjectTable[0].x + 4520 - FlowPlatform::Width / 2);
    EXPECT_EQ(w.ViewY, w.ObjectTable[0].y - FlowPlatform::Height / 2);
}

// A bad file is refused with its reason, and the world stays exactly as it was.
TEST_F(SaveGameTest, BadFilesChangeNothing)
{
    struct Case {
        const char* name;
        void (*spoil)(std::vector<uint8_t>&);
        const char* reason;
    };
    constexpr size_t objects = 10256;
    const Case cases[] = {
        {"short", [](std::vector<uint8_t>& b) { b.resize(15507); }, "zu kurz"},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, "zu kurz"},
        {"row off the map",
         [](std::vector<uint8_t>& b) {
             b[objects + 5 * 52 + 12] = 1;      // slot 5 active
             b[objects + 5 * 52 + 32] = 101;    // row 101
         },
         "außerhalb der Karte"},
        {"player 2's column negative",
         [](std::vector<uint8_t>& b) { b[objects + 52 + 36 + 3] = 0x80; },
         "außerhalb der Karte"},
        {"target beyond the table",
         [](std::vector<uint8_t>& b) {
             b[objects + 7 * 52 + 12] = 1;
             b[objects + 7 * 52 + 51] = 101;
         },
         "unbekannte Objekt 101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillWorld(1);
        std::vector<uint8_t> bytes = EncodeSaveGame(w);
        for (int s = 2; s < ObjectSlots; ++s)
            bytes[objects + size_t(s) * 52 + 12] = 0;   // free slots may hold anything
        c.spoil(bytes);
        ScratchDir dir;
        WriteFileSafely(dir.File("bad.sav"), bytes);
        FillWorld(77);
        w.GameState = StateTitle;
        const std::vector<uint8_t> before = EncodeSaveGame(w);
        platform.QueueFile(dir.File("bad.sav"));
        try {
            LoadGame(g);
            ADD_FAILURE() << "loaded";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(EncodeSaveGame(w), before);
        EXPECT_EQ(w.GameState, StateTitle);
        EXPECT_TRUE(platform.timerRunning);
    }
}

TEST_F(SaveGameTest, SavingOutsidePlayIsRefused)
{
    ScratchDir dir;
    MakeLevel(false);
    w.GameState = StateBriefing;
    platform.QueueFile(dir.File("c.sav"));
    SaveGameAs(g);
    ASSERT_EQ(platform.windows.size(), 1u);
    EXPECT_EQ(platform.Shown(WindowKind::Message).at(0),
              "Spiel speichern: Ein Spielstand kann nur während dem Spiel gespeichert werden!");
    EXPECT_FALSE(platform.TimerDuringModal()[0]);
    EXPECT_EQ(platform.UnusedAnswers(), 1);
    EXPECT_FALSE(FileExists(dir.File("c.sav")));
    EXPECT_TRUE(platform.timerRunning);
}

// Cancelling, or naming a file that does not exist, silently does nothing.
TEST_F(SaveGameTest, NoFileChosenDoesNothing)
{
    MakeLevel(false);
    w.GameState = StateCredits;
    const std::vector<uint8_t> before = EncodeSaveGame(w);
    for (const char* name : {"", "/nonexistent/spiel.sav"}) {
        platform.QueueFile(name);
        LoadGame(g);
        EXPECT_EQ(EncodeSaveGame(w), before);
        EXPECT_EQ(w.GameState, StateCredits);
    }
    EXPECT_EQ(platform.Shown(WindowKind::OpenFile).size(), 2u);
    EXPECT_EQ(platform.windows.size(), 2u);   // no message, no error
}

} // namespace
} // namespace ek::test
