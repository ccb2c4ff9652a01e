// The two-player game loop: one call per 100 ms tick while the state is StatePlayingTwo. Player 1 is
// drawn in the right half, player 2 in the left, each into the same frame at half width, which is
// copied and cleared after each half. The rules are RunPlayTick's; this file adds the music, the two
// halves and the sound.
#include "shell/screens/play_ticks.h"

#include "audio/sound_queue.h"
#include "render/map_renderer.h"
#include "render/panels.h"
#include "shell/platform.h"
#include "shell/screens/play_steps.h"
#include "shell/screens/present.h"
#include "sim/game_over.h"
#include "sim/play_tick.h"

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

void DrawTwoPlayerFrame(Game& g)
{
    const int32_t width = g.platform.PaintWidth();
    DrawHalf(g, 0, width / 2, width / 2);
    DrawHalf(g, 1, width / 2, 0);
}

} // namespace

void TwoPlayerTick(Game& g)
{
    WorldState& w = g.w;
    KeepDungeonMusic(g);
    ShellTickHost host(g, DrawTwoPlayerFrame);
    RunPlayTick(w, 2, host);
    PlayQueuedSound(w, g.audio, g.checks);
    // The half width belongs to this game alone: a tick that has left it, for the hiscores or at the
    // stairs for the ending or a briefing, hands the next screen the whole paint box.
    if (w.GameState != StatePlayingTwo)
        w.ViewWidth = g.platform.PaintWidth();
}

} // namespace ek
