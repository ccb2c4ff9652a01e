// The byte positions of the level, save and hiscore files, checked against files built by hand, so that a
// reader and writer that agree with each other but not with the files out there cannot pass.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "world/hiscores.h"
#include "world/io_error.h"
#include "world/level_file.h"
#include "world/safe_file.h"
#include "world/save_file.h"

namespace ek {
namespace {

namespace fs = std::filesystem;

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

void Put32(std::vector<uint8_t>& b, size_t at, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        b[at + size_t(k)] = uint8_t(uint32_t(v) >> (8 * k));
}

void PutText(std::vector<uint8_t>& b, size_t at, const std::string& text)
{
    b[at] = uint8_t(text.size());
    std::memcpy(b.data() + at + 1, text.data(), text.size());
}

struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        char pattern[] = "/tmp/ek_layout_XXXXXX";
        path = mkdtemp(pattern);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    std::string File(const char* name) const { return (path / name).string(); }
};

TEST(FileLayout, LevelFile)
{
    std::vector<uint8_t> b(LevelFileBytes, 0);
    b[5 * 101 + 20] = 13; // stairs at (5, 20)
    const size_t slot3 = 10201 + 3 * 52;
    b[slot3 + 12] = 1;
    Put32(b, slot3 + 4, -1234);
    Put32(b, slot3 + 24, 80);
    b[slot3 + 28] = 6;
    Put32(b, slot3 + 32, 7);
    Put32(b, slot3 + 36, 100);
    b[slot3 + 48] = 86;
    b[slot3 + 49] = TypeOrc;
    b[slot3 + 51] = 255;
    PutText(b, 15453, "Die Gruft");
    PutText(b, 15453 + 71 * 5, "Zeile 5");
    PutText(b, 15453 + 426, "Ende");

    const LevelImage image = DecodeLevelFile(b, "hand.map");
    EXPECT_EQ(image.tiles[5 * 101 + 20], 13);
    const GameObject& o = image.objects[3];
    EXPECT_EQ(o.active, 1);
    EXPECT_EQ(o.x, -1234);
    EXPECT_EQ(o.health, 80);
    EXPECT_EQ(o.strength, 6);
    EXPECT_EQ(o.row, 7);
    EXPECT_EQ(o.col, 100);
    EXPECT_EQ(o.frame, 86);
    EXPECT_EQ(o.type, TypeOrc);
    EXPECT_EQ(o.target, NoTarget);
    EXPECT_EQ(image.info.name.View(), "Die Gruft");
    EXPECT_EQ(image.info.briefing[4].View(), "Zeile 5");
    EXPECT_EQ(image.info.footer.View(), "Ende");
    EXPECT_EQ(EncodeLevelFile(image), b);
}

TEST(FileLayout, SaveFile)
{
    std::vector<uint8_t> b(SaveFileBytes, 0);
    b[0] = 1;                // Deathmatch
    b[1] = 9;                // LevelNumber
    b[2] = 55;               // player 1's mana
    b[28 + 3] = 4;           // player 2's spell
    Put16(b, 28 + 4, 54321); // player 2's score
    PutText(b, 28 + 9, "Zweite");
    b[54] = 13;                   // FrameCounter
    b[55 + 100 * 101 + 100] = 11; // the last field
    const size_t slot1 = 10256 + 52;
    b[slot1 + 12] = 1;
    Put32(b, slot1 + 24, 42);

    auto w = std::make_unique<WorldState>();
    ApplySaveGame(*w, b, "hand.sav");
    EXPECT_EQ(w->Deathmatch, 1);
    EXPECT_EQ(w->LevelNumber, 9);
    EXPECT_EQ(w->Players[0].mana, 55);
    EXPECT_EQ(w->Players[1].spell, 4);
    EXPECT_EQ(w->Players[1].score, 54321);
    EXPECT_EQ(w->Players[1].name.View(), "Zweite");
    EXPECT_EQ(w->FrameCounter, 13);
    EXPECT_EQ(w->TileMap[MapFields - 1], 11);
    EXPECT_EQ(w->ObjectTable[1].active, 1);
    EXPECT_EQ(w->ObjectTable[1].health, 42);
    EXPECT_EQ(EncodeSaveGame(*w), b);
}

TEST(FileLayout, HiscoreFile)
{
    std::vector<uint8_t> b(HiscoreFileBytes, 0);
    PutText(b, 0, "Erster");
    PutText(b, 16, "Zweiter");
    for (int i = 0; i < HiscoreEntries; ++i) {
        const size_t e = 32 + size_t(i) * 20;
        PutText(b, e, "Platz " + std::to_string(i));
        Put16(b, e + 16, uint16_t(60000 - 1000 * i));
        b[e + 18] = uint8_t(i + 1);
        b[e + 19] = 0xA0; // the padding byte is kept as it is
    }
    ScratchFolder dir;
    WriteFileSafely(dir.File("hiscore.ek"), b);

    auto w = std::make_unique<WorldState>();
    ASSERT_EQ(ReadHiscores(*w, dir.File("hiscore.ek")).result, HiscoreReadResult::Read);
    EXPECT_EQ(w->Players[0].name.View(), "Erster");
    EXPECT_EQ(w->Players[1].name.View(), "Zweiter");
    EXPECT_EQ(w->Hiscores[0].score, 60000);
    EXPECT_EQ(w->Hiscores[10].name.View(), "Platz 10");
    EXPECT_EQ(w->Hiscores[10].score, 50000);
    EXPECT_EQ(w->Hiscores[10].level, 11);

    WriteHiscores(*w, dir.File("again.ek"));
    EXPECT_EQ(ReadFilePrefix(dir.File("again.ek"), 1000), b);
}

// A named pipe or a folder chosen as a level, save game or hiscore file is refused at once; waiting at
// the open for a writer that never comes would hang the game.
TEST(FileLayout, OnlyPlainFilesAreRead)
{
    ScratchFolder dir;
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    fs::create_directory(dir.path / "folder");
    for (const char* name : {"pipe", "folder", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ReadFilePrefix(dir.File(name), LevelFileBytes), IoError);
        EXPECT_FALSE(FileExists(dir.File(name)));
    }
    ASSERT_EQ(::mkfifo(dir.File("pipe.tmp").c_str(), 0600), 0);
    EXPECT_THROW(WriteFileSafely(dir.File("pipe"), {1, 2, 3}), IoError);
}

} // namespace
} // namespace ek
