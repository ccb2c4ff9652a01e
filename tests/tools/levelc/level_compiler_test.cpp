// The level compiler: the shipped sources compile to the game's files and survive a round trip, any
// level file comes back from its decompiled source byte for byte, and mistakes are named by file:line.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>

#include "level_check.h"
#include "level_source.h"
#include "object_kinds.h"
#include "support/level_fixture.h"
#include "world/dungeon_generator.h"
#include "world/cp1252.h"
#include "world/field.h"
#include "world/tiles.h"

namespace ek {
namespace {

// Binary mode keeps each byte as it is, which ReadBytes relies on for the game's files. A path
// that cannot be opened gives an empty string and no error, so a missing file shows up later, as a
// compile error or a byte mismatch.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path)
{
    const std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

// Goes the whole way from source text to file bytes, so two sources can be compared by what they
// compile to. A mistake in the source leaves as levelc::SourceError, with name in front of the
// line number.
std::vector<uint8_t> CompileToBytes(const std::string& source, const std::string& name)
{
    return EncodeLevelFile(levelc::CompileLevelSource(source, name));
}

struct ShippedLevel {
    std::string source;
    std::string game;
};

// Pairs each source with its game file. Source numbers are padded to two digits and game numbers
// are not: n = 1 gives level01.lvl and level/level1.map.
std::vector<ShippedLevel> ShippedLevels()
{
    std::vector<ShippedLevel> levels;
    char name[32];
    for (int n = 1; n <= LevelCount; ++n) {
        std::snprintf(name, sizeof name, "level%02d.lvl", n);
        levels.push_back({name, "level/level" + std::to_string(n) + ".map"});
    }
    levels.push_back({"rivaver.lvl", "Rivaver.map"});
    return levels;
}

TEST(LevelCompiler, ShippedLevelsRoundTripMatchTheGameFilesAndCanBeFinished)
{
    std::vector<std::string> names;
    for (const ShippedLevel& level : ShippedLevels()) {
        SCOPED_TRACE(level.source);
        const std::filesystem::path path = std::filesystem::path(EK_SOURCE_DIR) / "levels" / level.source;
        const std::vector<uint8_t> bytes = CompileToBytes(ReadText(path), level.source);
        // ASSERT leaves the whole test, so a wrong size here also ends the check of the levels
        // after it.
        ASSERT_EQ(bytes.size(), size_t(LevelFileBytes));
        const LevelImage image = DecodeLevelFile(bytes, level.source);
        const std::string again = levelc::DecompileLevel(image);
        EXPECT_EQ(CompileToBytes(again, "again.lvl"), bytes);
        EXPECT_EQ(ReadBytes(std::filesystem::path(EK_GAME_DIR) / level.game), bytes);
        EXPECT_EQ(levelc::CheckLevel(image), "");

        names.push_back(image.info.name.Str());
        EXPECT_FALSE(image.info.name.Empty());
        for (const LevelText& line : image.info.briefing)
            EXPECT_FALSE(line.Empty());
    }
    // std::unique finds equal names only when they are neighbours, hence the sort. It returns
    // end() when it had nothing to drop.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "two levels share a name";
}

// A level file holding every tile value, odd records and texts with quotes, controls and umlauts.
LevelImage StrangeLevel()
{
    LevelImage image = test::SmallLevel();
    // 7 and 256 share no factor, so any 256 fields in a row hold each byte value once.
    for (int i = 0; i < MapFields; ++i)
        image.tiles[i] = uint8_t(i * 7 % 256);
    // Has to follow the fill, which would leave 525 * 7 % 256 = 91 on this field.
    image.tiles[FieldIndex(5, 20)] = TileStairs;
    image.objects[1].pad2[1] = 0x42;     // a start record with padding noise
    image.objects[5] = image.objects[2]; // a second key after two free slots
    image.objects[7].active = 0;         // a free slot that is not all zero
    image.objects[7].row = -40;
    image.objects[7].health = 77;
    image.objects[9].active = 1; // a creature of type 7
    image.objects[9].type = 7;
    image.objects[9].frame = 200;
    image.objects[9].row = 100;
    image.objects[9].col = 100;
    image.info.name.Set(Utf8ToCp1252("Quote \" back\\slash Öl € ß"));
    image.info.briefing[2].Set(std::string("tab\there\x81\x1F", 12));
    // 70 characters is the longest text allowed; MistakesNameFileAndLine has 71 refused.
    image.info.footer.Set(std::string(70, 'x'));
    return image;
}

TEST(LevelCompiler, DecompiledSourceGivesBackEveryByte)
{
    const LevelImage image = StrangeLevel();
    const std::vector<uint8_t> bytes = EncodeLevelFile(image);
    const std::string source = levelc::DecompileLevel(image);
    EXPECT_EQ(CompileToBytes(source, "strange.lvl"), bytes);
    // Equal bytes alone would not show that the source is readable. These two lines check that the
    // key is written as an object line and that the text is turned back from Windows-1252 into
    // UTF-8.
    EXPECT_NE(source.find("key row 12 col 12"), std::string::npos);
    EXPECT_NE(source.find("Öl €"), std::string::npos);
}

// The small level as source, with one line replaced or added by each case.
std::string SmallSource() { return levelc::DecompileLevel(test::SmallLevel()); }

// Gives the number, counted from 1, of the first line that begins with start, or -1 if there is
// none. rfind with position 0 tests the line's beginning only, so a match further in does not
// count.
int LineOf(const std::string& text, const std::string& start)
{
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (line.rfind(start, 0) == 0)
            return n;
    return -1;
}

// Replaces the first line that begins with start and keeps its newline, so later line numbers stay
// the same. The search needs a newline before start: it cannot find the very first line, and start
// has to occur, because npos + 1 is 0 and would select that first line.
std::string ReplaceLine(std::string text, const std::string& start, const std::string& with)
{
    const size_t at = text.find("\n" + start) + 1;
    const size_t end = text.find('\n', at);
    return text.replace(at, end - at, with);
}

TEST(LevelCompiler, MistakesNameFileAndLine)
{
    const std::string base = SmallSource();
    const int mapLine = LineOf(base, "map");
    // ReplaceLine takes the first row made of '-' alone. The cases expect the error at mapLine +
    // 1, so this has to be the top row, right under "map".
    const std::string row3 = std::string(MapSize, '-');
    // The key is the last line of the base source, so an appended object stands at the key's line
    // + 1. Lengths count characters, not UTF-8 bytes: 69 letters and two umlauts are 71 characters
    // in 73 bytes. Something missing from the whole level has no line of its own, so those cases
    // expect the map's line or an object's line.
    const struct {
        const char* label;
        std::string source;
        int line;
        const char* inMessage;
    } cases[] = {
        {"text too long", ReplaceLine(base, "brief", "brief \"" + std::string(71, 'a') + "\""), LineOf(base, "brief"),
         "höchstens 70"},
        {"umlauts count once", ReplaceLine(base, "brief", "brief \"" + std::string(69, 'a') + "ää\""),
         LineOf(base, "brief"), "71 Zeichen"},
        {"no Windows-1252 form", ReplaceLine(base, "footer", "footer \"Pfeil →\""), LineOf(base, "footer"),
         "Windows-1252"},
        {"unknown map character", ReplaceLine(base, row3, "Q" + row3.substr(1)), mapLine + 1, "'Q'"},
        {"short map row", ReplaceLine(base, row3, row3.substr(1)), mapLine + 1, "100 Zeichen"},
        {"unknown object", base + "dragon row 3 col 3\n", LineOf(base, "key") + 1, "dragon"},
        {"position off the map", base + "orc row 101 col 3 facing 0 health 80 strength 6\n", LineOf(base, "key") + 1,
         "außerhalb der Karte"},
        {"facing out of range", base + "orc row 3 col 3 facing 8 health 80 strength 6\n", LineOf(base, "key") + 1,
         "facing"},
        {"missing property", base + "shaman row 3 col 3 health 40 strength 3\n", LineOf(base, "key") + 1, "facing"},
        {"legend bound twice", ReplaceLine(base, "legend u", "legend # 20"), LineOf(base, "legend u"), "doppelt"},
        {"missing key", ReplaceLine(base, "key", "healing10 row 12 col 12"), LineOf(base, "key"),
         "fehlt der Schlüssel"},
        {"missing stairs", ReplaceLine(base, "legend S", "legend S 0"), mapLine, "keine Treppe"},
        {"missing player", ReplaceLine(base, "player2", "# gone"), LineOf(base, "key"), "player2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            levelc::CompileLevelSource(c.source, "levels/test.lvl");
            // Reached only when the compiler accepted the faulty source.
            ADD_FAILURE() << "compiled";
        } catch (const levelc::SourceError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("levels/test.lvl:" + std::to_string(c.line) + ": ", 0), 0u) << text;
            EXPECT_NE(text.find(c.inMessage), std::string::npos) << text;
        }
    }
}

// A creature written without health and strength is the creature the random dungeons make of its type.
TEST(LevelCompiler, CreatureWithoutHealthAndStrengthIsTheGeneratedOne)
{
    auto w = std::make_unique<WorldState>();
    // active == 0 means that no creature of the type has been seen yet. Several seeds are needed
    // because one dungeon need not hold every type.
    GameObject firstMade[LastCreatureType + 1] = {};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        GenerateDungeon(*w, 5, 0, seed, 800);
        for (const GameObject& o : w->ObjectTable)
            if (o.active == 1 && IsCreatureType(o.type) && firstMade[o.type].active == 0)
                firstMade[o.type] = o;
    }
    const std::string source = SmallSource();
    for (int type = TypeHero; type <= TypeLavaDemon; ++type) {
        const std::string name(levelc::CreatureName(uint8_t(type)));
        SCOPED_TRACE(name);
        const GameObject& made = firstMade[type];
        // Without this stop, a type that was never generated would be compared with an all-zero
        // record.
        ASSERT_EQ(made.active, 1) << "the generator made none";
        const LevelImage image = levelc::CompileLevelSource(source + name + " row 3 col 3 facing 0\n", "test.lvl");
        const GameObject& o = image.objects[FirstFreeSlot + 1]; // after the small level's key
        EXPECT_EQ(o.type, type);
        EXPECT_EQ(o.health, made.health);
        EXPECT_EQ(o.strength, made.strength);
    }
}

} // namespace
} // namespace ek
