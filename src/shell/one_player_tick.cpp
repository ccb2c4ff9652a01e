// The one-player game loop: one call per 100 ms tick while the state is StatePlaying. The creatures of
// a tick act on the previous tick's light plus the player's wake zone; the frame is drawn with the
// light rebuilt afterwards.
#include "shell/play_ticks.h"

#include "audio/music.h"
#include "audio/sound_queue.h"
#include "render/map_renderer.h"
#include "render/panels.h"
#include "shell/platform.h"
#include "shell/play_steps.h"
#include "shell/present.h"
#include "sim/creature_ai.h"
#include "sim/movement.h"
#include "sim/pickups.h"
#include "sim/spells.h"
#include "world/hiscores.h"
#include "world/light_map.h"
#include "world/messages.h"

namespace ek {
namespace {

constexpr uint8_t GameOverTicks = 30;   // "GAME OVER" stays for one tick more than this

void WakeAroundPlayer(WorldState& w)
{
    const GameObject& p = w.ObjectTable[0];
    AddLight(w, p.row, p.col, WakeZone);
    UpdateDoors(w);
}

void RelightForFrame(WorldState& w)
{
    ResetLightMap(w);
    UpdateTileLights(w);
    UpdateProjectiles(w);
    const GameObject& p = w.ObjectTable[0];
    AddLight(w, p.row, p.col, CarriedLight);
    UpdateDoors(w);
}

void DrawPlayView(Game& g)
{
    WorldState& w = g.w;
    w.ViewWidth = g.platform.PaintWidth();
    w.FollowedSlot = 0;
    RenderMap(w, g.frame, g.sheets, g.checks.manyDetails);
    DrawStatusPanel(w, g.frame, g.sheets, 0);
}

// The world goes on behind the text while the count runs; then the result is entered.
void HandleDeath(Game& g)
{
    WorldState& w = g.w;
    if (w.ObjectTable[0].health > 0)
        return;
    DrawCentredText(w, g.frame, w.ViewHeight / 2, 24, "GAME OVER");
    w.GameOverTimer = uint8_t(w.GameOverTimer + 1);
    if (w.GameOverTimer <= GameOverTicks)
        return;
    PlayMusic(w, g.audio, g.checks, "hiscore.mid");
    InsertHiscore(w, 0);
    w.GameState = StateHiscores;
}

} // namespace

void OnePlayerTick(Game& g)
{
    WorldState& w = g.w;
    KeepDungeonMusic(g);
    CountDownCheatBuffer(w);
    TestStairs(g, 0, false);
    PlayerControls(w);
    PlayerWalk(w, 0);
    LowerStairsDelay(w, 0);
    WakeAroundPlayer(w);
    UpdateCreatures(w);
    CountDownCooldown(w, 0);
    CollectItems(w);
    CentreView(w, 0);
    AdvancePlayFrameCounter(w);
    RelightForFrame(w);
    DrawPlayView(g);
    AgeMessages(w);
    DrawMessages(w, g.frame);
    HandleDeath(g);
    PresentFrame(g);
    PlayQueuedSound(w, g.audio, g.checks);
}

} // namespace ek
