#include "shell/input/window_events.h"

#include <algorithm>

#include "audio/sounds.h"
#include "shell/game_music.h"
#include "shell/files/hiscore_store.h"
#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "shell/window_caption.h"
#include "shell/screens/present.h"
#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {
namespace {

void FitViewToPaintBox(Game& g)
{
    g.w.ViewHeight = g.platform.PaintHeight();
    g.w.ViewWidth = g.platform.PaintWidth();
    // The scroll bars sit on hidden panels and never move, so fitting them changes nothing but the
    // origin they give.
    g.w.ViewY = 2 * VerticalScrollPosition;
    g.w.ViewX = 2 * HorizontalScrollPosition;
}

// The frame is the screen's size in game pixels, which the zoom changes: a larger factor needs a
// smaller frame, a smaller one a larger frame, or the paint box would reach past it.
void FitFrameToScreen(Game& g)
{
    const int32_t width = g.platform.ScreenWidth();
    const int32_t height = g.platform.ScreenHeight();
    if (g.frame.width != std::max(1, width) || g.frame.height != std::max(1, height))
        ResizeFrame(g.frame, width, height);
}

// The title block waits below the view and the story at its bottom edge.
void PlaceTitleAtItsStart(WorldState& w)
{
    w.TextScrollY = w.ViewHeight + 200;
    w.StoryScrollY = w.ViewHeight;
}

bool TitleAtItsStart(const WorldState& w)
{
    return (w.GameState == StateStart || w.GameState == StateTitle) && w.TextScrollY == w.ViewHeight + 200 &&
           w.StoryScrollY == w.ViewHeight;
}

// A missing or broken sheet is reported, and the window opens all the same: the game draws what it has.
void LoadSheets(Game& g)
{
    try {
        LoadSpriteSheets(g.sheets);
    } catch (const IoError& e) {
        g.platform.ShowError(e.what());
    }
}

} // namespace

void FinishLoadingSheets(Game& g)
{
    if (g.sheets.pending.valid())
        LoadSheets(g);
}

void StartDrawingCrew(Game& g)
{
    if (g.frame.crew && g.frame.crew->Threads() > 1)
        return;
    SetDrawingThreads(g.frame, DrawingThreadsForThisMachine());
}

void OnWindowCreate(Game& g)
{
    g.platform.SetAppTitle("Loading...");
    g.platform.SetZoom(g.checks.zoom);
    CreateFrame(g.frame, g.platform.ScreenWidth(), g.platform.ScreenHeight(), 1);
    // Sheets already being read are left to finish while the window shows; a missing one is named now.
    if (!g.sheets.pending.valid() || !FileExists(SpriteSheetFile) || !FileExists(MaskSheetFile))
        LoadSheets(g);
    // A hiscore file that cannot be read is reported too, and the start goes on with the default table:
    // without the steps after it the title would have no size and the about window would never come.
    LoadHiscoreTable(g);
    PresentFrame(g);
    FitViewToPaintBox(g);
    g.w.AboutPending = 1;
    PlaceTitleAtItsStart(g.w);
    g.w.LevelNumber = 0;
    g.w.GameState = StateStart;
    ShowCaption(g, "Emberkeep");
    g.platform.SetAppTitle("Emberkeep");
    g.platform.ShowMenuChecks(g.checks);
    PlayMusic(g, IntroMusic);
}

void OnWindowShow(Game& g)
{
    if (g.w.AboutPending != 1)
        return;
    g.w.AboutPending = 0;
    ModalPause pause(g);
    g.platform.ShowAbout();
}

// The window is laid out and maximised only once it is shown, after OnWindowCreate has measured a paint box
// that had no size of its own yet: a title that has not begun to rise is placed for the size it gets.
void OnWindowResize(Game& g)
{
    FitFrameToScreen(g);
    const bool titleWaits = TitleAtItsStart(g.w);
    FitViewToPaintBox(g);
    if (titleWaits)
        PlaceTitleAtItsStart(g.w);
}

void OnWindowClose(Game& g)
{
    EndRecording(g);
    StoreHiscoreTable(g);
}

} // namespace ek
