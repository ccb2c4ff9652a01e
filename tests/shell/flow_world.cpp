/*
 * Sets up a headless game that tests drive through the same handlers as real input, and read back
 * through its world state. The fixture's constructor builds the game once; MakeLevel then resets
 * the players and messages, and may run again for each case. Typed characters and timer ticks act
 * on that one game. The folder helpers tie a temporary directory and the process's working
 * directory to a scope, so relative paths can be redirected and restored.
 */
#include "shell/flow_world.h"

#include <cstdlib>
#include <filesystem>

#include "render/frame.h"
#include "render/sheets.h"
#include "shell/input/input.h"
#include "shell/screens/timer_tick.h"
#include "world/cp1252.h"
#include "world/field.h"
#include "world/placement.h"
#include "world/io_error.h"
#include "world/level_file.h"
#include "world/safe_file.h"

namespace ek::test {

HeadlessOptions FlowOptions()
{
    HeadlessOptions o;
    o.seed = 4711;
    o.width = o.screenWidth = FlowWidth;
    o.height = o.screenHeight = FlowHeight;
    o.lenientMusic = true;
    return o;
}

// The references point into the game that headless owns, so headless has to be declared and built
// first. hiscoreDir is built before the body runs, ready for the path set below.
FlowTest::FlowTest()
    : headless(MakeHeadlessGame(FlowOptions())), platform(headless->platform), audio(headless->audio),
      g(headless->game), w(g.w)
{
    CreateFrame(g.frame, FlowWidth, FlowHeight);
    LoadSpriteSheets(g.sheets);
    SeedRandom(w.Random, 99);
    w.ViewWidth = FlowWidth;
    w.ViewHeight = FlowHeight;
    g.files.hiscoreFile = hiscoreDir.File("hiscore.ek");
}

void FlowTest::PutPlayer(int player, int row, int col) { PutOnField(w.ObjectTable[player], row, col); }

// Leaves the tile map, the hiscores and the random state alone, so a tile changed by one case is
// still there in the next.
void FlowTest::MakeLevel(bool twoPlayers)
{
    for (GameObject& o : w.ObjectTable)
        o = GameObject{};
    for (MessageText& line : w.MessageLine)
        line.Clear();
    w.CheatBuffer.Clear();
    w.CheatTimeout = 0;
    w.GameOverTimer = 0;
    ClearKeyState(w);
    for (int p = 0; p < 2; ++p) {
        GameObject& o = w.ObjectTable[p];
        // Player 2's slot is filled in either way; in a one-player level it is merely inactive and
        // not present.
        o.active = (p == 0 || twoPlayers) ? 1 : 0;
        o.health = 100;
        o.strength = 10;
        o.type = uint8_t(p);
        o.frame = uint8_t(p * CellsPerCreature);
        o.target = NoTarget;
        w.Players[p].walk = WalkStanding;
        w.Players[p].mana = 100;
        w.Players[p].present = o.active;
        w.Players[p].heroClass = p == 0 ? 1 : 0;
    }
    w.Players[0].name.Set("Eins");
    w.Players[1].name.Set("Zwei");
    PutPlayer(0, 50, 50);
    PutPlayer(1, 20, 80);
    w.LevelNumber = 3;
    w.GameState = twoPlayers ? StatePlayingTwo : StatePlaying;
}

void FlowTest::Type(const std::string& text)
{
    // Going through unsigned char keeps bytes above 127 positive: 0xE4 arrives as 228, not as a
    // huge sign-extended value.
    for (char c : text)
        OnCharacter(g, char32_t(static_cast<unsigned char>(c)));
}

void FlowTest::RunTicks(int count)
{
    for (int i = 0; i < count; ++i)
        OnTimer(g);
}

std::string FlowTest::LastMessage() const
{
    // Searches from the last line upwards and returns an empty string if every line is blank.
    for (int k = MessageLines - 1; k >= 0; --k)
        if (!w.MessageLine[k].Empty())
            return Cp1252ToUtf8(w.MessageLine[k].View());
    return {};
}

int FlowTest::MessageCount() const
{
    int n = 0;
    for (const MessageText& line : w.MessageLine)
        n += line.Empty() ? 0 : 1;
    return n;
}

ScratchDir::ScratchDir()
{
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "ek_flow_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw IoError("Kein Arbeitsordner für den Test.");
    path_ = pattern;
}

ScratchDir::~ScratchDir()
{
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// The old folder is stored before the change. If the change throws, the destructor never runs and
// the working directory is still the old one.
WorkingDirectory::WorkingDirectory(const std::string& dir) : old_(std::filesystem::current_path().string())
{
    std::filesystem::current_path(dir);
}

WorkingDirectory::~WorkingDirectory()
{
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
}

void WriteFloorLevel(const std::string& path)
{
    LevelImage image;
    // Both players stand in row 50, at columns 50 and 54, with field and world coordinates set
    // from the same numbers so that they agree.
    for (int p = 0; p < 2; ++p) {
        GameObject& o = image.objects[p];
        const Point at = FieldToWorld(50, 50 + 4 * p);
        o.row = 50;
        o.col = 50 + 4 * p;
        o.x = at.x;
        o.y = at.y;
        o.strength = 10;
        o.target = NoTarget;
    }
    image.info.name.Set("Probe");
    WriteFileSafely(path, EncodeLevelFile(image));
}

} // namespace ek::test
