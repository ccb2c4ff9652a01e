// LoadLevel: what a level load carries over, resets and announces, and that a failed load changes
// nothing at all.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "support/level_fixture.h"
#include "shell/screens/load_level.h"
#include "shell/headless/headless_game.h"
#include "world/cp1252.h"
#include "world/field.h"
#include "world/io_error.h"

namespace ek {
namespace {

// Each test gets a new fixture, and so a fresh folder and a fresh game. A test writes its level
// with Put, prepares the world, calls LoadLevel, and then reads the outcome from the world, the
// scripted platform and the scripted audio.
class LoadLevelTest : public testing::Test {
protected:
    // Only player 1 is marked present; a test that wants a second player in the game sets that
    // itself. Both get class 1, which leaves type 0 and the file's frame in place.
    LoadLevelTest()
    {
        WorldState& w = game->w;
        w.Players[0].present = 1;
        w.Players[0].heroClass = 1;
        w.Players[1].heroClass = 1;
    }

    // Gives back the bare name, not the full path, so the call can stand directly as LoadLevel's
    // path argument.
    std::string Put(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        test::WriteBytes(dir.Path() / name, bytes);
        return name;
    }
    // Message lines hold Windows-1252; converting them to UTF-8 lets them be compared with the
    // literals in this source.
    std::string Message(int line) const { return Cp1252ToUtf8(game->w.MessageLine[line].View()); }

