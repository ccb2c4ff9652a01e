// Replays recorded from the game's own runs and played back through it: every tick's world must come
// out the same; a killed recording, a flipped byte and the kept recordings of earlier versions are
// told apart clearly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "golden/replays.h"
#include "hex_text.h"
#include "world/world_digest.h"
#include "replay/replay_reader.h"
#include "replay_fixture.h"
#include "shell/input/input.h"
#include "shell/replay/replay_playback.h"
#include "shell/screens/timer_tick.h"

namespace ek {
namespace {
namespace fs = std::filesystem;

// Counts the equal digests from the start and reports the first difference as a tick number from
// 1: if five agree, the message names tick 6. The closing size check also catches a playback that
// runs on past the recording.
void ExpectSameTicks(const std::vector<uint64_t>& recorded, const PlayedBack& played, const std::string& what)
{
    EXPECT_FALSE(played.outcome.diverged) << what << ": " << played.outcome.text;
    size_t first = 0;
    while (first < recorded.size() && first < played.digests.size() && recorded[first] == played.digests[first])
        ++first;
    EXPECT_EQ(first, recorded.size()) << what << ": the played world differs first after tick " << first + 1 << " of "
                                      << recorded.size() << " (played " << played.digests.size() << ")";
    EXPECT_EQ(played.digests.size(), recorded.size()) << what;
}

class GoldenAsReplay : public testing::TestWithParam<Replay> {};

TEST_P(GoldenAsReplay, PlaysBackWithTheWorldOfEveryRecordedTick)
{
    const Replay& r = GetParam();
    const fs::path golden = EK_GOLDEN_DIR;
    const fs::path folder = FreshRunFolder(std::string("golden-") + r.name);
    // The digest file has one line per tick, so its line count says how long to run. The temporary
    // stream lives until the end of the whole expression, which keeps its buffer valid while the
    // lines are counted.
    const int32_t ticks = int32_t(std::count(
        std::istreambuf_iterator<char>(std::ifstream(golden / (std::string(r.name) + ".digests")).rdbuf()), {}, '\n'));
    const RecordedDigests recorded = RecordScript(folder, ReadText(golden / (std::string(r.name) + ".script")),
                                                  {r.seed, r.width, r.height}, ticks, folder / "run.ekrep");
    for (size_t i = 0; i < recorded.size(); ++i) {
        // The first recording has the plain name and later ones are numbered from 2, so index 1
        // reads run-2.ekrep.
        const fs::path file = i == 0 ? folder / "run.ekrep" : folder / ("run-" + std::to_string(i + 1) + ".ekrep");
        ExpectSameTicks(recorded[i], PlayBack(folder, file), file.filename().string());
    }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenAsReplay, testing::ValuesIn(Replays),
                         [](const testing::TestParamInfo<Replay>& info) { return std::string(info.param.name); });

// A script, the number of timer events to run it for, and how many replay files the run must leave
// behind.
struct Scenario {
    const char* name;
    int32_t ticks;
    size_t recordings;
    const char* script;
};

// The first number on a script line is the timer tick at which it acts. Other tests below take the
// first entry by its index, so a new scenario belongs after it.
const Scenario Scenarios[] = {
    {"deathmatch", 400, 1,
     "1 newgame players=deathmatch name1=Ansgar class1=krieger name2=Brida class2=kriegerin\n2 menu Neu1\n8 char "
     "space\n"
     "12 keydown up\n12 keydown r\n40 keyup up\n40 keydown left\n44 keyup left\n45 keydown up\n70 keyup up\n"
     "52 keyup r\n52 keydown g\n60 keyup g\n61 keydown r\n90 keyup r\n95 keydown ctrl\n95 keydown y\n130 keyup ctrl\n"
     "140 keyup y\n150 keydown a\n151 keyup a\n152 keydown alt\n153 keyup alt\n160 keydown q\n160 char q\n161 keyup q\n"
     "170 keydown a\n171 keyup a\n200 keydown down\n260 keyup down\n"},
    // The cheats come as typed characters; the level jump asks and is answered.
    {"cheats", 300, 1,
     "1 newgame players=1 name1=Wanderer class1=krieger\n2 menu Neu1\n8 char space\n12 keydown up\n40 keyup up\n"
     "50 char b\n51 char r\n52 char a\n53 char v\n60 char g\n61 char l\n62 char o\n63 char m\n"
     "80 answer yes\n80 char h\n81 char o\n82 char p\n83 char z\n84 char 0\n85 char 3\n95 char space\n"
     "100 keydown down\n130 keyup down\n140 keydown ctrl\n150 keyup ctrl\n"},
    // Loading a save begins a second replay, which starts from the loaded world.
    {"saveload", 400, 2,
     "1 newgame players=1 name1=Wanderer class1=krieger\n2 menu Neu1\n8 char space\n12 keydown up\n60 keyup up\n"
     "100 file s.sav\n100 menu Speichern1\n110 keydown left\n150 keyup left\n200 file s.sav\n200 menu Laden1\n"
     "210 keydown down\n260 keyup down\n270 keydown ctrl\n280 keyup ctrl\n"},
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes. It must
// stay in the namespace of Scenario.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class ScenarioReplay : public testing::TestWithParam<Scenario> {};

TEST_P(ScenarioReplay, PlaysBackEveryRecordingWithTheSameWorlds)
{
    const Scenario& s = GetParam();
    const fs::path folder = FreshRunFolder(s.name);
    const RecordedDigests recorded = RecordScript(folder, s.script, {7, 320, 200}, s.ticks, folder / "run.ekrep");
    // Without this check a run that recorded nothing would pass, as the loop would compare
    // nothing.
    ASSERT_EQ(recorded.size(), s.recordings);
    for (size_t i = 0; i < recorded.size(); ++i) {
        const fs::path file = i == 0 ? folder / "run.ekrep" : folder / ("run-" + std::to_string(i + 1) + ".ekrep");
        // A recording that broke off after a few ticks could still play back the same, so a
        // minimum length is asked for.
        EXPECT_GT(recorded[i].size(), 50u);
        ExpectSameTicks(recorded[i], PlayBack(folder, file), file.filename().string());
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ScenarioReplay, testing::ValuesIn(Scenarios),
                         [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

std::vector<uint8_t> Bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& b)
{
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // when the function returns.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

TEST(KilledRecording, PlaysUpToItsLastWrittenTickAndSaysSo)
{
    const fs::path folder = FreshRunFolder("killed");
    const fs::path kept = folder / "killed.ekrep";
    int32_t ticksThen = 0;
    // The file as it lies on disk while the game still plays is what a kill leaves.
    const RecordedDigests recorded = RecordScript(folder, Scenarios[0].script, {7, 320, 200}, 250, folder / "run.ekrep",
                                                  false, [&](HeadlessGame& h, int32_t tick) {
                                                      // The callback runs after every timer event, but the
                                                      // copy is made once, in the middle of the run and
                                                      // before the recording is ended.
                                                      if (tick != 233)
                                                          return;
                                                      fs::copy_file(folder / "run.ekrep", kept);
                                                      // Timer events and recorded ticks are counted apart,
                                                      // so the writer's own count is kept for the
                                                      // comparison, not 233.
                                                      ticksThen = h.game.recording.writer.Ticks();
                                                  });
    const PlayedBack played = PlayBack(folder, kept);
    // Stops the test before the range below could reach past the end of the recorded digests.
    ASSERT_GE(recorded[0].size(), played.digests.size());
    EXPECT_EQ(played.digests.size(), size_t(ticksThen));
    EXPECT_NE(played.outcome.text.find("bricht nach Tick " + std::to_string(played.digests.size())), std::string::npos)
        << played.outcome.text;
    // The run went on after the copy was made, so only the digests up to the cut can be compared.
    const std::vector<uint64_t> head(recorded[0].begin(), recorded[0].begin() + std::ptrdiff_t(played.digests.size()));
    ExpectSameTicks(head, played, "killed");
}

// Walks the input records to the first key change followed by a long run of ticks.
size_t KeysBeforeALongRun(const std::vector<uint8_t>& b, size_t inputsAt, int32_t& tickThere)
{
    // Offset 0 lies in the file header, so zero can stand for "no key change seen yet" and, as the
    // result, for "none found". The tick is passed back only on success.
    size_t at = inputsAt;
    int32_t ticks = 0;
    size_t keysAt = 0;
    int32_t keysTick = 0;
    while (at < b.size()) {
        // Each case steps over the tag and its data, for example 1 + 2 bytes for keys and 1 + 8
        // for a digest. A wrong size would make the walk take data bytes for tags. A click and the
        // end mark are a tag alone.
        switch (b[at]) {
        case TagTicks:
            // The run must last at least 20 ticks, so that the changed keys are held long enough
            // to move the world, and the key change must come at tick 30 or later. With 40 ticks
            // behind it, a key record followed by a run of 25 is taken; followed by a run of 5 it
            // is passed over for now.
            if (keysAt != 0 && b[at + 1] >= 20 && keysTick >= 30) {
                tickThere = keysTick;
                return keysAt;
            }
            ticks += b[at + 1];
            at += 2;
            break;
        case TagKeys:
            keysAt = at;
            keysTick = ticks;
            at += 3;
            break;
        case TagKeyDown:
        case TagKeyUp:
        case TagAnswer: at += 2; break;
        case TagCharacter: at += 5; break;
        case TagDigest: at += 9; break;
        default: at += 1; break;
        }
    }
    return 0;
}

TEST(FlippedByte, IsReportedAtTheNextStoredDigest)
{
    const fs::path folder = FreshRunFolder("flipped");
    RecordScript(folder, Scenarios[0].script, {7, 320, 200}, 400, folder / "run.ekrep");
    std::vector<uint8_t> b = Bytes(folder / "run.ekrep");
    // The unchanged file is read for the offset where its input records start, which the walk
    // needs.
    const ReplayFile good = ReadOrFail(folder / "run.ekrep");
    int32_t tick = 0;
    const size_t keysAt = KeysBeforeALongRun(b, good.inputsAt, tick);
    ASSERT_NE(keysAt, 0u);
    // The byte after the tag is the low half of the key bits, so this flips bit 2. The record
    // stays well formed, and the reader has no reason to refuse it.
    b[keysAt + 1] ^= 0x04; // player 1's forward key
    WriteBytes(folder / "flipped.ekrep", b);
    const PlayedBack played = PlayBack(folder, folder / "flipped.ekrep");
    // Rounds up to the next multiple of the interval, strictly after the tick. If the interval
    // were 100, a change at tick 40 would show at 100, and one at tick 100 only at 200, because
    // the digest at 100 covers ticks 0 to 99.
    const int32_t next = (tick / ReplayDigestInterval + 1) * ReplayDigestInterval;
    EXPECT_TRUE(played.outcome.diverged);
    EXPECT_EQ(played.outcome.ticks, next);
    EXPECT_EQ(played.outcome.text, DivergenceText(next));
}

// Every recording kept from an earlier version (as hex text, tests/replay/recordings) either plays to
// its end with every stored digest or is refused with its own simulation version and ours named.
TEST(KeptRecordings, PlayOrAreRefusedByVersion)
{
    int seen = 0;
    const fs::path folder = FreshRunFolder("kept");
    for (const fs::directory_entry& e : fs::directory_iterator(EK_RECORDINGS_DIR)) {
        if (e.path().extension() != ".hex")
            continue;
        ++seen;
        std::vector<uint8_t> b;
        ASSERT_TRUE(DecodeHexText(ReadText(e.path()), b)) << e.path();
        // The version is read from bytes 10 to 13, so at least 14 bytes are needed.
        ASSERT_GE(b.size(), 14u);
        // The stem drops only the .hex ending and keeps the rest of the file name.
        const fs::path replay = folder / e.path().stem();
        WriteBytes(replay, b);
        const uint32_t version = uint32_t(b[10]) | uint32_t(b[11]) << 8 | uint32_t(b[12]) << 16 | uint32_t(b[13]) << 24;
        ReplayFile file;
        std::string error;
        if (version != SimulationVersion) {
            EXPECT_FALSE(ReadReplay(b, file, error)) << e.path();
            EXPECT_NE(error.find("Simulationsversion " + std::to_string(version)), std::string::npos) << error;
            EXPECT_NE(error.find("Simulationsversion " + std::to_string(SimulationVersion)), std::string::npos)
                << error;
            continue;
        }
        const PlayedBack played = PlayBack(folder, replay);
        EXPECT_EQ(played.outcome.text, "") << e.path();
        // The playback must be long enough to reach a stored digest; a shorter one could end
        // without a single comparison.
        EXPECT_GE(played.digests.size(), size_t(ReplayDigestInterval)) << e.path();
    }
    // An empty or wrong folder would skip the loop, so at least one recording must have been
    // found.
    EXPECT_GT(seen, 0);
}

TEST(ContinueFromReplay, BecomesALiveGameWhoseOwnRecordingPlaysBack)
{
    const fs::path folder = FreshRunFolder("continued");
    RecordScript(folder, Scenarios[0].script, {7, 320, 200}, 300, folder / "run.ekrep");
    ReplayFile file = ReadOrFail(folder / "run.ekrep");
    std::vector<uint64_t> live;
    {
        // The block ends the live game and leaves the folder before PlayBack starts a fresh game
        // on the finished file.
        const InFolder in(folder);
        const auto h = StartGameForReplay(file);
        Game& g = h->game;
        g.recording.path = (folder / "continued.ekrep").string();
        // Set before the replay starts, so that the check after continuing shows whether this
        // table came back.
        g.w.Hiscores[0].name.Set("Eigene");
        g.w.Hiscores[0].score = 4321;
        // The file is moved away here, so the paint size had to be taken from it beforehand.
        StartReplay(g, std::move(file));
        SeekReplay(g, 150);
        ContinueFromReplay(g);
        EXPECT_FALSE(IsWatchingReplay(g));
        EXPECT_EQ(g.w.Hiscores[0].name.Str(), "Eigene") << "the watcher's table, not the recorder's";
        EXPECT_EQ(g.w.Hiscores[0].score, 4321);
        // Key 39 is held for ticks 10 to 29, and key 38 from tick 40 to the end. Each key acts
        // before the timer call and the digest is taken after it, so entry t is the world after
        // live tick t, counted from the point of continuing.
        for (int32_t t = 0; t < 120; ++t) {
            if (t == 10)
                OnKeyDown(g, 39);
            if (t == 30)
                OnKeyUp(g, 39);
            if (t == 40)
                OnKeyDown(g, 38);
            OnTimer(g);
            live.push_back(SimulationDigest(g.w));
        }
        // Ends the recording before the file is read back, so the playback gets a finished replay.
        EndRecording(g);
    }
    ExpectSameTicks(live, PlayBack(folder, folder / "continued.ekrep"), "continued");
}

} // namespace
} // namespace ek
