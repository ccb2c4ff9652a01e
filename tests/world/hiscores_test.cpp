// The hiscore table: insertion, the default table and the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "world/hiscores.h"
#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {
namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir()
    {
        char tmpl[] = "/tmp/ek_hiscore_XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir()
    {
        ::chmod(path.c_str(), 0755);
        fs::remove_all(path);
    }
    std::string File(const char* name) const { return (path / name).string(); }
};

WorldState WorldWithDefaults()
{
    WorldState w;
    ResetHiscores(w);
    return w;
}

TEST(Hiscores, DefaultTable)
{
    WorldState w = WorldWithDefaults();
    const int scores[] = {1133, 1030, 927, 824, 721, 618, 515, 412, 309, 206, 103};
    for (int i = 0; i < HiscoreEntries; ++i) {
        EXPECT_EQ(w.Hiscores[i].score, scores[i]);
        EXPECT_GE(w.Hiscores[i].level, 1);
        EXPECT_LE(w.Hiscores[i].level, 25);
    }
    EXPECT_EQ(w.Hiscores[0].name.View(), "Sir Aldric");
    EXPECT_EQ(w.Hiscores[5].name.View(), "Tarn");
    EXPECT_EQ(w.Hiscores[10].name.View(), "Grimwalde");
}

TEST(Hiscores, Insertion)
{
    struct Case {
        uint16_t score;
        int at;
    }; // at -1: not entered
    const Case cases[] = {{206, -1}, {207, 9}, {2000, 0}, {0, -1}, {1133, 1}};
    for (const Case& c : cases) {
        WorldState w = WorldWithDefaults();
        const HiscoreEntry oldNine = w.Hiscores[9];
        w.Players[0].score = c.score;
        w.Players[0].name.Set("Held");
        w.LevelNumber = 7;
        InsertHiscore(w, 0);
        if (c.at < 0) {
            EXPECT_EQ(w.Hiscores[9].score, 206) << c.score;
            continue;
        }
        EXPECT_EQ(w.Hiscores[c.at].score, c.score);
        EXPECT_EQ(w.Hiscores[c.at].name.View(), "Held");
        EXPECT_EQ(w.Hiscores[c.at].level, 7);
        EXPECT_EQ(w.Hiscores[10].score, oldNine.score) << "the old entry 9 moves to the spill slot";
    }
}

TEST(Hiscores, EqualScoresKeepPlayerOneAbove)
{
    WorldState w = WorldWithDefaults();
    w.Players[0].score = 900;
    w.Players[0].name.Set("Eins");
    w.Players[1].score = 900;
    w.Players[1].name.Set("Zwei");
    InsertHiscore(w, 0);
    InsertHiscore(w, 1);
    EXPECT_EQ(w.Hiscores[3].name.View(), "Eins");
    EXPECT_EQ(w.Hiscores[4].name.View(), "Zwei");
}

TEST(Hiscores, FileRoundTripsNamesAndTable)
{
    TempDir dir;
    WorldState w = WorldWithDefaults();
    w.Players[0].name.Set("F\xFCnfzehnZeichen"); // 15 characters, one of them an umlaut
    w.Players[1].name.Set("");
    WriteHiscores(w, dir.File("hiscore.ek"));
    EXPECT_EQ(fs::file_size(dir.File("hiscore.ek")), 252u);

    WorldState r;
    EXPECT_EQ(ReadHiscores(r, dir.File("hiscore.ek")).result, HiscoreReadResult::Read);
    EXPECT_EQ(r.Players[0].name.View(), w.Players[0].name.View());
    EXPECT_EQ(r.Players[1].name.Length(), 0);
    for (int i = 0; i < HiscoreEntries; ++i) {
        EXPECT_EQ(r.Hiscores[i].score, w.Hiscores[i].score);
        EXPECT_EQ(r.Hiscores[i].level, w.Hiscores[i].level);
        EXPECT_EQ(r.Hiscores[i].name.View(), w.Hiscores[i].name.View());
    }
}

TEST(Hiscores, MissingFileStartsWithTheDefaults)
{
    TempDir dir;
    WorldState w;
    w.Players[0].name.Set("Alt");
    EXPECT_EQ(ReadHiscores(w, dir.File("hiscore.ek")).result, HiscoreReadResult::MissingFile);
    EXPECT_EQ(w.Hiscores[0].score, 1133);
    EXPECT_EQ(w.Players[0].name.View(), "Alt");
}

