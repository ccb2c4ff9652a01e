// The main window's life: creation, first showing, resizing and closing, with the hidden scroll bars
// that seed the view origin. Called by the window shell (and the headless runner) on the window events.
#pragma once
#include "shell/game.h"

namespace ek {

// The hidden scroll bars never move; the view origin they give is replaced by every screen that draws.
constexpr int32_t HorizontalScrollPosition = 2000;
constexpr int32_t VerticalScrollPosition = 950;

void OnWindowCreate(Game& g);
// Takes over the sheets that main began reading before the window was made (a no-op otherwise): once the
// window has shown its first frame, and at the latest in the first timer event, before anything is drawn.
void FinishLoadingSheets(Game& g);
// The frame is made with one drawing thread, which is all the first frame needs: the crew of this
// machine's threads starts once the window has shown it, and at the latest in the window's first timer
// event (a no-op once it runs). The headless game starts it with the window's first showing.
void StartDrawingCrew(Game& g);
void OnWindowShow(Game& g);
void OnWindowResize(Game& g);
void OnWindowClose(Game& g);

} // namespace ek
