// A fresh game for the screen tests: a 640 x 480 paint box and frame, synthetic sheets, the scripted
// platform that keeps the presented picture and the scripted sound device, which plays any track.
#pragma once
#include <memory>

#include "shell/headless/headless_game.h"
#include "support/text_frame.h"
#include "synthetic_sheets.h"

namespace ek::test {

struct ScreenGame {
    std::unique_ptr<HeadlessGame> headless = MakeHeadlessGame(HeadlessOptions{12345, 640, 480, 640, 480, true});
    Game& g = headless->game;
    WorldState& w = g.w;
    ScriptedPlatform& platform = headless->platform;
    ScriptedAudio& audio = headless->audio;

    ScreenGame()
    {
        CreateTextFrame(g.frame, 640, 480);
        BuildSyntheticSheets(g.sheets);
        w.ViewWidth = 640;
        w.ViewHeight = 480;
        for (int k = 0; k < MapFields; ++k) {
            w.TileMap[k] = NoField;
            w.LightMap[k] = Unlit;
        }
        for (GameObject& o : w.ObjectTable)
            o.target = NoTarget;
    }
    uint32_t Shown(int32_t x, int32_t y) const { return platform.PaintPixel(x, y); }
};

} // namespace ek::test
