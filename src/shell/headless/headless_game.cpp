/*
 * Runs a Game through its window's creation, showing and closing on a scripted platform and sound
 * device. StartHeadlessGame must come first, since it sets tick and seeds before any window event.
 * Those events run under RunGuarded, so a failing one reaches the platform's ShowError instead of
 * the driver.
 */
#include "shell/headless/headless_game.h"

#include <algorithm>

#include "shell/error_guard.h"
#include "shell/game_music.h"
#include "shell/input/window_events.h"
#include "world/random.h"

namespace ek {
namespace {

constexpr int32_t LeastScreenWidth = 1024;
constexpr int32_t LeastScreenHeight = 768;

// A positive request wins even below the minimum. With 0 asked, a paint width of 640 gives 1024
// and one of 1280 gives 1280.
int32_t ScreenSide(int32_t asked, int32_t least, int32_t paint) { return asked > 0 ? asked : std::max(least, paint); }

} // namespace

HeadlessGame::HeadlessGame(const HeadlessOptions& o)
    : seed(o.seed), platform(o.seed, o.width, o.height, ScreenSide(o.screenWidth, LeastScreenWidth, o.width),
                             ScreenSide(o.screenHeight, LeastScreenHeight, o.height)),
      audio(o.lenientMusic), game(platform, audio)
{
    // A zoom above MaxZoom falls back to ZoomAuto.
    game.checks.zoom = o.zoom <= MaxZoom ? o.zoom : ZoomAuto;
    // These games play in the data folder, which nothing may write into: the table stays in memory
    // unless the driver names a file of its own.
    game.files.hiscoreFile.clear();
    game.frame.makeText = o.text;
}

std::unique_ptr<HeadlessGame> MakeHeadlessGame(const HeadlessOptions& o) { return std::make_unique<HeadlessGame>(o); }

void SetHeadlessTick(HeadlessGame& h, int32_t tick)
{
    h.platform.SetTick(tick);
    h.audio.SetTick(tick);
}

void StartHeadlessGame(HeadlessGame& h)
{
    SetHeadlessTick(h, 0);
    SeedRandom(h.game.w.Random, h.seed);
    SeedTunes(h.game, h.seed);
    RunGuarded(h.game, [&] { OnWindowCreate(h.game); });
    RunGuarded(h.game, [&] { OnWindowShow(h.game); });
    StartDrawingCrew(h.game);
    CloseIfAsked(h);
}

void CloseIfAsked(HeadlessGame& h)
{
    if (h.closed || !h.platform.closeRequested)
        return;
    // Set before the handler runs, so a close that fails is not attempted again.
    h.closed = true;
    RunGuarded(h.game, [&] { OnWindowClose(h.game); });
}

} // namespace ek
