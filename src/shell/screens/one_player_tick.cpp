// The one-player game loop: one call per 100 ms tick while the state is StatePlaying. The rules are
// RunPlayTick's; this file adds the music, the frame of the whole paint box and the sound.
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

// The view is centred with the width of the frame before, then takes the paint box's width for this one.
void DrawOnePlayerFrame(Game& g)
{
    WorldState& w = g.w;
    CentreView(w, 0);
    w.ViewWidth = g.platform.PaintWidth();
    w.FollowedSlot = 0;
    RenderMap(w, g.frame, g.sheets, g.checks.manyDetails, g.checks.heroOutlines);
    DrawStatusPanel(w, g.frame, g.sheets, 0);
    DrawMessages(w, g.frame);
    // The world goes on behind the text while the count runs.
    if (HasFallen(w, 0))
        DrawCentredText(w, g.frame, w.ViewHeight / 2, 24, GameOverText);
    PresentFrame(g);
}

} // namespace

void OnePlayerTick(Game& g)
{
    KeepDungeonMusic(g);
    ShellTickHost host(g, DrawOnePlayerFrame);
    RunPlayTick(g.w, 1, host);
    PlayQueuedSound(g.w, g.audio, g.checks);
}

} // namespace ek
