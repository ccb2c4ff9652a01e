// The one-player game loop: one call per 100 ms tick while the state is StatePlaying. The rules are the
// simulation's steps; this file keeps their order and adds the drawing, the presenting and the sound.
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
#include "sim/game_over.h"
#include "sim/movement.h"
#include "sim/pickups.h"
#include "sim/stairs.h"
#include "sim/tick_steps.h"
#include "world/messages.h"

namespace ek {
namespace {

void DrawPlayView(Game& g)
{
    WorldState& w = g.w;
    w.ViewWidth = g.platform.PaintWidth();
    w.FollowedSlot = 0;
    RenderMap(w, g.frame, g.sheets, g.checks.manyDetails, g.checks.heroOutlines);
    DrawStatusPanel(w, g.frame, g.sheets, 0);
}

// The world goes on behind the text while the count runs; then the result is entered.
void HandleDeath(Game& g)
{
    WorldState& w = g.w;
    if (!HasFallen(w, 0))
        return;
    DrawCentredText(w, g.frame, w.ViewHeight / 2, 24, GameOverText);
    if (!CountGameOver(w))
        return;
    PlayMusic(g, HiscoreMusic);
    EnterResults(w, 1);
    StoreResults(g);
}

} // namespace

void SimulateOnePlayerTick(Game& g, ViewDrawer drawView)
{
    WorldState& w = g.w;
    CountDownCheatBuffer(w);
    TestStairs(g, 0, false);
    PlayerControls(w);
    PlayerWalk(w, 0);
    LowerStairsDelay(w, 0);
    WakeAroundPlayers(w, 1);
    UpdateCreatures(w);
    CountDownCooldown(w, 0);
    CollectItems(w);
    CentreView(w, 0);
    AdvancePlayFrameCounter(w);
    RelightForFrame(w, 1);
    if (drawView)
        drawView(g);
    AgeMessages(w);
}

void OnePlayerTick(Game& g)
{
    WorldState& w = g.w;
    KeepDungeonMusic(g);
    SimulateOnePlayerTick(g, DrawPlayView);
    DrawMessages(w, g.frame);
    HandleDeath(g);
    PresentFrame(g);
    PlayQueuedSound(w, g.audio, g.checks);
}

} // namespace ek
