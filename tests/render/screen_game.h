// A fresh game for the screen tests: a 640 x 480 paint box and frame, synthetic sheets, the scripted
// platform that keeps the presented picture and the scripted sound device, which plays any track.
#pragma once
#include <memory>

#include "shell/game.h"
#include "shell/headless/scripted_audio.h"
#include "shell/headless/scripted_platform.h"
#include "synthetic_sheets.h"

namespace ek::test {

struct ScreenGame {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
    WorldState& w = g.w;
    ScriptedPlatform platform{12345, 640, 480, 640, 480};
    ScriptedAudio audio{true};

    ScreenGame()
    {
        CreateFrame(g.frame, 640, 480);
        BuildSyntheticSheets(g.sheets);
        g.platform = &platform;
        g.audio = &audio;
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
