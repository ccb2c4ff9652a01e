#include "allocation_check.h"

#include "allocation_counter.h"
#include "shell/input/input.h"

namespace ek {
namespace {

constexpr int WarmTicks = 30;
constexpr int32_t Player1Keys[] = {38, 37, 17, 18}; // forward, turn, strike, cast
constexpr int32_t Player2Keys[] = {82, 68, 89, 65};

// A fixed pattern of held keys: each key held for a few ticks in turn. Key events are not part of the
// tick, but they are set before the count starts on each tick so that only the tick is counted.
void HoldKeys(Game& g, bool twoPlayers, int tick)
{
    for (int k = 0; k < 4; ++k) {
        const bool down = (tick / 3) % 4 == k;
        (down ? OnKeyDown : OnKeyUp)(g, Player1Keys[k]);
        if (twoPlayers)
            (down ? OnKeyDown : OnKeyUp)(g, Player2Keys[k]);
    }
}

// Nobody dies and mana never runs out, so the run stays in play and keeps casting.
void KeepPlayersGoing(WorldState& w)
{
    for (int p = 0; p < 2; ++p) {
        if (w.ObjectTable[p].active != 0)
            w.ObjectTable[p].health = 100;
        w.Players[p].mana = 100;
    }
}

} // namespace

AllocationFigure CountTickAllocations(const LevelChoice& level, bool twoPlayers, bool playing, int ticks)
{
    auto b = StartBenchGame(level, twoPlayers, 1920, 1080, WarmTicks);
    AllocationFigure f;
    for (int t = 0; t < ticks; ++t) {
        if (playing)
            HoldKeys(b->game, twoPlayers, t);
        KeepPlayersGoing(b->game.w);
        const uint64_t before = AllocationCount();
        RunBenchTick(*b);
        f.allocations += AllocationCount() - before;
        ++f.ticks;
    }
    f.endState = b->game.w.GameState;
    return f;
}

} // namespace ek
