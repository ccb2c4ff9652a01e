// The canvas's picture is the game's: a shipped level drawn from the editor's document equals the
// game's own frame of the same view after loading the level (lit as in play, with the same flicker);
// and the field under a pixel is the field drawn there.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/map_picture.h"
#include "editor_files.h"
#include "game_picture.h"
#include "render/map_renderer.h"
#include "world/field.h"

namespace editor {
namespace {

TEST(MapPicture, ShippedLevelLooksAsInTheGame)
{
    constexpr int32_t Width = 800, Height = 600;
    const auto path = std::filesystem::path(EK_SOURCE_DIR) / "levels" / "level03.lvl";
    const LevelDocument d = OpenLevelSource(test::ReadText(path), path.string());
    ek::SpriteSheets sheets;
    ek::LoadSpriteSheets(sheets);
    auto w = std::make_unique<ek::WorldState>();
    w->ViewWidth = Width;
    w->ViewHeight = Height;
    const ek::Field start{d.image.objects[0].row, d.image.objects[0].col};
    CentreViewOnField(*w, start.row, start.col);
    FillPictureWorld(*w, d, false);
    ek::OffscreenFrame frame;
    ek::CreateFrame(frame, Width, Height);
    ek::ClearFrame(frame);
    ek::RenderMap(*w, frame, sheets, true);
    const std::vector<uint32_t> game = test::GamesPicture(3, Width, Height, start);
    EXPECT_TRUE(frame.pixels == game);
    EXPECT_NE(std::count(game.begin(), game.end(), game.front()), Width * Height);
}

TEST(MapPicture, FieldUnderAPixel)
{
    auto w = std::make_unique<ek::WorldState>();
    w->ViewWidth = 640;
    w->ViewHeight = 480;
    CentreViewOnField(*w, 50, 50);
    for (const ek::Field f : {ek::Field{50, 50}, ek::Field{0, 0}, ek::Field{100, 0}, ek::Field{37, 81}}) {
        int32_t x = 0, y = 0, row = -1, col = -1;
        FieldCentrePixel(*w, f.row, f.col, x, y);
        for (const auto& [dx, dy] : {std::pair{0, 0}, {15, 0}, {-15, 0}, {0, 7}, {0, -7}}) {
            FieldAtPixel(*w, x + dx, y + dy, row, col);
            EXPECT_EQ(row, f.row);
            EXPECT_EQ(col, f.col);
        }
    }
    int32_t x = 0, y = 0;
    FieldCentrePixel(*w, 50, 50, x, y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
}

} // namespace
} // namespace editor
