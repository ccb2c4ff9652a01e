// The main window's life: creation, first showing, resizing and closing, with the hidden scroll bars
// that seed the view origin. Called by the window shell (and the headless runner) on the window events.
#pragma once
#include "shell/game.h"

namespace ek {

// The hidden scroll bars never move; the view origin they give is replaced by every screen that draws.
constexpr int32_t ScrollBar1Position = 2000;
constexpr int32_t ScrollBar2Position = 950;

void FormCreate(Game& g);
// Takes over the sheets that main began reading before the window was made (a no-op otherwise): once the
// window has shown its first frame, and at the latest in the first timer event, before anything is drawn.
void FinishLoadingSheets(Game& g);
void FormShow(Game& g);
void FormResize(Game& g);
void FormClose(Game& g);

} // namespace ek
