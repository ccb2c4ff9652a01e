// Where the game looks for its data and where it writes: the XDG folders, the data folder beside the
// program, the old hiscore table taken over once, the table written into a folder made on demand, and
// own levels from the player's folder.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "shell/flow_world.h"
#include "shell/files/data_folder.h"
#include "shell/input/window_events.h"
#include "shell/commands/game_options.h"
#include "shell/commands/menu_commands.h"
#include "shell/files/user_folders.h"
#include "world/cp1252.h"
#include "world/io_error.h"

namespace ek::test {
namespace {
namespace fs = std::filesystem;

// Makes the missing parent folders first, because an ofstream creates the file but not its
// folders. Binary mode keeps the bytes as given, and the temporary stream is closed at the end of
// its statement, so the text can be read back at once.
void WriteText(const std::string& path, const std::string& text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so comparing the result with a non-empty
// text also checks that the file is there.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(UserFolders, FollowTheXdgRules)
{
    using Env = std::map<std::string, std::string>;
    const struct {
        const char* what;
        Env env;
        const char* data;
        const char* config;
    } cases[] = {
        {"both set",
         {{"HOME", "/home/ute"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}},
         "/d/emberkeep",
         "/c/emberkeep"},
        {"unset: under HOME",
         {{"HOME", "/home/ute"}},
         "/home/ute/.local/share/emberkeep",
         "/home/ute/.config/emberkeep"},
        {"relative and empty values are ignored",
         {{"HOME", "/home/ute"}, {"XDG_DATA_HOME", "rel/data"}, {"XDG_CONFIG_HOME", ""}},
         "/home/ute/.local/share/emberkeep",
         "/home/ute/.config/emberkeep"},
    };
    for (const auto& c : cases) {
        // Stands in for getenv, so the process's real environment plays no part. A missing name
        // gives nullptr and an empty value gives "", which keeps the unset row apart from the
        // empty one. The pointer stays good during the call because c.env owns the text.
        const UserFolders u = FindUserFolders([&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(u.data, c.data) << c.what;
        EXPECT_EQ(u.config, c.config) << c.what;
        // The hiscore table belongs to the data folder, not the config folder: "/d/emberkeep"
        // gives "/d/emberkeep/hiscore.ek".
        EXPECT_EQ(HiscorePath(u), std::string(c.data) + "/hiscore.ek") << c.what;
    }
}

TEST(DataFolder, CommandLineThenEnvironmentThenBesideTheProgram)
{
    ScratchDir dir;
    const std::string build = dir.File("build");
    // The installed layout puts the data beside the program's folder, not in it: from usr/games it
    // is found in usr/share/games/emberkeep.
    const std::string installedProgram = dir.File("usr/games");
    // The content is no real bitmap, so the search must get by without decoding the sheet.
    WriteText(build + "/game/gfx256.bmp", "sheet");
    WriteText(dir.File("usr/share/games/emberkeep/gfx256.bmp"), "sheet");
    fs::create_directories(installedProgram);
    // A build tree installed into its own prefix has both; the data the build just made is the one meant.
    const std::string bothProgram = dir.File("both/games");
    WriteText(bothProgram + "/game/gfx256.bmp", "sheet");
    WriteText(dir.File("both/share/games/emberkeep/gfx256.bmp"), "sheet");
    // The rows run from the strongest source to the weakest. /opt/ek and /env/ek are not made here
    // and must still come back unchanged. The last row passes usr itself, which has neither a game
    // folder inside nor share/games/emberkeep beside it, so "." is left.
    const struct {
        const char* what;
        std::string asked;
        const char* env;
        std::string program;
        std::string expected;
    } cases[] = {
        {"--data-dir wins", "/opt/ek", "/env/ek", build, "/opt/ek"},
        {"then EMBERKEEP_DATA", "", "/env/ek", build, "/env/ek"},
        {"an empty EMBERKEEP_DATA counts as unset", "", "", build, build + "/game"},
        {"a build tree", "", nullptr, build, build + "/game"},
        {"installed", "", nullptr, installedProgram, dir.File("usr/share/games/emberkeep")},
        {"a build tree before the installed data", "", nullptr, bothProgram, bothProgram + "/game"},
        {"nothing beside the program: the working directory", "", nullptr, dir.File("usr"), "."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindDataFolder(c.asked, c.env, c.program), c.expected) << c.what;
}

TEST(OldHiscores, AreTakenOverOnceAndLeftWhereTheyWere)
{
    ScratchDir dir;
    const std::string old = dir.File("game/hiscore.ek");
    const std::string moved = dir.File("xdg/emberkeep/hiscore.ek");
    EXPECT_FALSE(AdoptOldHiscores(old, moved)); // nothing to take over
    WriteText(old, "old table");
    EXPECT_TRUE(AdoptOldHiscores(old, moved));
    EXPECT_EQ(ReadText(moved), "old table");
    // The table is copied rather than moved, so the old place keeps its own.
    EXPECT_EQ(ReadText(old), "old table");

    // Once a table exists at the new place, it bars another take-over. Otherwise each start would
    // put the old table over the scores played since.
    WriteText(moved, "played since");
    EXPECT_FALSE(AdoptOldHiscores(old, moved));
    EXPECT_EQ(ReadText(moved), "played since");
}

using PlayerFilesTest = FlowTest;

TEST_F(PlayerFilesTest, HiscoresAreReadFromAndWrittenToThePlayersFolder)
{
    ScratchDir dir;
    // Neither data nor emberkeep exists in the scratch folder yet, so writing the table has to
    // create both.
    g.files.hiscoreFile = dir.File("data/emberkeep/hiscore.ek");
    OnWindowCreate(g); // no table yet: the defaults
    EXPECT_FALSE(fs::exists(g.files.hiscoreFile));
    w.Players[0].name.Set("Ute");
    OnWindowClose(g);
    // ASSERT, because the second game below has nothing to read if the table was not written
    // whole.
    ASSERT_EQ(fs::file_size(g.files.hiscoreFile), 252u);
    // The path is relative, so this looks in the working directory: writing must leave no
    // temporary file there.
    EXPECT_FALSE(fs::exists("hiscore.ek.tmp"));

    // A second game gets only the file paths from the first, so the name "Ute" can reach it only
    // through the table on disk.
    Game again(platform, audio);
    again.files = g.files;
    OnWindowCreate(again);
    EXPECT_EQ(again.w.Players[0].name.View(), "Ute");
}

TEST_F(PlayerFilesTest, OwnLevelsComeFromThePlayersFolderUnlessTheDataHasTheName)
{
    ScratchDir dir;
    g.files.ownLevelFolder = dir.File("levels");
    fs::create_directories(g.files.ownLevelFolder);
    // The level written here calls itself "Probe" whatever its file is called, so LevelInfo.name
    // tells which file was loaded.
    WriteFloorLevel(dir.File("levels/Meins.map"));
    NewGameSettings s;
    s.ownLevel = true;
    s.mapLabel = "Meins.map";
    s.name1 = "Ute";
    // The settings must be queued before StartNewGame, which takes them from the platform in place
    // of the dialog.
    platform.QueueNewGame(s);
    StartNewGame(g);
    EXPECT_EQ(w.GameState, StateBriefing);
    EXPECT_EQ(w.LevelInfo.name.View(), "Probe");

    // The data folder (the working directory) holds Rivaver.map; a copy of another level under the same
    // name in the player's folder does not replace it.
    WriteFloorLevel(dir.File("levels/Rivaver.map"));
    s.mapLabel = "Rivaver.map";
    platform.QueueNewGame(s);
    StartNewGame(g);
    // "Probe" here would mean that the player's copy had been loaded.
    EXPECT_EQ(w.LevelInfo.name.View(), "Rivaver");
}

// --level: the level editor's test play begins a one-player game on a file anywhere, without the dialog.
TEST_F(PlayerFilesTest, LevelFromTheCommandLineStartsAtOnce)
{
    ScratchDir dir;
    WriteFloorLevel(dir.File("Test.map"));
    StartGameOnLevel(g, dir.File("Test.map"));
    EXPECT_EQ(w.GameState, StateBriefing);
    EXPECT_EQ(w.LevelInfo.name.View(), "Probe");
    EXPECT_EQ(w.Players[0].present, 1);
    EXPECT_EQ(w.Players[1].present, 0);
    // No dialog asked for a name, yet the player must have one.
    EXPECT_FALSE(w.Players[0].name.Empty());
    // A missing file throws, and the level loaded before stays in place.
    EXPECT_THROW(StartGameOnLevel(g, dir.File("Fehlt.map")), IoError);
    EXPECT_EQ(w.LevelInfo.name.View(), "Probe");
}

TEST(GameOptions, CommandLines)
{
    using W = GameOptions::Window;
    const struct {
        std::vector<const char*> args;
        bool ok;
        W window;
        std::string dataDir;
        bool noSound, noMusic, help;
        std::string levelFile;
        // The default lets the rows without a replay leave this field out.
        std::string replay = {};
    } cases[] = {
        {{}, true, W::Maximised, "", false, false, false, ""},
        {{"--fullscreen"}, true, W::FullScreen, "", false, false, false, ""},
        {{"--fullscreen", "--windowed"}, true, W::Windowed, "", false, false, false, ""}, // the last one counts
        {{"--data-dir", "/d", "--no-sound"}, true, W::Maximised, "/d", true, false, false, ""},
        {{"--data-dir=/e", "--no-music", "--help"}, true, W::Maximised, "/e", false, true, true, ""},
        {{"--data-dir"}, false, W::Maximised, "", false, false, false, ""},
        {{"--data-dir="}, false, W::Maximised, "", false, false, false, ""},
        {{"--sound"}, false, W::Maximised, "", false, false, false, ""},
        {{"--level", "/t/probe.map", "--windowed"}, true, W::Windowed, "", false, false, false, "/t/probe.map"},
        {{"--level"}, false, W::Maximised, "", false, false, false, ""},
        {{"Lauf.ekrep", "--windowed"}, true, W::Windowed, "", false, false, false, "", "Lauf.ekrep"},
        {{"-platform", "xcb"}, false, W::Maximised, "", false, false, false, ""},
    };
    for (const auto& c : cases) {
        // The parser expects the program's name in front, as main gets it. Unlike main's argv,
        // this array has no closing null pointer, so only the count marks its end.
        std::vector<const char*> argv{"emberkeep"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        GameOptions o;
        std::string error;
        const std::string line = argv.size() > 1 ? argv[1] : "(none)";
        ASSERT_EQ(ParseGameOptions(int(argv.size()), argv.data(), o, error), c.ok) << line;
        if (!c.ok) {
            // The error must name the option without its value: "--data-dir=" is looked for as
            // "--data-dir". Without a '=', find gives npos and substr keeps the whole argument.
            const std::string option = line.substr(0, line.find('='));
            EXPECT_NE(error.find(option), std::string::npos) << error;
            // After a refused command line the options are not compared, so the remaining values
            // in those rows are only fillers.
            continue;
        }
        EXPECT_EQ(o.window, c.window) << line;
        EXPECT_EQ(o.dataDir, c.dataDir) << line;
        EXPECT_EQ(o.noSound, c.noSound) << line;
        EXPECT_EQ(o.noMusic, c.noMusic) << line;
        EXPECT_EQ(o.help, c.help) << line;
        EXPECT_EQ(o.levelFile, c.levelFile) << line;
        EXPECT_EQ(o.replayFile, c.replay) << line;
    }
}

} // namespace
} // namespace ek::test
