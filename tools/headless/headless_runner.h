// The game without a window: a Game on the scripted platform and sound device, started as the window
// would start it, then driven timer event by timer event with a script's events in between. Used by
// emberkeep-headless and by the golden replays.
#pragma once
#include <cstdint>
#include <functional>

#include "headless_script.h"
#include "shell/game.h"
#include "shell/headless/scripted_audio.h"
#include "shell/headless/scripted_platform.h"

namespace ek {

struct HeadlessOptions {
    uint64_t seed = 0;
    int32_t width = 640;
    int32_t height = 480;
    // The frame is the screen's size; 0 makes the screen 1024 × 768, or the paint box's size where that
    // is bigger. A script that resizes beyond the screen sees the rest of the paint box stay black.
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    bool lenientMusic = false;
};

// Too big for the stack and not movable (the frame owns its font machinery): make it with make_unique.
struct HeadlessGame {
    explicit HeadlessGame(const HeadlessOptions& o);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    uint64_t seed;
    ScriptedPlatform platform;
    ScriptedAudio audio;
    Game game;
    bool closed = false;   // the main window has closed; nothing more is delivered
};

// Seeds the random generator from the options' seed, then creates and shows the main window.
void StartHeadlessGame(HeadlessGame& h);
void DeliverScriptEvent(HeadlessGame& h, const ScriptEvent& e);
// Timer events 0 .. ticks - 1, each after the script's events for it; afterTick sees the world after
// every timer event. Stops early once the window has closed; returns the number of timer events run.
int32_t RunHeadlessScript(HeadlessGame& h, const Script& script, int32_t ticks,
                          const std::function<void(int32_t tick)>& afterTick = {});

} // namespace ek
