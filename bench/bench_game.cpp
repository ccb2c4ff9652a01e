/*
 * Builds a game ready for measuring and drives it one timer event at a time. StartBenchGame goes
 * through window creation, a new game and the briefing with a fixed seed and settings queued on
 * the platform, and RunBenchTick then advances the game it returns. FillEverySlot turns such a
 * running world into a heavy load around the object in slot 0, so a level has to be started first.
 * BusiestLevel stands apart: it reads level files by relative path and needs the game folder as
 * working directory.
 */
#include "bench_game.h"

#include "shell/error_guard.h"
#include "shell/input/window_events.h"
#include "shell/input/input.h"
#include "shell/screens/load_level.h"
#include "shell/commands/menu_commands.h"
#include "shell/qt/qt_text_painter.h"
#include "shell/screens/timer_tick.h"
#include "sim/movement.h"
#include "world/field.h"
#include "world/frames.h"
#include "world/placement.h"
#include "world/io_error.h"
#include "world/level_file.h"
#include "world/random.h"
#include "world/tiles.h"

namespace ek {
namespace {

constexpr uint64_t BenchSeed = 20240601;
constexpr int FillReach = 5; // fields around player 1, inside the six-field wake zone

int ActiveObjects(const LevelImage& image)
{
    int n = 0;
    for (const GameObject& o : image.objects)
        n += o.active != 0 ? 1 : 0;
    return n;
}

bool IsOpenFloorAt(const WorldState& w, int32_t row, int32_t col) { return IsPlainFloor(TileAt(w, row, col)); }

void PlaceNear(WorldState& w, GameObject& o, const GameObject& p, int n)
{
    // A fixed walk over the square around the player, first floor field found from the n-th position on.
    const int side = 2 * FillReach + 1;
    // The square has 11 x 11 = 121 fields, and the step of 7 spreads neighbouring slots out: n = 2
    // starts at k = 14, which is row p.row - 4 and column p.col - 2. Only the tile is tested, so
    // several objects may share a field.
    for (int tries = 0; tries < side * side; ++tries) {
        const int k = (n * 7 + tries) % (side * side);
        const int32_t row = p.row - FillReach + k / side;
        const int32_t col = p.col - FillReach + k % side;
        if (!IsOpenFloorAt(w, row, col))
            continue;
        PutOnField(o, row, col);
        return;
    }
    // No floor in the whole square: the object takes the player's own position, so the slot still
    // counts as in use.
    o.row = p.row;
    o.col = p.col;
    o.x = p.x;
    o.y = p.y;
}

} // namespace

// The texts are drawn as the window draws them: they are part of a tick's cost.
BenchGame::BenchGame(int32_t width, int32_t height)
    : HeadlessGame(HeadlessOptions{BenchSeed, width, height, width, height, true, ZoomAuto, MakeQtTextPainter})
{
}

LevelChoice BusiestLevel()
{
    LevelChoice best;
    for (int level = 0; level <= 15; ++level) {
        const std::string path = level == 0 ? "Rivaver.map" : LevelFileName(level);
        try {
            const int n = ActiveObjects(ReadLevelFile(path));
            // A tie keeps the earlier level. Unreadable files are passed over, and if none can be
            // read objects stays 0, which main checks for.
            if (n > best.objects)
                best = {path, level, n};
        } catch (const IoError&) {
        }
    }
    return best;
}

std::unique_ptr<BenchGame> StartBenchGame(const LevelChoice& level, bool twoPlayers, int32_t width, int32_t height,
                                          int warmTicks, uint8_t zoom)
{
    auto b = std::make_unique<BenchGame>(width, height);
    Game& g = b->game;
    g.checks.zoom = zoom;
    // Seeded before the first game step, so that repeated runs start from the same random numbers.
    SeedRandom(g.w.Random, BenchSeed);
    RunGuarded(g, [&] { OnWindowCreate(g); });
    StartDrawingCrew(g);
    NewGameSettings s;
    s.kind = twoPlayers ? NewGameSettings::Cooperative : NewGameSettings::OnePlayer;
    s.ownLevel = level.level == 0;
    s.mapLabel = level.path;
    s.name1 = "Bernd";
    s.name2 = "Jana";
    // Has to be queued before StartNewGame runs, as nobody is there to enter the settings.
    b->platform.QueueNewGame(s);
    g.w.GameState = StateCredits;
    RunGuarded(g, [&] { StartNewGame(g); });
    // The user map and level 1 come with the new game itself; only later levels are loaded on top
    // of it.
    if (level.level > 1)
        RunGuarded(g, [&] { LoadLevel(g, uint8_t(level.level)); });
    OnCharacter(g, U' ');
    for (int i = 0; i < warmTicks; ++i)
        RunBenchTick(*b);
    return b;
}

void RunBenchTick(BenchGame& b)
{
    // The clocks are moved before the timer event, so the event sees the time of its own tick,
    // counted from 0.
    SetHeadlessTick(b, b.tick);
    ++b.tick;
    RunGuarded(b.game, [&] { OnTimer(b.game); });
}

void FillEverySlot(WorldState& w)
{
    const GameObject& p = w.ObjectTable[0];
    for (int s = FirstFreeSlot; s <= LastSlot; ++s) {
        GameObject& o = w.ObjectTable[s];
        if (o.active != 0)
            continue;
        // Clears whatever the slot's last object left behind, since the cases below set only some
        // of the fields.
        o = GameObject{};
        o.active = 1;
        o.target = NoTarget;
        PlaceNear(w, o, p, s);
        switch (s % 3) {
        case 0:
            o.type = uint8_t(s % 6);
            o.health = 60;
            o.strength = 5;
            SetStandingFrame(o, s % 8);
            break;
        case 1:
            o.type = s % 2 == 0 ? TypeFireball : TypeMeteor;
            o.frame = o.type;
            SetFlightDirection(o, uint8_t(s % Facings));
            SetCaster(o, s); // fired by nobody in the table: hits whoever it meets
            // Comes after PlaceNear, which sets y and would undo the shift.
            o.y -= 30;
            break;
        default:
            o.type = TypeSmoke;
            o.frame = TypeSmoke;
            break;
        }
    }
}

int SlotsInUse(const WorldState& w)
{
    int n = 0;
    for (int s = FirstFreeSlot; s <= LastSlot; ++s)
        n += w.ObjectTable[s].active != 0 ? 1 : 0;
    return n;
}

} // namespace ek
