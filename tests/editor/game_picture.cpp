/*
 * Runs the game's own loading, lighting and drawing steps on a headless game and copies the
 * finished frame out, as the reference for the editor's picture.
 */
#include "game_picture.h"

#include "editor/map_picture.h"
#include "render/map_renderer.h"
#include "shell/headless/headless_game.h"
#include "shell/screens/load_level.h"
#include "sim/spells.h"
#include "sim/tick_steps.h"

namespace editor::test {

std::vector<uint32_t> GamesPicture(int level, int32_t width, int32_t height, ek::Field centre)
{
    auto headless = ek::MakeHeadlessGame(ek::HeadlessOptions{7, width, height, width, height, true});
    ek::Game& g = headless->game;
    ek::StartHeadlessGame(*headless);
    g.w.Players[0] = {};
    g.w.Players[1] = {};
    g.w.Players[0].present = g.w.Players[1].present = 1;
    g.w.Players[0].heroClass = 1;
    g.w.ObjectTable[0].health = g.w.ObjectTable[1].health = 100; // carried over from the level before
    ek::LoadLevel(g, uint8_t(level));
    g.w.ViewWidth = width;
    g.w.ViewHeight = height;
    CentreViewOnField(g.w, centre.row, centre.col);
    // Seeding comes after loading and right before the lighting, so the random flicker starts from
    // PictureSeed whatever was drawn from the generator earlier.
    ek::SeedRandom(g.w.Random, PictureSeed);
    ek::LightTilesForFrame(g.w);
    ek::UpdateProjectiles(g.w);
    ek::LightPlayersForFrame(g.w, 2);
    ek::ClearFrame(g.frame);
    ek::RenderMap(g.w, g.frame, g.sheets, true);
    std::vector<uint32_t> pixels;
    // Copies exactly width pixels of each row, so the result has no gaps between rows.
    for (int32_t y = 0; y < height; ++y)
        pixels.insert(pixels.end(), g.frame.Row(y), g.frame.Row(y) + width);
    return pixels;
}

} // namespace editor::test
