// The two-player game loop: one call per 100 ms tick while the state is StatePlayingTwo. Player 1 is
// drawn in the right half, player 2 in the left, each into the same frame at half width, which is
// copied and cleared after each half. The rules are the simulation's steps; this file keeps their order.
#include "shell/screens/play_ticks.h"

#include "audio/sound_queue.h"
#include "render/map_renderer.h"
#include "render/panels.h"
#include "shell/game_music.h"
#include "shell/files/hiscore_store.h"
#include "shell/platform.h"
#include "shell/screens/play_steps.h"
#include "shell/screens/present.h"
#include "sim/cheats.h"
#include "sim/creature_ai.h"
#include "sim/deathmatch.h"
#include "sim/game_over.h"
#include "sim/movement.h"
#include "sim/pickups.h"
#include "sim/stairs.h"
#include "sim/tick_steps.h"
#include "world/messages.h"

namespace ek {
namespace {

// One half: the map centred on the player at half width, the panel, the messages, the banner.
void DrawHalf(Game& g, int player, int32_t halfWidth, int32_t dstX)
{
    WorldState& w = g.w;
    w.ViewWidth = halfWidth;
    CentreView(w, player);
    w.FollowedSlot = uint8_t(player);
    RenderMap(w, g.frame, g.sheets, g.checks.manyDetails, g.checks.heroOutlines);
    DrawStatusPanel(w, g.frame, g.sheets, player);
    DrawMessages(w, g.frame);
    if (const char* banner = HalfBanner(w, player))
        DrawCentredText(w, g.frame, w.ViewHeight / 2, 24, banner);
    PresentHalf(g, halfWidth, dstX);
}

// A cooperative game ends 31 ticks after either player fell.
void HandleCooperativeEnd(Game& g)
{
    WorldState& w = g.w;
    if (!CooperativeGameLost(w) || !CountGameOver(w))
        return;
    EnterResults(w, 2);
    PlayMusic(g, HiscoreMusic);
    StoreResults(g);
}

} // namespace

void TwoPlayerTick(Game& g)
{
    WorldState& w = g.w;
    KeepDungeonMusic(g);
    CountDownCheatBuffer(w);
    TestStairs(g, 0, true);
    // Player 2 is tested on the level player 1 may just have brought in; after the last level there
    // are no stairs left to ask about.
    if (w.GameState != StateEnding)
        TestStairs(g, 1, true);
    PlayerControls(w);
    PlayerWalk(w, 0);
    LowerStairsDelay(w, 0);
    PlayerWalk(w, 1);
    LowerStairsDelay(w, 1);
    WakeAroundPlayers(w, 2);
    UpdateCreatures(w);
    CountDownCooldown(w, 0);
    CountDownCooldown(w, 1);
    CollectItems(w);
    AdvancePlayFrameCounter(w);
    RelightForFrame(w, 2);
    AgeMessages(w);

    const int32_t width = g.platform.PaintWidth();
    DrawHalf(g, 0, width / 2, width / 2);
    DrawHalf(g, 1, width / 2, 0);
    PlayQueuedSound(w, g.audio, g.checks);

    HandleCooperativeEnd(g);
    RespawnFallenPlayers(w);
    // The half width belongs to this game alone: a tick that has left it, for the hiscores or at the
    // stairs for the ending or a briefing, hands the next screen the whole paint box.
    if (w.GameState != StatePlayingTwo)
        w.ViewWidth = width;
}

} // namespace ek
