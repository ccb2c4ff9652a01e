/*
 * Decides when a player below the stairs is to be asked about climbing, and paces it with a delay
 * per player. A delay set to 15 in one tick is lowered to 14 in that same tick, so the stairs
 * react again 15 ticks later.
 */
#include "sim/stairs.h"

#include "world/field.h"
#include "world/messages.h"
#include "world/tiles.h"

namespace ek {

bool StandsBelowStairs(const WorldState& w, int player)
{
    if (!IsPlayer(player))
        return false;
    const GameObject& o = w.ObjectTable[player];
    return TileAt(w, o.row - 1, o.col) == TileStairs;
}

bool StairsQuestionDue(WorldState& w, int player)
{
    if (!StandsBelowStairs(w, player))
        return false;
    PlayerState& ps = w.Players[player];
    if (ps.stairsDelay != 0)
        return false;
    if (ps.hasKey == 0) {
        AddMessage(w, "Erst den Schlüssel finden! Kann nicht hinaufsteigen.");
        ps.stairsDelay = StairsWait;
        return false;
    }
    // A key value other than 0 or 1 gives neither message nor question, and starts no delay.
    if (ps.hasKey != 1)
        return false;
    ps.stairsDelay = StairsWait;
    return true;
}

bool StairsQuestionWouldBeDue(const WorldState& w, int player)
{
    // The mask keeps the index at 0 or 1, since the player number is checked only afterwards.
    const PlayerState& ps = w.Players[player & 1];
    return StandsBelowStairs(w, player) && ps.stairsDelay == 0 && ps.hasKey == 1;
}

void LowerStairsDelay(WorldState& w, int player)
{
    if (!IsPlayer(player))
        return;
    PlayerState& ps = w.Players[player];
    if (ps.stairsDelay > 0)
        --ps.stairsDelay;
}

} // namespace ek