// A short file keeps every entry it holds whole and fills the rest from the defaults, best first; the
// names are taken only from a whole file.
TEST(Hiscores, ShortFileKeepsItsWholeEntries)
{
    struct Case {
        size_t bytes;
        int whole;
    };
    const Case cases[] = {{0, 0}, {31, 0}, {32, 0}, {51, 0}, {52, 1}, {111, 3}, {251, 10}};
    std::vector<uint8_t> full(HiscoreFileBytes, 0);
    full[0] = 3;
    full[1] = 'N';
    full[2] = 'e';
    full[3] = 'u';
    for (int i = 0; i < HiscoreEntries; ++i) {
        uint8_t* e = full.data() + 32 + i * 20;
        e[0] = 2;
        e[1] = 'E';
        e[2] = uint8_t('a' + i);
        const uint16_t score = uint16_t(50000 - i);
        e[16] = uint8_t(score);
        e[17] = uint8_t(score >> 8);
        e[18] = 9;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        WorldState w;
        w.Players[0].name.Set("Alt");
        const HiscoreRead read = DecodeHiscores(w, std::vector<uint8_t>(full.begin(), full.begin() + long(c.bytes)));
        EXPECT_EQ(read.result, HiscoreReadResult::ShortFile);
        EXPECT_EQ(read.wholeEntries, c.whole);
        for (int i = 0; i < c.whole; ++i) {
            EXPECT_EQ(w.Hiscores[i].score, 50000 - i);
            EXPECT_EQ(w.Hiscores[i].name.View(), std::string("E") + char('a' + i));
        }
        // The places the file no longer holds come from the default table.
        for (int i = c.whole; i < HiscoreEntries; ++i)
            EXPECT_EQ(w.Hiscores[i].score, 1133 - 103 * i);
        EXPECT_EQ(w.Players[0].name.View(), "Alt");
    }
    WorldState w;
    EXPECT_EQ(DecodeHiscores(w, full).result, HiscoreReadResult::Read);
    EXPECT_EQ(w.Players[0].name.View(), "Neu");
}

// An entry no game writes takes the default entry of its place: a name too long for a name, or more
// points than the entry above; the table comes out best first. A long file is told apart.
TEST(Hiscores, DamagedEntriesComeFromTheDefaults)
{
    std::vector<uint8_t> b(HiscoreFileBytes, 0);
    for (int i = 0; i < HiscoreEntries; ++i)
        b[32 + i * 20 + 16] = uint8_t(100 - i); // 100 points down to 90
    b[32 + 2 * 20] = 16;                        // entry 2: a name of 16 characters
    b[32 + 5 * 20 + 17] = 1;                    // entry 5: 351 points below 98
    WorldState w;
    const HiscoreRead read = DecodeHiscores(w, b);
    EXPECT_EQ(read.damagedEntries, 2);
    EXPECT_FALSE(read.longFile);
    const int scores[HiscoreEntries] = {927, 618, 100, 99, 97, 96, 94, 93, 92, 91, 90};
    for (int i = 0; i < HiscoreEntries; ++i) {
        EXPECT_EQ(w.Hiscores[i].score, scores[i]) << i;
        EXPECT_LE(w.Hiscores[i].name.bytes[0], NameCapacity) << i;
    }
    b.push_back(0);
    EXPECT_TRUE(DecodeHiscores(w, b).longFile);
}

// A short file whose entries rank below the defaults keeps them too, in the order of the scores.
TEST(Hiscores, ShortFileTableStaysBestFirst)
{
    std::vector<uint8_t> b(32 + 2 * 20, 0);
    b[32 + 16] = 200; // entry 0: 200 points, entry 1: 0 points
    WorldState w;
    DecodeHiscores(w, b);
    const int scores[HiscoreEntries] = {927, 824, 721, 618, 515, 412, 309, 206, 200, 103, 0};
    for (int i = 0; i < HiscoreEntries; ++i)
        EXPECT_EQ(w.Hiscores[i].score, scores[i]) << i;
}

TEST(Hiscores, UnwritableDirectoryFailsAndKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes anywhere";
    TempDir dir;
    WorldState w = WorldWithDefaults();
    WriteHiscores(w, dir.File("hiscore.ek"));
    ::chmod(dir.path.c_str(), 0555);
    w.Hiscores[0].score = 1;
    EXPECT_THROW(WriteHiscores(w, dir.File("hiscore.ek")), IoError);
    WorldState r;
    ReadHiscores(r, dir.File("hiscore.ek"));
    EXPECT_EQ(r.Hiscores[0].score, 1133);
}

TEST(Hiscores, WriteIntoAMissingDirectoryThrows)
{
    WorldState w = WorldWithDefaults();
    EXPECT_THROW(WriteHiscores(w, "/nonexistent-dir/hiscore.ek"), IoError);
}

} // namespace
} // namespace ek
