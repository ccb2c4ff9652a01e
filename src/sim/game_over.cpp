/*
 * Judges from health who has fallen, times the end of the game and moves it on to the hiscores.
 */
#include "sim/game_over.h"

#include "world/hiscores.h"

namespace ek {

bool HasFallen(const WorldState& w, int player) { return IsPlayer(player) && w.ObjectTable[player].health <= 0; }

bool CooperativeGameLost(const WorldState& w) { return w.Deathmatch == 0 && (HasFallen(w, 0) || HasFallen(w, 1)); }

bool CountGameOver(WorldState& w)
{
    w.GameOverTimer = uint8_t(w.GameOverTimer + 1);
    // Counting from 0, the 30th call compares 30 > 30 and gives false; the 31st gives true.
    return w.GameOverTimer > GameOverTicks;
}

void EnterResults(WorldState& w, int players)
{
    for (int p = 0; p < players && p < 2; ++p)
        InsertHiscore(w, p);
    w.GameState = StateHiscores;
}

const char* HalfBanner(const WorldState& w, int viewer)
{
    if (w.Deathmatch != 0 || !IsPlayer(viewer))
        return nullptr;
    const int self = viewer;
    // The viewer's own fall goes first, so with both down each half reads "GAME OVER".
    if (HasFallen(w, self))
        return GameOverText;
    if (HasFallen(w, 1 - self))
        return "FRIEND LOST";
    return nullptr;
}

} // namespace ek
