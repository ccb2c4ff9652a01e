#include "sim/play_tick.h"

#include "sim/cheats.h"
#include "sim/creature_ai.h"
#include "sim/deathmatch.h"
#include "sim/game_over.h"
#include "sim/movement.h"
#include "sim/pickups.h"
#include "sim/spells.h"
#include "sim/stairs.h"
#include "sim/tick_steps.h"
#include "world/messages.h"

namespace ek {
namespace {

// The question when it is due; on yes the level changes. Only the two-player game scores the climb
// (in a deathmatch), and only player 1's climb plays a sound.
void TestStairs(WorldState& w, int player, int players, PlayTickHost& host)
{
    if (!StairsQuestionDue(w, player) || !host.ClimbsStairs(player))
        return;
    // A level that cannot be read takes the climb's points back, since the climb then leaves the game
    // where it was.
    PlayerState& ps = w.Players[player]; // a player: the question was due
    const uint16_t scoreBefore = ps.score;
    const uint8_t levelBefore = w.LevelNumber;
    if (players == 2)
        ScoreClimb(w, player);
    try {
        host.EnterLevel(levelBefore + 1, player == 0);
    } catch (...) {
        if (w.LevelNumber == levelBefore)
            ps.score = scoreBefore;
        throw;
    }
}

// One player's game ends 31 ticks after his fall; a cooperative one 31 ticks after either player's.
bool GameEndsByDeath(WorldState& w, int players)
{
    const bool fallen = players == 2 ? CooperativeGameLost(w) : HasFallen(w, 0);
    return fallen && CountGameOver(w);
}

} // namespace

void RunPlayTick(WorldState& w, int players, PlayTickHost& host)
{
    const int n = players == 2 ? 2 : 1;
    CountDownCheatBuffer(w);
    // The stairs before everything the players do: the rest of the tick plays on the level a yes brings
    // in (or, after level 15, on the old one behind the ending).
    TestStairs(w, 0, n, host);
    // Player 2 is tested on the level player 1 may just have brought in; after the last level there
    // are no stairs left to ask about.
    if (n == 2 && w.GameState != StateEnding)
        TestStairs(w, 1, n, host);
    // The controls before the walk: a turn or a blow of this tick decides whether the step is taken.
    // Player 1 steps first and may stand in player 2's way; each stairs delay counts down after the
    // stairs may have set it.
    PlayerControls(w);
    for (int p = 0; p < n; ++p) {
        PlayerWalk(w, p);
        LowerStairsDelay(w, p);
    }
    // The creatures act on the light of the tick before plus the players' wake zones, so the zones
    // come first and the light is rebuilt only after them.
    WakeAroundPlayers(w, n);
    UpdateCreatures(w);
    // After the controls: a blow's cooldown of 3 is down to 2 at the end of its own tick.
    for (int p = 0; p < n; ++p)
        CountDownCooldown(w, p);
    // After the walk: an item reached by this tick's step is taken in it.
    CollectItems(w);
    // After the creatures: a fall waits while the counter they saw was even.
    AdvancePlayFrameCounter(w);
    // The light the frame is drawn with: the tiles' light first, since the projectiles fly now and add
    // the light of their new fields to it; then the players' carried lights and the doors.
    LightTilesForFrame(w);
    UpdateProjectiles(w);
    LightPlayersForFrame(w, n);
    AgeMessages(w);
    // The frame shows the fallen where they fell: the count, the results and the deathmatch's return
    // come after it.
    host.ShowFrame();
    if (GameEndsByDeath(w, n)) {
        EnterResults(w, n);
        host.StoreResults();
    }
    // A deathmatch brings the fallen back at once, as its tick's last step.
    if (n == 2)
        RespawnFallenPlayers(w);
}

} // namespace ek