    // Members are built in the order they are declared and destroyed in reverse, so the folder is
    // there before the game is made and outlives it. The pointer and references below point into
    // headless and must stay after it.
    test::TempGameDir dir;
    // Lenient music: the temporary folder holds no music.
    const std::unique_ptr<HeadlessGame> headless = MakeHeadlessGame(HeadlessOptions{1, 640, 480, 1024, 768, true});
    Game* const game = &headless->game;
    ScriptedPlatform& platform = headless->platform;
    ScriptedAudio& audio = headless->audio;
};

// The file marks no object active, yet slot 0 ends up active because player 1 is present, while
// slot 1 stays off with player 2 absent. The empty name still gives a message and a caption, with
// nothing between the quotes or brackets.
TEST_F(LoadLevelTest, AllZeroFileLoadsWithEmptyName)
{
    const std::string path = Put("zero.map", std::vector<uint8_t>(LevelFileBytes, 0));
    // An old text in a later line shows that the load clears the message lines and does not just
    // overwrite the first.
    game->w.MessageLine[3].Set("alt");
    LoadLevel(*game, 15, path);

    const WorldState& w = game->w;
    EXPECT_EQ(Message(0), "\"\" geladen.");
    EXPECT_TRUE(w.MessageLine[1].Empty());
    EXPECT_TRUE(w.MessageLine[3].Empty());
    EXPECT_EQ(platform.caption, "Emberkeep []");
    EXPECT_EQ(w.TileMap[FieldIndex(50, 50)], 0);
    EXPECT_EQ(w.ObjectTable[0].active, 1);
    EXPECT_EQ(w.ObjectTable[1].active, 0);
    EXPECT_EQ(w.ObjectTable[2].active, 0);
    EXPECT_EQ(w.ViewWidth, 640);
    EXPECT_EQ(w.ViewHeight, 480);
    EXPECT_EQ(w.LevelNumber, 15);
    EXPECT_EQ(w.GameState, StateBriefing);
    EXPECT_EQ(audio.OpenTrack(), "sound/brief.mid");
    EXPECT_EQ(audio.music.size(), 1u);
}

TEST_F(LoadLevelTest, NameComesFromWindows1252AndDeathmatchAddsSecondLine)
{
    LevelImage image = test::SmallLevel();
    // The file stores the name in Windows-1252, where "ö" is one byte; the message line keeps that
    // encoding, while the caption is expected in UTF-8.
    image.info.name.Set(Utf8ToCp1252("Die Höhle"));
    const std::string path = Put("named.map", EncodeLevelFile(image));
    game->w.Deathmatch = 1;
    LoadLevel(*game, 15, path);

    EXPECT_EQ(Message(0), "\"Die Höhle\" geladen.");
    EXPECT_EQ(Message(1), "Deathmatch started...");
    EXPECT_EQ(platform.caption, "Emberkeep [Die Höhle]");
}

// One load and what player 1 should have after it. With userMap false the path is empty and the
// number picks the file, so 2 reads level/level2.map.
struct CarryCase {
    const char* label;
    uint8_t number;
    bool userMap;
    int32_t health; // expected for player 1, who had 37
    uint8_t mana;   // had 12
    uint16_t score; // had 900
};

// Level 1 and a map given by path count as new games and reset health, mana and score; a later
// numbered level keeps them. Key, walk, spell and game over timer are reset in all three cases.
TEST_F(LoadLevelTest, HealthManaAndScoreCarryOverExceptForNewGames)
{
    const CarryCase cases[] = {
        {"next level", 2, false, 37, 12, 900},
        {"first level", 1, false, 100, 100, 0},
        {"user map", 15, true, 100, 100, 0},
    };
    const std::vector<uint8_t> bytes = EncodeLevelFile(test::SmallLevel());
    Put("level/level1.map", bytes);
    Put("level/level2.map", bytes);
    Put("own.map", bytes);
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(c.label);
        WorldState& w = game->w;
        // The cases share one world, so the starting values are set again before each load;
        // otherwise a case would begin with what the last one left.
        w.ObjectTable[0].health = 37;
        w.Players[0].mana = 12;
        w.Players[0].score = 900;
        w.Players[0].hasKey = 1;
        w.Players[0].walk = 15;
        w.Players[0].spell = 3;
        w.GameOverTimer = 9;
        LoadLevel(*game, c.number, c.userMap ? "own.map" : "");
        EXPECT_EQ(w.ObjectTable[0].health, c.health);
        EXPECT_EQ(w.Players[0].mana, c.mana);
        EXPECT_EQ(w.Players[0].score, c.score);
        EXPECT_EQ(w.Players[0].hasKey, 0);
        EXPECT_EQ(w.Players[0].walk, 10);
        EXPECT_EQ(w.Players[0].spell, 0);
        EXPECT_EQ(w.GameOverTimer, 0);
        EXPECT_EQ(w.ObjectTable[0].strength, 12); // from the new file
    }
}

// Class 1 becomes type 0 and keeps the file's frame 5; class 2 becomes type 1 with its frame moved
// on by 28, so 5 becomes 33. Slot 1 is converted even though the test does not mark player 2
// present.
TEST_F(LoadLevelTest, ClassChoosesTypeAndShiftsFrame)
{
    LevelImage image = test::SmallLevel();
    image.objects[0].frame = 5;
    image.objects[1].frame = 5;
    const std::string path = Put("class.map", EncodeLevelFile(image));
    game->w.Players[0].heroClass = 1; // "Krieger"
    game->w.Players[1].heroClass = 2; // "Kriegerin"
    LoadLevel(*game, 15, path);

    EXPECT_EQ(game->w.ObjectTable[0].type, 0);
    EXPECT_EQ(game->w.ObjectTable[0].frame, 5);
    EXPECT_EQ(game->w.ObjectTable[1].type, 1);
    EXPECT_EQ(game->w.ObjectTable[1].frame, 33);
}

// Being present is not enough in a cooperative game: player 2 enters level 2 with health -3, so
// the slot stays inactive and keeps that health instead of taking the file's.
TEST_F(LoadLevelTest, DeadPlayerStaysOutOfCooperativeGame)
{
    Put("level/level2.map", EncodeLevelFile(test::SmallLevel()));
    WorldState& w = game->w;
    w.Players[1].present = 1;
    w.ObjectTable[0].health = 50;
    w.ObjectTable[1].health = -3;
    LoadLevel(*game, 2);

    EXPECT_EQ(w.ObjectTable[0].active, 1);
    EXPECT_EQ(w.ObjectTable[1].active, 0);
    EXPECT_EQ(w.ObjectTable[1].health, -3);
}

// Open means that the field and its four direct neighbours all have tiles below 4; diagonal
// neighbours are not looked at.
bool IsOpenFloor(const WorldState& w, int row, int col)
{
    return TileAt(w, row, col) < 4 && TileAt(w, row - 1, col) < 4 && TileAt(w, row + 1, col) < 4 &&
           TileAt(w, row, col - 1) < 4 && TileAt(w, row, col + 1) < 4;
}

TEST_F(LoadLevelTest, DeathmatchPlacesBothPlayersOnOpenFloorWhateverTheirHealth)
{
    Put("level/level2.map", EncodeLevelFile(test::SmallLevel()));
    WorldState& w = game->w;
    w.Deathmatch = 1;
    w.Players[1].present = 1;
    w.ObjectTable[1].health = -3;
    // A fixed seed makes the random placement repeatable; the checks below ask only for properties
    // of the chosen field, not for particular coordinates.
    SeedRandom(w.Random, 42);
    LoadLevel(*game, 2);

    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const GameObject& o = w.ObjectTable[p];
        EXPECT_EQ(o.active, 1);
        EXPECT_TRUE(IsOpenFloor(w, o.row, o.col));
        // Row and column must agree with the world position, so a placement that moved only one of
        // the two would fail here.
        const Point at = FieldToWorld(o.row, o.col);
        EXPECT_EQ(o.x, at.x);
        EXPECT_EQ(o.y, at.y);
    }
}

