/*
 * Small steps of a tick that act on the light map, the cooldowns and the frame counter. Wake zones
 * and carried lights share one helper, which lights the players' fields and then updates the
 * doors.
 */
#include "sim/tick_steps.h"

#include "sim/movement.h"
#include "world/light_map.h"

namespace ek {
namespace {

constexpr uint8_t LastPlayFrame = 15;

void LightPlayers(WorldState& w, int players, int kind)
{
    for (int p = 0; p < players && p < 2; ++p)
        AddLight(w, w.ObjectTable[p].row, w.ObjectTable[p].col, kind);
    UpdateDoors(w);
}

} // namespace

void WakeAroundPlayers(WorldState& w, int players) { LightPlayers(w, players, WakeZone); }

void LightTilesForFrame(WorldState& w)
{
    ResetLightMap(w);
    UpdateTileLights(w);
}

void LightPlayersForFrame(WorldState& w, int players) { LightPlayers(w, players, CarriedLight); }

void CountDownCooldown(WorldState& w, int player)
{
    if (!IsPlayer(player))
        return;
    GameObject& o = w.ObjectTable[player];
    if (o.cooldown == 0)
        return;
    // A cooldown already at 0 returned above, so EndStrike runs once, on the step from 1 to 0.
    --o.cooldown;
    if (o.cooldown == 0)
        EndStrike(w, player);
}

void AdvancePlayFrameCounter(WorldState& w)
{
    // The counter runs from 0 to 15: after 15 it becomes 16 and is set back to 0.
    w.FrameCounter = uint8_t(w.FrameCounter + 1);
    if (w.FrameCounter > LastPlayFrame)
        w.FrameCounter = 0;
}

} // namespace ek
