#include "shell/screens/timer_tick.h"

#include "shell/input/direct_steering.h"
#include "shell/input/pads.h"
#include "shell/screens/play_ticks.h"
#include "shell/screens/screen_ticks.h"
#include "shell/input/window_events.h"
#include "shell/net/network_game.h"

namespace ek {

void OnTimer(Game& g)
{
    FinishLoadingSheets(g);
    PressDeviceKeys(g);
    // A network game plays its own ticks, in lockstep with the partner's machine.
    if (NetworkTimer(g))
        return;
    RunStateTicks(g);
}

void PressDeviceKeys(Game& g)
{
    ReadPads(g);
    FitPadKeys(g);
    SteerPlayers(g);
}

// Each test reads GameState as it is now, so a tick that changes to a state tested further down runs
// that state's first tick in the same timer event.
void RunStateTicks(Game& g)
{
    WorldState& w = g.w;
    if (w.GameState == StatePlaying)
        OnePlayerTick(g);
    if (w.GameState == StateCredits)
        CreditsTick(g);
    if (w.GameState == StateTitle)
        TitleTick(g);
    if (w.GameState == StateEnding)
        EndingTick(g);
    if (w.GameState == StatePlayingTwo)
        TwoPlayerTick(g);
    if (w.GameState == StateBriefing)
        DrawBriefing(g);
    if (w.GameState == StateHiscores)
        HiscoreTick(g);
    if (w.GameState == StateStart)
        w.GameState = StateTitle;
}

uint8_t PlayStateForPlayers(const WorldState& w)
{
    const GameObject& p2 = w.ObjectTable[1];
    return (p2.active != 0 && p2.health > 0) ? StatePlayingTwo : StatePlaying;
}

} // namespace ek