// On this chessboard every field with an even sum of row and column is 0 and the others are 14.
// Field (10, 10) is floor, but (10, 11) beside it is 14, so no field is open. The load must still
// come to an end, with the players where the file puts them.
TEST_F(LoadLevelTest, DeathmatchOnMapWithoutOpenFloorKeepsStartRecords)
{
    LevelImage image = test::SmallLevel();
    for (int row = 0; row < MapSize; ++row)
        for (int col = 0; col < MapSize; ++col)
            image.tiles[FieldIndex(row, col)] = (row + col) % 2 == 0 ? 0 : 14;
    Put("level/level3.map", EncodeLevelFile(image));
    game->w.Deathmatch = 1;
    LoadLevel(*game, 3);

    EXPECT_EQ(game->w.ObjectTable[0].row, 10);
    EXPECT_EQ(game->w.ObjectTable[0].col, 10);
    EXPECT_EQ(game->w.ObjectTable[1].col, 11);
}

TEST_F(LoadLevelTest, LongerFileLoadsAndItsTailIsIgnored)
{
    std::vector<uint8_t> bytes = EncodeLevelFile(test::SmallLevel());
    // resize only appends, so the level at the front stays intact; the tile and the key checked
    // below come from that part.
    bytes.resize(LevelFileBytes + 5000, 0xEE);
    LoadLevel(*game, 15, Put("long.map", bytes));
    EXPECT_EQ(game->w.TileMap[FieldIndex(5, 20)], 13);
    EXPECT_EQ(game->w.ObjectTable[2].type, TypeKey);
}

// A load that must throw. An empty path lets the number choose the file, and inMessage is a part
// of the error text that has to appear.
struct FailureCase {
    const char* label;
    uint8_t number;
    std::string path;
    std::vector<uint8_t> bytes; // written to path unless empty
    const char* inMessage;
};

// The slot is made active because row and target are checked only for active objects; in a free
// slot the same values would load.
std::vector<uint8_t> WithObject(int slot, int32_t row, uint8_t target)
{
    LevelImage image = test::SmallLevel();
    image.objects[slot].active = 1;
    image.objects[slot].row = row;
    image.objects[slot].target = target;
    return EncodeLevelFile(image);
}

TEST_F(LoadLevelTest, FailedLoadLeavesEverythingUntouched)
{
    const FailureCase cases[] = {
        {"missing file", 15, "nirgends.map", {}, "nirgends.map"},
        {"short file", 15, "short.map", std::vector<uint8_t>(LevelFileBytes - 1, 0), "zu kurz"},
        {"no file for the number", 0, "", {}, "Ebene 0"},
        {"level file missing", 7, "", {}, "level/level7.map"},
        {"object off the map", 15, "off.map", WithObject(7, 101, NoTarget), "Objekt 7"},
        {"target no slot", 15, "target.map", WithObject(9, 3, 150), "Objekt 9"},
    };
    WorldState& w = game->w;
    // Recognisable values go in first, so that a load which cleared or replaced part of the world
    // before failing would show in the comparison.
    w.MessageLine[0].Set("vorher");
    w.TileMap[FieldIndex(1, 1)] = 7;
    w.ObjectTable[4].active = 1;
    w.GameState = StatePlaying;
    w.LevelNumber = 4;
    // The snapshot takes raw bytes, padding included. That works because it is later compared with
    // the same object in place, not with a copy.
    std::vector<uint8_t> before(sizeof w);
    std::memcpy(before.data(), &w, sizeof w);
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.bytes.empty())
            Put(c.path, c.bytes);
        try {
            LoadLevel(*game, c.number, c.path);
            // Reached only if LoadLevel returns normally. It records the failure without leaving
            // the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << e.what();
        }
        // All cases run on the same game and are measured against the one snapshot, so each
        // failure also has to leave the world fit for the next case.
        EXPECT_EQ(std::memcmp(before.data(), &w, sizeof w), 0);
        EXPECT_TRUE(platform.caption.empty());
        EXPECT_EQ(audio.musicOpens, 0);
        EXPECT_TRUE(audio.music.empty());
    }
}

// Row -7 and target 200 would be refused in an active object. Slot 50 is free, so the load accepts
// them and copies the row unchanged.
TEST_F(LoadLevelTest, FreeSlotsMayHoldAnything)
{
    LevelImage image = test::SmallLevel();
    image.objects[50].row = -7;
    image.objects[50].target = 200;
    LoadLevel(*game, 15, Put("free.map", EncodeLevelFile(image)));
    EXPECT_EQ(game->w.ObjectTable[50].row, -7);
}

} // namespace
} // namespace ek
