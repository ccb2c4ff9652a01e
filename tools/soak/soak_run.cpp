#include "soak_run.h"

#include <memory>

#include "play_actions.h"
#include "shell/error_guard.h"
#include "shell/input/window_events.h"
#include "shell/screens/load_level.h"
#include "shell/commands/menu_commands.h"
#include "shell/headless/headless_game.h"
#include "shell/headless/sync_check.h"
#include "shell/screens/timer_tick.h"
#include "world/dungeon_generator.h"
#include "world/placement.h"
#include "world/random.h"

namespace ek {
namespace {

constexpr int32_t PaintWidth = 320; // small: the soak is about rules, the benchmark about drawing
constexpr int32_t PaintHeight = 240;
constexpr int OutsidePlayTicks = 30; // the hiscore screen or ending is watched this long, then a new game
constexpr int BriefingTicks = 2;

// The window's parts without a window; heap-made, the frame owns its font machinery.
HeadlessOptions SoakOptions(uint64_t seed)
{
    return HeadlessOptions{seed, PaintWidth, PaintHeight, PaintWidth, PaintHeight, true};
}

NewGameSettings SettingsFor(const SoakScenario& s)
{
    NewGameSettings n;
    n.kind = s.mode == SoakMode::OnePlayer     ? NewGameSettings::OnePlayer
             : s.mode == SoakMode::Cooperative ? NewGameSettings::Cooperative
                                               : NewGameSettings::Deathmatch;
    n.ownLevel = !s.ownMap.empty();
    n.mapLabel = s.ownMap;
    n.name1 = "Ärger";
    n.name2 = "Öde";
    n.maleHero1 = true;
    n.maleHero2 = false;
    return n;
}

// The dungeon takes the whole object table; the players keep the records the first level gave them and
// stand on open floor, as the deathmatch start puts them.
void EnterDungeon(Game& g, uint64_t seed)
{
    WorldState& w = g.w;
    const GameObject players[2] = {w.ObjectTable[0], w.ObjectTable[1]};
    const uint8_t size = uint8_t(seed % 10 + 1);
    GenerateDungeon(w, size, uint8_t(seed % 2), seed, PaintWidth);
    for (int p = 0; p < 2; ++p) {
        w.ObjectTable[p] = players[p];
        PlaceAtRandomFloor(w, p);
    }
    w.GameState = StateBriefing;
}

// A new game through the new-game command, then the scenario's own level or dungeon.
void StartScenario(HeadlessGame& sg, const SoakScenario& s)
{
    Game& g = sg.game;
    g.w.GameState = StateCredits;
    sg.platform.QueueNewGame(SettingsFor(s));
    RunGuarded(g, [&] { StartNewGame(g); });
    if (s.dungeonSeed != 0)
        EnterDungeon(g, s.dungeonSeed);
    else if (s.ownMap.empty() && s.level > 1)
        RunGuarded(g, [&] { LoadLevel(g, uint8_t(s.level)); });
}

void Tally(SoakResult& r, const WorldCheck& c, int64_t tick)
{
    for (int k = 1; k < WorldFaultKinds; ++k) {
        if (c.first[k].fault == WorldFault::None)
            continue;
        if (r.faultTicks[k]++ == 0) {
            r.first[k] = c.first[k];
            r.firstTick[k] = tick;
        }
    }
}

} // namespace

const char* SoakModeName(SoakMode m)
{
    switch (m) {
    case SoakMode::OnePlayer: return "one";
    case SoakMode::Cooperative: return "coop";
    case SoakMode::Deathmatch: return "deathmatch";
    }
    return "?";
}

std::string ScenarioLabel(const SoakScenario& s)
{
    std::string what = s.dungeonSeed != 0  ? "dungeon" + std::to_string(s.dungeonSeed)
                       : !s.ownMap.empty() ? s.ownMap
                                           : "level" + std::to_string(s.level);
    return what + "/" + SoakModeName(s.mode);
}

SoakResult RunSoakScenario(const SoakScenario& s, int64_t ticks)
{
    const uint64_t seed = s.dungeonSeed * 1000003u + uint64_t(s.level) * 7919u + uint64_t(s.mode) + s.ownMap.size();
    const auto sg = MakeHeadlessGame(SoakOptions(seed));
    SyncCheck sync(SoakOptions(seed));
    Game& g = sg->game;
    SeedRandom(g.w.Random, seed);
    RandomState keys;
    SeedRandom(keys, seed ^ 0x5EEDu);

    // The window's creation: frame, sheets, hiscores, the title music.
    RunGuarded(g, [&] { OnWindowCreate(g); });
    StartDrawingCrew(g);
    StartScenario(*sg, s);

    SoakResult r;
    int briefing = 0;
    int outside = 0;
    const int shownBefore = int(sg->platform.windows.size());
    for (int64_t t = 0; t < ticks; ++t) {
        sg->platform.SetTick(int32_t(t));
        sg->audio.SetTick(int32_t(t));
        const uint8_t state = g.w.GameState;
        if (state == StateBriefing) {
            if (++briefing > BriefingTicks) {
                briefing = 0;
                LeaveBriefingByKey(g);
            }
        } else if (IsPlayState(state)) {
            outside = 0;
            ++r.playTicks;
            const PlayAction a = RandomPlayAction(keys);
            RunGuarded(g, [&] { ApplyPlayAction(g, sg->platform, a); });
        } else if (++outside > OutsidePlayTicks) {
            outside = 0;
            ++r.restarts;
            StartScenario(*sg, s);
        }
        sync.RunTimerEvent(*sg, int32_t(t));
        Tally(r, CheckWorld(g.w), t);
        ++r.ticks;
    }
    for (size_t i = size_t(shownBefore); i < sg->platform.windows.size(); ++i)
        if (sg->platform.windows[i].kind == WindowKind::Error)
            ++r.errorsShown;
    r.firstSyncMismatch = sync.firstMismatch;
    return r;
}

} // namespace ek
