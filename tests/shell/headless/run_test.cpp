// Whole runs: the command from the outside (exit codes, picture, dump), and the runner's order of
// events and timer events, start-up and closing, in a replay folder of its own.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "headless_runner.h"
#include "replay_folder.h"

namespace ek {
namespace {
namespace fs = std::filesystem;

// A folder of this test's own under the build tree, emptied for each test that asks for it.
fs::path FreshWorkDir(const std::string& name)
{
    // The name is what keeps tests apart: two tests that passed the same one would empty each
    // other's files, so a new caller needs a name of its own.
    const fs::path dir = fs::path(EK_TEST_WORK_DIR) / name;
    // Removing a folder that is not there is no error, so the first run in a new build tree takes
    // the same path as later ones, which clear what the last run left.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Binary mode keeps the bytes as they are, which the search through a recorded replay below
// depends on. A file that cannot be opened reads as an empty string, so the check of its content
// fails instead of this function.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The unnamed stream closes at the end of the statement, so the text has left its buffer before a
// command started by the next statement reads the file.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Goes through the shell, drops the standard output and puts the error output in the given file,
// overwriting what an earlier call left there. Arguments are passed as they stand, so a value with
// a space would arrive as two.
int RunCommand(const std::string& arguments, const fs::path& errors)
{
    const std::string line = std::string(EK_HEADLESS_EXE) + " " + arguments + " > /dev/null 2> " + errors.string();
    const int status = std::system(line.c_str());
    // The status of std::system packs more than the exit code, so it has to be unpacked. -1 stands
    // for an end other than a normal exit and equals none of the codes the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Restores the working directory that the tests run in.
class WorkingDirectory {
public:
    // The working directory belongs to the whole process, so the old one is read before the change
    // and put back by the destructor, also when a failed assertion leaves a test early.
    explicit WorkingDirectory(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
    ~WorkingDirectory() { fs::current_path(old_); }

private:
    fs::path old_;
};

TEST(HeadlessCommand, FiveTicksFromStartShowTheTitleInAPictureOfThePaintBox)
{
    const fs::path dir = FreshWorkDir("five_ticks");
    // EK_GAME_DIR is joined to its neighbours at compile time, so it has to be defined as a string
    // literal.
    const int code = RunCommand("--game-dir " EK_GAME_DIR " --replay-dir " + (dir / "replay").string() +
                                    " --lenient-music --seed 5 --ticks 5 --png " + (dir / "title.png").string() +
                                    " --dump " + (dir / "title.json").string(),
                                dir / "errors.txt");
    // The picture and the dump are of no use after a failed run, so the test stops here and shows
    // what the command wrote to its error output.
    ASSERT_EQ(code, 0) << ReadText(dir / "errors.txt");

    // A picture that is missing or unreadable loads as a null image of width 0, so the size check
    // catches that case too.
    const QImage picture(QString::fromStdString((dir / "title.png").string()));
    ASSERT_EQ(picture.width(), 640);
    ASSERT_EQ(picture.height(), 480);
    // One coloured pixel is enough, and both loops end at the first. The mask leaves out alpha,
    // because opaque black is 0xFF000000 and would otherwise count as drawn.
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; ++y)
        for (int x = 0; x < picture.width() && !drawn; ++x)
            drawn = (picture.pixel(x, y) & 0xFFFFFFu) != 0;
    EXPECT_TRUE(drawn) << "the title tick left a black paint box";

    // Text that is not JSON gives an empty object whose numbers read as 0, so the width check
    // below fails for a broken dump.
    const QJsonObject dump = QJsonDocument::fromJson(QByteArray::fromStdString(ReadText(dir / "title.json"))).object();
    EXPECT_EQ(dump["GameState"].toInt(), StateTitle);
    EXPECT_EQ(dump["ViewWidth"].toInt(), 640);
    // Ticks count from 0, so the last of five is tick 4.
    EXPECT_EQ(dump["shell"].toObject()["tick"].toInt(), 4);
}

// The zoom from the command line and pads from the script: the picture is the paint box in device
// pixels, two by two per game pixel, and the pad's button holds its player's key.
TEST(HeadlessCommand, ZoomEnlargesThePictureAndPadEventsHoldKeys)
{
    const fs::path dir = FreshWorkDir("zoom_and_pad");
    // The pad is attached one tick before its button goes down, and the last line falls on tick 3,
    // inside the five ticks of the run. Nothing releases the button or the stick, so both keys are
    // still held when the dump is written.
    WriteText(dir / "pad.script", "0 pad 4 attach\n1 pad 4 down a\n2 pad 4 axis lefty -32768\n"
                                  "3 keymap 2 sword x\n3 volume music 50\n");
    const int code =
        RunCommand("--game-dir " EK_GAME_DIR " --replay-dir " + (dir / "replay").string() +
                       " --lenient-music --seed 5 --ticks 5 --zoom 2 --script " + (dir / "pad.script").string() +
                       " --png " + (dir / "title.png").string() + " --dump " + (dir / "title.json").string(),
                   dir / "errors.txt");
    ASSERT_EQ(code, 0) << ReadText(dir / "errors.txt");

    const QImage picture(QString::fromStdString((dir / "title.png").string()));
    ASSERT_EQ(picture.size(), QSize(640, 480));
    // Clearing the lowest bit gives the top left pixel of the two by two block: (5, 3) is compared
    // with (4, 2). Smoothing between game pixels would break the equality.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), picture.pixel(x & ~1, y & ~1)) << x << "," << y;

    const QJsonObject dump = QJsonDocument::fromJson(QByteArray::fromStdString(ReadText(dir / "title.json"))).object();
    // The picture stays 640 by 480 while the view shrinks: 640 / 2 = 320 and 480 / 2 = 240.
    EXPECT_EQ(dump["ViewWidth"].toInt(), 320);
    EXPECT_EQ(dump["ViewHeight"].toInt(), 240);
    EXPECT_EQ(dump["shell"].toObject()["zoomFactor"].toInt(), 2);
    EXPECT_EQ(dump["shell"].toObject()["checks"].toObject()["zoom"].toInt(), 2);
    // The array is indexed by key code.
    const QJsonArray keys = dump["KeyState"].toArray();
    EXPECT_EQ(keys[17].toInt(), 1); // A: player 1's sword
    EXPECT_EQ(keys[38].toInt(), 1); // the stick up: forward
    // The player's own keys and loudness, as the script set them.
    const QJsonObject shell = dump["shell"].toObject();
    // The script's small x is stored as the key code of the capital letter. Player 1's sword keeps
    // 17, which shows that the line changed one player's keys and not the other's.
    EXPECT_EQ(shell["keymap"].toObject()["player2"].toObject()["sword"].toInt(), 'X');
    EXPECT_EQ(shell["keymap"].toObject()["player1"].toObject()["sword"].toInt(), 17);
    EXPECT_EQ(shell["keymap"].toObject()["pad1"].toObject()["sword"].toString(), QStringLiteral("a"));
    EXPECT_EQ(shell["volume"].toObject()["music"].toInt(), 50);
    EXPECT_EQ(shell["volume"].toObject()["effects"].toInt(), 100);
}

TEST(HeadlessCommand, BadScriptsAndArgumentsEndWithCodeTwo)
{
    const fs::path dir = FreshWorkDir("bad_script");
    WriteText(dir / "bad.script", "0 click\n1 fly away\n");
    EXPECT_EQ(RunCommand("--script " + (dir / "bad.script").string() + " --ticks 3", dir / "errors.txt"), 2);
    // Read now, because the next command overwrites the file.
    const std::string errors = ReadText(dir / "errors.txt");
    EXPECT_NE(errors.find("line 2"), std::string::npos) << errors;
    EXPECT_NE(errors.find("fly"), std::string::npos) << errors;
    EXPECT_EQ(RunCommand("--ticks many", dir / "errors.txt"), 2);
    EXPECT_EQ(RunCommand("--frobnicate 1", dir / "errors.txt"), 2);
    EXPECT_EQ(RunCommand("--zoom 5", dir / "errors.txt"), 2);
}

// A run recorded with --record plays back with --play-replay and prints its digests; without
// --replay-dir the run records into the player's folder as the game does; a changed input is caught.
TEST(HeadlessCommand, RecordsARunAndPlaysItBackWithItsDigests)
{
    const fs::path dir = FreshWorkDir("record_play");
    // The settings for the new game are given at tick 1, before the menu item at tick 2 asks for
    // them. The hero walks from 12 to 90 and from 100 to 180, so there is input before tick 100
    // and again before tick 200, where the two digests are taken.
    WriteText(dir / "walk.script", "1 newgame players=1 name1=Wanderer class1=krieger\n2 menu Neu1\n8 char space\n"
                                   "12 keydown up\n90 keyup up\n100 keydown left\n180 keyup left\n");
    // Kept without a replay folder, because the last part of this test runs the same line without
    // one. 260 ticks reach the digests at 100 and 200 but not a third.
    const std::string run =
        "--game-dir " EK_GAME_DIR " --lenient-music --script " + (dir / "walk.script").string() + " --ticks 260";
    ASSERT_EQ(
        RunCommand(run + " --replay-dir " + (dir / "replay").string() + " --record " + (dir / "walk.ekrep").string(),
                   dir / "errors.txt"),
        0)
        << ReadText(dir / "errors.txt");
    // Playback is given no script and no tick count, so its input has to come from the recording.
    const std::string play = std::string(EK_HEADLESS_EXE) + " --game-dir " EK_GAME_DIR " --play-replay ";
    ASSERT_EQ(
        std::system((play + (dir / "walk.ekrep").string() + " --digests > " + (dir / "digests.txt").string()).c_str()),
        0);
    const std::string digests = ReadText(dir / "digests.txt");
    // A search backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(digests.rfind("100 ", 0), 0u) << digests;
    EXPECT_NE(digests.find("\n200 "), std::string::npos) << digests;
    // A line is 4 characters of tick and blank, 16 of digest and a line end, 21 together. Two
    // lines make 42, so a third digest or any other output fails here.
    EXPECT_EQ(digests.size(), 2 * std::string("100 0123456789abcdef\n").size()) << digests;

    // The stored digest after tick 200 no longer matches the ticks before it.
    const uint64_t at200 = std::stoull(digests.substr(digests.find("\n200 ") + 5, 16), nullptr, 16);
    std::string bytes = ReadText(dir / "walk.ekrep");
    // The digest is looked for as eight bytes, lowest first: 0x0123456789abcdef would be ef cd ab
    // 89 67 45 23 01.
    std::string stored(8, '\0');
    for (int i = 0; i < 8; ++i)
        stored[size_t(i)] = char(at200 >> (8 * i));
    const size_t digestAt = bytes.find(stored);
    ASSERT_NE(digestAt, std::string::npos);
    // Flipping a bit changes the byte whatever its value. The recorded input stays as it was, so
    // it is the comparison at tick 200 that has to fail.
    bytes[digestAt] = char(bytes[digestAt] ^ 1);
    WriteText(dir / "changed.ekrep", bytes);
    EXPECT_EQ(
        RunCommand("--game-dir " EK_GAME_DIR " --play-replay " + (dir / "changed.ekrep").string(), dir / "errors.txt"),
        3);
    EXPECT_NE(ReadText(dir / "errors.txt").find("Tick 200"), std::string::npos) << ReadText(dir / "errors.txt");

    // The variable is set for this one command and moves the player's data folder under the test's
    // own, which keeps the recording out of the real one.
    const fs::path home = dir / "home";
    const std::string line = "XDG_DATA_HOME=" + home.string() + " " + EK_HEADLESS_EXE + " " + run + " > /dev/null 2> " +
                             (dir / "errors.txt").string();
    ASSERT_EQ(std::system(line.c_str()), 0) << ReadText(dir / "errors.txt");
    // The comparison adds 0 or 1 per entry. A folder that was never made throws in the iterator,
    // which also fails the test.
    int replays = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(home / "emberkeep" / "replays"))
        replays += e.path().extension() == ".ekrep";
    EXPECT_EQ(replays, 1);
}

// A load that fails with an error box ends the run with code 1, and a run without --digests keeps
// nothing per timer event: the most timer events there are cost no memory before the window closes.
TEST(HeadlessCommand, AFailedLoadEndsWithCodeOne)
{
    const fs::path dir = FreshWorkDir("failed_load");
    WriteText(dir / "short.sav", "zu kurz");
    // The file name is supplied at tick 0, ahead of the menu item at tick 1 that asks for it.
    WriteText(dir / "load.script", "0 file " + (dir / "short.sav").string() + "\n1 menu Laden1\n3 close\n");
    // 2147483647 is the largest 32-bit signed number. Both runs end through the close at tick 3 of
    // their script, long before that limit.
    const std::string run = "--game-dir " EK_GAME_DIR " --replay-dir " + (dir / "replay").string() +
                            " --lenient-music --ticks 2147483647 --script ";
    EXPECT_EQ(RunCommand(run + (dir / "load.script").string(), dir / "errors.txt"), 1);
    EXPECT_NE(ReadText(dir / "errors.txt").find("zu kurz"), std::string::npos) << ReadText(dir / "errors.txt");
    WriteText(dir / "close.script", "3 close\n");
    // The same close without the load gives 0, so the 1 above comes from the failed load and not
    // from closing early.
    EXPECT_EQ(RunCommand(run + (dir / "close.script").string(), dir / "errors.txt"), 0) << ReadText(dir / "errors.txt");
}

class HeadlessRun : public testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name is the folder name, so the tests of this fixture do not share
        // files.
        dir_ = FreshWorkDir(testing::UnitTest::GetInstance()->current_test_info()->name());
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use the
        // game without checking the pointer.
        ASSERT_TRUE(PrepareReplayFolder(EK_GAME_DIR, (dir_ / "replay").string(), error)) << error;
        // Entered after the folder exists and before the game is made, so that relative names such
        // as hiscore.ek mean files in the replay folder.
        cwd_ = std::make_unique<WorkingDirectory>(dir_ / "replay");
        HeadlessOptions o;
        o.seed = 9;
        o.lenientMusic = true;
        h_ = MakeHeadlessGame(o);
        h_->game.files.hiscoreFile = HiscoreFileName; // as the runner keeps it in a replay folder
    }

