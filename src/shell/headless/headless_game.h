// The one way to build a Game without a window: the scripted platform and sound device wired in; its
// start seeds the random generator and runs the window's creation. Used by emberkeep-headless and the
// golden replays, the play bot, the tests, the benchmarks, the fuzzers and the soak.
#pragma once
#include <cstdint>
#include <memory>

#include "shell/game.h"
#include "shell/headless/scripted_audio.h"
#include "shell/headless/scripted_platform.h"
#include "world/menu_checks.h"

namespace ek {

struct HeadlessOptions {
    uint64_t seed = 0;   // of the random generator, and of the clock readings the dungeon generator seeds from
    int32_t width = 640; // the paint box
    int32_t height = 480;
    // The screen, whose size the frame has in game pixels (divided by the zoom); 0 makes it 1024 × 768,
    // or the paint box's size where that is bigger. A script that resizes beyond the screen sees the
    // rest of the paint box stay black.
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    // Every track plays, also one missing from the data folder, so that a run does not depend on which
    // music has been generated; a strict device refuses a missing one as the real one does.
    bool lenientMusic = false;
    // The zoom the game starts with, as the window's kept setting would give it (ZoomAuto or 1 to 4).
    uint8_t zoom = ZoomAuto;
    // The frame's text painter; none for a program that shows no picture: its frame draws no text.
    TextPainterMaker text = nullptr;
};

// Too big for the stack and not movable (the game refers to the platform and sound device beside it):
// made by MakeHeadlessGame, or on the heap as the base of a driver's own record (the benchmarks', the
// fuzzers', the play bot's).
struct HeadlessGame {
    explicit HeadlessGame(const HeadlessOptions& o);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    uint64_t seed;
    ScriptedPlatform platform;
    ScriptedAudio audio;
    Game game;
    bool closed = false; // the main window has closed; nothing more is delivered
};

// A fresh game on the scripted platform; no window event has run yet and the random generator is
// not seeded (StartHeadlessGame does both). Its hiscore table has no file until the driver names one.
std::unique_ptr<HeadlessGame> MakeHeadlessGame(const HeadlessOptions& o);
// The main window's creation and first showing, as the real window runs them, at tick 0.
void StartHeadlessGame(HeadlessGame& h);
// The platform's and the sound device's idea of the current tick.
void SetHeadlessTick(HeadlessGame& h, int32_t tick);
// The window closes when the game asked for it (menu "&Beenden" or the close box); closing writes the
// hiscore file as the real window does.
void CloseIfAsked(HeadlessGame& h);

} // namespace ek
