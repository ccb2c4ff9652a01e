// A small stage for the renderer tests: a world whose view puts field (50, 50) at (360, 260) of an
// 800 x 600 frame, synthetic sheets, and ways to place tiles and objects.
#pragma once
#include <memory>

#include "render/frame.h"
#include "render/sheets.h"
#include "support/text_frame.h"
#include "synthetic_sheets.h"
#include "world/field.h"
#include "world/placement.h"
#include "world/world_state.h"

namespace ek::test {

struct MapScene {
    std::unique_ptr<WorldState> world = std::make_unique<WorldState>();
    WorldState& w = *world;
    OffscreenFrame f;
    SpriteSheets s;

    MapScene()
    {
        CreateTextFrame(f, 800, 600);
        ClearFrame(f);
        BuildSyntheticSheets(s);
        w.ViewWidth = 800;
        w.ViewHeight = 600;
        w.ViewX = 4500 - 360;
        w.ViewY = 1800 - 260;
        for (int k = 0; k < MapFields; ++k) {
            w.TileMap[k] = NoField;
            w.LightMap[k] = Unlit;
        }
    }

    void Field(int row, int col, uint8_t tile, uint8_t light)
    {
        SetTile(w, row, col, tile);
        SetLight(w, row, col, light);
    }
    GameObject& Put(int slot, int row, int col, uint8_t frame)
    {
        GameObject& o = w.ObjectTable[slot];
        PlaceNewObject(o, o.type, frame, row, col);
        return o;
    }
    // Top-left of the field's 75 x 75 box on the frame.
    Point Box(int row, int col) const
    {
        return {FieldStepX * (row - col) + 4500 - w.ViewX, FieldStepY * (row + col) - w.ViewY};
    }
    uint32_t At(int32_t x, int32_t y) const { return f.Row(y)[x]; }
    int Count(uint32_t pixel) const
    {
        int n = 0;
        for (uint32_t p : f.pixels)
            n += p == pixel;
        return n;
    }
};

} // namespace ek::test