    Script Parse(const char* text)
    {
        Script s;
        std::string error;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a bad script is
        // reported and the test goes on with what was parsed.
        EXPECT_TRUE(ParseScript(text, s, error)) << error;
        return s;
    }

    // Members are destroyed in reverse order: the game goes first, still inside the replay folder,
    // and then the old working directory comes back.
    fs::path dir_;
    std::unique_ptr<WorkingDirectory> cwd_;
    std::unique_ptr<HeadlessGame> h_;
};

TEST_F(HeadlessRun, StartUpShowsTheAboutWindowUnderAModalPauseAndStartsTheTitleMusic)
{
    StartHeadlessGame(*h_);
    EXPECT_EQ(h_->platform.aboutShown, 1);
    // One stop with the timer running afterwards means that it was halted for the window and
    // started again.
    EXPECT_EQ(h_->platform.timerStops, 1);
    EXPECT_TRUE(h_->platform.timerRunning);
    EXPECT_EQ(h_->platform.caption, "Emberkeep");
    ASSERT_EQ(h_->audio.music.size(), 1u);
    EXPECT_EQ(h_->audio.music[0].file, "sound/intro.mid");
    // No timer event has run yet, so the start state is still in place.
    EXPECT_EQ(h_->game.w.GameState, StateStart);
}

TEST_F(HeadlessRun, EventsOfATickArriveBeforeItsTimerEvent)
{
    StartHeadlessGame(*h_);
    std::vector<int32_t> widths;
    std::vector<uint8_t> states;
    const int32_t ran = RunHeadlessScript(*h_, Parse("3 resize 320 200\n"), 5, [&](int32_t) {
        widths.push_back(h_->game.w.ViewWidth);
        states.push_back(h_->game.w.GameState);
    });
    EXPECT_EQ(ran, 5);
    // Ticks 0 to 2 see the old width. Tick 3 already sees 320, so the resize of that tick came
    // before its timer event.
    EXPECT_EQ(widths, (std::vector<int32_t>{640, 640, 640, 320, 320}));
    EXPECT_EQ(states.front(), StateTitle); // the first timer event only leaves the start state
    EXPECT_EQ(h_->platform.PaintPixels().size(), 320u * 200u);
}

TEST_F(HeadlessRun, ClosingTheWindowWritesTheHiscoresAndEndsTheRun)
{
    StartHeadlessGame(*h_);
    // Checked before the run, so that the file found afterwards must have been written by closing.
    EXPECT_FALSE(fs::exists("hiscore.ek")); // the replay folder starts from the default table
    EXPECT_TRUE(fs::exists("gfx256.bmp"));
    // Ticks 0 and 1 run their timer events. The close of tick 2 ends the run before that tick's
    // own, so the count is 2 and the click at tick 3 is not reached.
    const int32_t ran = RunHeadlessScript(*h_, Parse("2 close\n3 click\n"), 10);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(h_->closed);
    EXPECT_EQ(fs::file_size("hiscore.ek"), 252u);
    // Still a link after closing, so writing the table did not replace the linked game file by a
    // copy.
    EXPECT_TRUE(fs::is_symlink("gfx256.bmp"));
}

TEST(ReplayFolder, IsMadeAfreshButNeverOverAFolderOfSomeoneElse)
{
    const fs::path dir = FreshWorkDir("replay_folder");
    fs::create_directories(dir / "game" / "level");
    WriteText(dir / "game" / "gfx256.bmp", "bmp");
    WriteText(dir / "game" / "hiscore.ek", "table");
    std::string error;
    ASSERT_TRUE(PrepareReplayFolder((dir / "game").string(), (dir / "run").string(), error)) << error;
    // Leaves a trace of a run, which the second preparation of the same folder has to remove.
    WriteText(dir / "run" / "hiscore.ek", "written by the last replay");
    ASSERT_TRUE(PrepareReplayFolder((dir / "game").string(), (dir / "run").string(), error)) << error;
    EXPECT_FALSE(fs::exists(dir / "run" / "hiscore.ek"));
    EXPECT_EQ(ReadText(dir / "run" / "gfx256.bmp"), "bmp");
    EXPECT_TRUE(fs::is_directory(dir / "run" / "level"));
    // The game's own table is intact, so neither clearing the old run nor leaving the table out of
    // the new one reached into the game folder.
    EXPECT_EQ(ReadText(dir / "game" / "hiscore.ek"), "table");

    // A folder with a file that no preparation put there has to be refused and left untouched.
    fs::create_directories(dir / "mine");
    WriteText(dir / "mine" / "notes.txt", "keep me");
    EXPECT_FALSE(PrepareReplayFolder((dir / "game").string(), (dir / "mine").string(), error));
    EXPECT_EQ(ReadText(dir / "mine" / "notes.txt"), "keep me");
    // The game folder given as its own replay folder is refused as well, since emptying it would
    // delete the game.
    EXPECT_FALSE(PrepareReplayFolder((dir / "game").string(), (dir / "game").string(), error));
    EXPECT_TRUE(fs::exists(dir / "game" / "gfx256.bmp"));
}

} // namespace
} // namespace ek
