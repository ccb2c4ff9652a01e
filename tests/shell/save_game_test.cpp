// Save games: every byte there and back, refusals, and files that must not change the world.
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "shell/flow_world.h"
#include "shell/commands/menu_commands.h"
#include "shell/files/save_game.h"
#include "shell/screens/timer_tick.h"
#include "world/io_error.h"
#include "world/field.h"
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
        for (PlayerState& p : w.Players) { // what no game writes is mended on loading
            p.spell %= SpellCount;
            p.hasKey &= 1;
            p.present &= 1;
            p.name.bytes[0] %= NameCapacity + 1;
        }
        w.ObjectTable[1].active = 1;
        w.ObjectTable[1].health = 5;
        w.Deathmatch = seed % 2;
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
    EXPECT_EQ(saved[0], 1);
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
    bytes.push_back(0xAB); // a longer file loads; the extra byte is ignored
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
    ASSERT_EQ(w.ViewWidth, FlowWidth / 2);
    platform.QueueFile(dir.File("one.sav"));
    LoadSavedGame(g);
    RunTicks(1);
    ASSERT_EQ(w.GameState, StatePlaying);
    EXPECT_EQ(w.ViewX, w.ObjectTable[0].x + 4520 - FlowWidth / 2);
    EXPECT_EQ(w.ViewY, w.ObjectTable[0].y - FlowHeight / 2);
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
        {"player 1 off the map", [](std::vector<uint8_t>& b) { b[objects + 32] = 101; },
         "Objekt 0 steht außerhalb der Karte"},
        {"player 1's free slot off the map (a cheat brings him back there)",
         [](std::vector<uint8_t>& b) {
             b[objects + 12] = 0;
             b[objects + 36] = 200;
         },
         "Objekt 0 steht außerhalb der Karte"},
        {"player 2's column negative", [](std::vector<uint8_t>& b) { b[objects + 52 + 36 + 3] = 0x80; },
         "außerhalb der Karte"},
        {"a fallen player off the map in a deathmatch",
         [](std::vector<uint8_t>& b) {
             b[0] = 1;
             b[objects + 52 + 12] = 0; // player 2 fallen: his slot is free until he comes back
             b[objects + 52 + 32] = 200;
         },
         "Objekt 1 steht außerhalb der Karte"},
        {"level 0", [](std::vector<uint8_t>& b) { b[1] = 0; }, "kein Spielstand dieses Spiels: Ebene 0"},
        {"level 16", [](std::vector<uint8_t>& b) { b[1] = 16; }, "Ebene 16 gibt es nicht"},
        {"all zero", [](std::vector<uint8_t>& b) { b.assign(b.size(), 0); }, "Ebene 0 gibt es nicht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillWorld(1);
        std::vector<uint8_t> bytes = EncodeSaveGame(w);
        for (int s = 2; s < ObjectSlots; ++s)
            bytes[objects + size_t(s) * 52 + 12] = 0; // free slots may hold anything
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

// What the game itself reads as harmless is made safe and loaded, with one line that says so: a target
// beyond the table means none, an object off the map leaves the table, free slots are not looked at.
TEST_F(SaveGameTest, RepairableFilesLoadWithOneLineAboutIt)
{
    struct Case {
        const char* name;
        void (*spoil)(std::vector<uint8_t>&);
        const char* message; // empty: nothing to say
    };
    constexpr size_t objects = 10256;
    const Case cases[] = {
        {"target beyond the table",
         [](std::vector<uint8_t>& b) {
             b[objects + 7 * 52 + 12] = 1;
             b[objects + 7 * 52 + 51] = 101;
         },
         "Spielstand ausgebessert: 1 ungültiges Ziel vergessen."},
        {"smoke a row off the map and a key far off",
         [](std::vector<uint8_t>& b) {
             b[objects + 5 * 52 + 12] = 1;
             b[objects + 5 * 52 + 32] = 101;
             b[objects + 9 * 52 + 12] = 1;
             b[objects + 9 * 52 + 36 + 3] = 0x80;
             b[objects + 9 * 52 + 51] = 200;
         },
         "Spielstand ausgebessert: 2 Objekte außerhalb der Karte entfernt."},
        {"both",
         [](std::vector<uint8_t>& b) {
             b[objects + 5 * 52 + 12] = 1;
             b[objects + 5 * 52 + 32] = 101;
             b[objects + 0 * 52 + 51] = 150;
             b[objects + 8 * 52 + 12] = 1;
             b[objects + 8 * 52 + 51] = 255; // none is sound
         },
         "Spielstand ausgebessert: 1 Objekt außerhalb der Karte entfernt, 1 ungültiges Ziel vergessen."},
        {"player 1 out of play pursuing slot 105 (the cheat brings him back so)",
         [](std::vector<uint8_t>& b) {
             b[objects + 12] = 0;
             b[objects + 51] = 105;
         },
         "Spielstand ausgebessert: 1 ungültiges Ziel vergessen."},
        {"an object off the map that another pursues (struck down, it left its corpse there)",
         [](std::vector<uint8_t>& b) {
             b[objects + 100 * 52 + 12] = 1;
             b[objects + 100 * 52 + 32] = 0x88; // row 5000
             b[objects + 100 * 52 + 33] = 0x13;
             b[objects + 7 * 52 + 12] = 1;
             b[objects + 7 * 52 + 51] = 100;
         },
         "Spielstand ausgebessert: 1 Objekt außerhalb der Karte entfernt."},
        {"deathmatch 2, spell 5, a key 7, present 2 and a name of 40 characters in a slot of 16",
         [](std::vector<uint8_t>& b) {
             b[0] = 2;
             b[2 + 3] = 5;
             b[28 + 6] = 7;
             b[28 + 8] = 2;
             b[28 + 9] = 40;
         },
         "Spielstand ausgebessert: 5 unmögliche Werte berichtigt."},
        {"a name of 16 characters and an object off the map",
         [](std::vector<uint8_t>& b) {
             b[2 + 9] = 16;
             b[objects + 5 * 52 + 12] = 1;
             b[objects + 5 * 52 + 32] = 101;
         },
         "Spielstand ausgebessert: 1 Objekt außerhalb der Karte entfernt, 1 unmöglicher Wert berichtigt."},
        {"the last level, 15", [](std::vector<uint8_t>& b) { b[1] = 15; }, ""},
        {"anything in free slots and in player 2's free slot outside a deathmatch",
         [](std::vector<uint8_t>& b) {
             b[0] = 0;
             b[objects + 52 + 12] = 0;
             b[objects + 52 + 32] = 200;
             b[objects + 52 + 51] = 200;
             b[objects + 6 * 52 + 32] = 200;
             b[objects + 6 * 52 + 51] = 200;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillWorld(1);
        std::vector<uint8_t> bytes = EncodeSaveGame(w);
        for (int s = 2; s < ObjectSlots; ++s)
            bytes[objects + size_t(s) * 52 + 12] = 0;
        c.spoil(bytes);
        ScratchDir dir;
        WriteFileSafely(dir.File("fixable.sav"), bytes);
        MakeLevel(false);
        w.GameState = StateTitle;
        platform.QueueFile(dir.File("fixable.sav"));
        LoadGame(g);
        EXPECT_TRUE(w.GameState == StatePlaying || w.GameState == StatePlayingTwo);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(MessageCount(), c.message[0] ? 1 : 0);
        EXPECT_LE(w.Deathmatch, 1);
        for (const PlayerState& p : w.Players) {
            EXPECT_LT(p.spell, SpellCount);
            EXPECT_LE(p.hasKey, 1);
            EXPECT_LE(p.present, 1);
            EXPECT_LE(p.name.bytes[0], NameCapacity);
        }
        // Every slot, in use or free, for a free one comes back by a cheat, a corpse or a respawn.
        for (int s = 0; s < ObjectSlots; ++s) {
            const GameObject& o = w.ObjectTable[s];
            EXPECT_TRUE(InMap(o.row, o.col)) << "slot " << s;
            EXPECT_TRUE(o.target == NoTarget || IsSlot(o.target)) << "slot " << s;
            if (IsSlot(o.target)) {
                EXPECT_TRUE(InMap(w.ObjectTable[o.target].row, w.ObjectTable[o.target].col)) << "slot " << s;
            }
        }
    }
}

// A game over counted before the load belongs to the game that was left: a death in the loaded game
// shows "GAME OVER" for its full time and enters its result once.
TEST_F(SaveGameTest, LoadStartsTheGameOverCountAfresh)
{
    ScratchDir dir;
    MakeLevel(false);
    platform.QueueFile(dir.File("alive.sav"));
    SaveGame(g);
    w.ObjectTable[0].health = 0;
    w.Players[0].score = 5000;
    for (int i = 0; i < 20; ++i)
        OnTimer(g);
    ASSERT_EQ(w.GameOverTimer, 20);
    platform.QueueFile(dir.File("alive.sav"));
    LoadGame(g);
    EXPECT_EQ(w.GameOverTimer, 0);
    w.ObjectTable[0].health = 0;
    w.Players[0].score = 5000;
    for (int i = 0; i < 30; ++i)
        OnTimer(g);
    EXPECT_EQ(w.GameState, StatePlaying) << "GAME OVER stays its full 31 ticks";
    OnTimer(g);
    EXPECT_EQ(w.GameState, StateHiscores);
    int entries = 0;
    for (const HiscoreEntry& e : w.Hiscores)
        entries += e.score == 5000 ? 1 : 0;
    EXPECT_EQ(entries, 1);
}

// Only a name with nothing behind it passes in silence; a folder, a pipe, a device or a circle of links
// chosen as a save game is refused with a word, and the world stays as it was.
TEST_F(SaveGameTest, LoadsThatCannotHappenSaySo)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir.File("ordner.sav"));
    ASSERT_EQ(::mkfifo(dir.File("rohr.sav").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.File("b.sav"), dir.File("a.sav"));
    std::filesystem::create_symlink(dir.File("a.sav"), dir.File("b.sav"));
    std::filesystem::create_symlink(dir.File("nirgends"), dir.File("tot.sav"));
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {dir.File("ordner.sav"), "ist ein Ordner"},
        {dir.File("rohr.sav"), "keine gewöhnliche Datei"},
        {"/dev/null", "keine gewöhnliche Datei"},
        {dir.File("a.sav"), "im Kreis"},
        {dir.File("tot.sav"), nullptr}, // a link to nothing is a missing file
    };
    MakeLevel(false);
    w.GameState = StateCredits;
    const std::vector<uint8_t> before = EncodeSaveGame(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform.QueueFile(c.path);
        try {
            LoadGame(g);
            EXPECT_EQ(c.reason, nullptr) << "loaded without a word";
        } catch (const IoError& e) {
            ASSERT_NE(c.reason, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        EXPECT_EQ(EncodeSaveGame(w), before);
        EXPECT_EQ(w.GameState, StateCredits);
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
    EXPECT_EQ(platform.windows.size(), 2u); // no message, no error
}

} // namespace
} // namespace ek::test
