// The .ekrep file without the game: the stream bytes built by hand against what the reader makes of
// them, the writer's runs counted in place, and every refusal and early end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "replay/replay_header.h"
#include "replay/replay_reader.h"
#include "replay/replay_writer.h"
#include "world/io_error.h"

namespace ek {
namespace {
namespace fs = std::filesystem;

// A small world that the reader accepts: object 0 is active at row 50, column 50, and both objects
// have no target. The refusal test spoils one field of it at a time, so the rest must stay valid.
std::unique_ptr<WorldState> SmallWorld()
{
    auto w = std::make_unique<WorldState>();
    w->GameState = StatePlaying;
    w->LevelNumber = 3;
    w->Players[0].name.Set("Anna");
    w->ObjectTable[0].active = 1;
    w->ObjectTable[0].row = 50;
    w->ObjectTable[0].col = 50;
    w->ObjectTable[0].target = NoTarget;
    w->ObjectTable[1].target = NoTarget;
    return w;
}

std::vector<uint8_t> HeaderBytes(const WorldState& w, const ReplayHeader& h = {})
{
    std::vector<uint8_t> out;
    EncodeReplayHeader(h, w, out);
    return out;
}

std::vector<uint8_t> ReadBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ReplayStream, ReadsHandBuiltInputsTickByTick)
{
    const auto w = SmallWorld();
    // Set before the header is encoded, so that the zero expected after reading shows the score
    // was left out.
    w->Hiscores[0].score = 999;
    std::vector<uint8_t> b = HeaderBytes(*w, DescribeReplayStart(*w, "1.0", 1766097000, 320, 200));
    // A key record sets the bits for all following ticks until the next one, and a tick record
    // repeats them for its count. Events come before the tick they belong to, while an answer
    // follows the run whose last tick asked for it. Numbers are stored with the lowest byte first:
    // 0x00, 0x20 is 0x2000, which is bit 13.
    const uint8_t stream[] = {TagKeys,    0x05,     0x00,
                              TagTicks,   3, // ticks 0-2: bits 0 and 2
                              TagKeyDown, 37,       TagCharacter,
                              'h',        0,        0,
                              0, // before tick 3
                              TagTicks,   1,        TagAnswer,
                              1, // tick 3 asks and is answered yes
                              TagKeys,    0x00,     0x20,
                              TagTicks,   96, // ticks 4-99: bit 13
                              TagDigest,  1,        2,
                              3,          4,        5,
                              6,          7,        8,
                              TagClick,   TagTicks, 2,
                              TagEnd};
    b.insert(b.end(), std::begin(stream), std::end(stream));

    ReplayFile r;
    std::string error;
    ASSERT_TRUE(ReadReplay(b, r, error)) << error;
    EXPECT_EQ(r.ending, ReplayEnding::Complete);
    EXPECT_EQ(r.header.levelNumber, 3);
    EXPECT_EQ(r.header.players[0].name, "Anna");
    EXPECT_EQ(r.header.paintWidth, 320);
    EXPECT_EQ(r.start->ObjectTable[0].row, 50);
    EXPECT_EQ(r.start->Hiscores[0].score, 0) << "this machine's table stays out of the file";
    // The four runs add up: 3 + 1 + 96 + 2 = 102.
    ASSERT_EQ(r.TickCount(), 102);
    EXPECT_EQ(r.ticks[2].keys, 0x0005);
    // No key record stands between ticks 2 and 3, so tick 3 inherits the bits.
    EXPECT_EQ(r.ticks[3].keys, 0x0005);
    EXPECT_EQ(r.ticks[4].keys, 0x2000);
    ASSERT_EQ(r.events.size(), 3u);
    // Events lie in one list and each tick holds the index of its first. Tick 3 owns indices 0 and
    // 1, and the click at index 2 belongs to tick 100, the first one after the 96-tick run.
    EXPECT_EQ(r.ticks[3].firstEvent, 0u);
    EXPECT_EQ(r.EventsEnd(3), 2u);
    EXPECT_EQ(r.events[1].value, uint32_t('h'));
    EXPECT_EQ(r.ticks[100].firstEvent, 2u);
    EXPECT_EQ(r.events[2].kind, ReplayEventKind::Click);
    EXPECT_EQ(r.ticks[3].answersBefore, 0u);
    // The answer given in tick 3 counts as earlier only from tick 4 on.
    EXPECT_EQ(r.ticks[4].answersBefore, 1u);
    ASSERT_EQ(r.digests.size(), 1u);
    EXPECT_EQ(r.digests[0].ticks, 100);
    EXPECT_EQ(r.digests[0].digest, 0x0807060504030201u);
}

TEST(ReplayWriter, CountsUnchangedTicksInPlaceAndEveryTickIsInTheFileAtOnce)
{
    const fs::path path = fs::path(testing::TempDir()) / "writer.ekrep";
    // A file left by an earlier run would make Open throw.
    fs::remove(path);
    const auto w = SmallWorld();
    ReplayWriter writer;
    writer.Open(path.string(), DescribeReplayStart(*w, "1.0", 0, 640, 480), *w);
    const size_t headerSize = fs::file_size(path);
    for (int t = 0; t < 600; ++t) {
        // The keys change after 300 ticks, and the character is written after tick 299, so it must
        // turn up as the first event of tick 300.
        writer.Tick(t < 300 ? 0 : 0x0004);
        if (t == 299)
            writer.Event({ReplayEventKind::Character, 'x'});
    }
    // What a killed game leaves: no end mark, every tick readable.
    ReplayFile cut;
    std::string error;
    ASSERT_TRUE(ReadReplay(ReadBytes(path), cut, error)) << error;
    EXPECT_EQ(cut.TickCount(), 600);
    EXPECT_EQ(cut.ending, ReplayEnding::Cut);
    EXPECT_NE(cut.endingText.find("Tick 600"), std::string::npos) << cut.endingText;
    EXPECT_EQ(cut.ticks[300].keys, 4);
    EXPECT_EQ(cut.ticks[300].firstEvent, 0u);
    // A run's count is one byte, so 300 equal ticks need at least two records of two bytes. The
    // limit leaves room for these, the key change and the character, but not for a record per
    // tick.
    EXPECT_LT(fs::file_size(path) - headerSize, 40u) << "600 ticks in a few runs";

    writer.Finish();
    ReplayFile done;
    ASSERT_TRUE(ReadReplay(ReadBytes(path), done, error)) << error;
    EXPECT_EQ(done.ending, ReplayEnding::Complete);
    EXPECT_TRUE(done.endingText.empty());
    EXPECT_EQ(done.TickCount(), 600);
    EXPECT_THROW(writer.Open(path.string(), {}, *w), IoError) << "never over an existing replay";
}

TEST(ReplayStream, EndsEarlyAtACutOrDamagedRecordWithTheLastGoodTick)
{
    const auto w = SmallWorld();
    const std::vector<uint8_t> header = HeaderBytes(*w);
    // A stream to put behind a good header, with the ending, the tick count and a part of the
    // message that the reader must give for it.
    struct Case {
        std::vector<uint8_t> stream;
        ReplayEnding ending;
        int32_t ticks;
        const char* text;
    };
    // Each stream starts with five good ticks, then breaks: a key record one byte short, a tick
    // record without its count, an unknown tag, a run of zero ticks, key bit 15 set, an answer
    // that is neither 0 nor 1, two digests with no tick between them, and the character 0x200000,
    // which lies above the Unicode limit of 0x10FFFF.
    const Case cases[] = {
        {{TagTicks, 5, TagKeys, 0x01}, ReplayEnding::Cut, 5, "nach Tick 5"},
        {{TagTicks, 5, TagKeyDown, 40, TagTicks}, ReplayEnding::Cut, 5, "nach Tick 5"},
        {{TagTicks, 5, 0x77, TagTicks, 5}, ReplayEnding::Damaged, 5, "Tick 5"},
        {{TagTicks, 5, TagTicks, 0}, ReplayEnding::Damaged, 5, "beschädigt"},
        {{TagTicks, 5, TagKeys, 0x00, 0x80, TagTicks, 1}, ReplayEnding::Damaged, 5, "beschädigt"},
        {{TagTicks, 5, TagAnswer, 2}, ReplayEnding::Damaged, 5, "beschädigt"},
        {{TagTicks, 5, TagDigest, 0, 0, 0, 0, 0, 0, 0, 0, TagDigest, 0, 0, 0, 0, 0, 0, 0, 0},
         ReplayEnding::Damaged,
         5,
         "beschädigt"},
        {{TagTicks, 5, TagCharacter, 0, 0, 0x20, 0}, ReplayEnding::Damaged, 5, "beschädigt"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = header;
        b.insert(b.end(), c.stream.begin(), c.stream.end());
        ReplayFile r;
        std::string error;
        // Reading succeeds even for a damaged stream, because the header is good and the ticks
        // before the damage can be played. Only the ending tells the difference.
        ASSERT_TRUE(ReadReplay(b, r, error)) << error;
        EXPECT_EQ(r.ending, c.ending) << c.text;
        EXPECT_EQ(r.TickCount(), c.ticks) << c.text;
        EXPECT_NE(r.endingText.find(c.text), std::string::npos) << r.endingText;
        EXPECT_TRUE(r.events.empty()) << "the events of a tick never played are dropped";
    }
}

TEST(ReplayHeader, RefusesWhatItCannotPlayAndNamesBothVersions)
{
    const auto w = SmallWorld();
    const std::vector<uint8_t> good = HeaderBytes(*w);
    // Copies the good header and changes a single byte, so a refusal can only come from that byte.
    auto with = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> b = good;
        b[at] = value;
        return b;
    };
    auto badWorld = SmallWorld();
    badWorld->GameState = 77;
    auto offMap = SmallWorld();
    offMap->ObjectTable[0].row = 200;
    const std::string sim = std::to_string(SimulationVersion);
    struct Case {
        std::vector<uint8_t> bytes;
        std::vector<std::string> said;
    };
    // The file mark starts at byte 0, the format number at byte 8 and the simulation version at
    // byte 10. Only the lowest version byte is raised, so the expected text holds while the raised
    // version fits in one byte.
    const Case cases[] = {
        {{}, {"keine Emberkeep-Wiederholung"}},
        {with(0, 'X'), {"keine Emberkeep-Wiederholung"}},
        {with(8, 9), {"Dateiformat 9", "Format 1"}},
        {with(10, uint8_t(SimulationVersion + 1)),
         {"Simulationsversion " + std::to_string(SimulationVersion + 1), "Simulationsversion " + sim}},
        {std::vector<uint8_t>(good.begin(), good.begin() + 30), {"zu kurz"}},
        {HeaderBytes(*badWorld), {"Spielzustand"}},
        {HeaderBytes(*offMap), {}},
    };
    for (const Case& c : cases) {
        ReplayFile r;
        std::string error;
        EXPECT_FALSE(ReadReplay(c.bytes, r, error));
        // The world with an object off the map lists no expected words, so this is the check that
        // its refusal gives a reason.
        EXPECT_FALSE(error.empty());
        for (const std::string& s : c.said)
            EXPECT_NE(error.find(s), std::string::npos) << error;
    }
}

} // namespace
} // namespace ek
