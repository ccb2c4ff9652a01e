// The zoom: client sizes and device pixel ratios give a factor, and the view, the frame and everything
// drawn from the paint box take the size in game pixels that follows.
#include <gtest/gtest.h>

#include <memory>

#include "headless_runner.h"
#include "render/zoom.h"
#include "shell/commands/menu_commands.h"

namespace ek {
namespace {

TEST(Zoom, ClientSizeAndPixelRatioGiveTheFactorAndTheView)
{
    const struct {
        int32_t width, height; // the paint box in the toolkit's logical pixels
        double ratio;
        uint8_t choice;
        int factor;
        int32_t viewWidth, viewHeight;
    } cases[] = {
        {1920, 1080, 1.0, ZoomAuto, 2, 960, 540},
        {3840, 2160, 1.0, ZoomAuto, 4, 960, 540},
        {1366, 768, 1.0, ZoomAuto, 1, 1366, 768},
        {1920, 1080, 2.0, ZoomAuto, 4, 960, 540}, // a HiDPI screen counts its real pixels
        {1536, 864, 1.25, ZoomAuto, 2, 960, 540},
        {1280, 960, 1.0, ZoomAuto, 2, 640, 480}, // exactly 640 × 480 is enough
        {1279, 960, 1.0, ZoomAuto, 1, 1279, 960},
        {1280, 720, 1.0, ZoomAuto, 1, 1280, 720}, // wide but too low
        {1921, 1081, 1.0, ZoomAuto, 2, 960, 540}, // the odd device pixel stays black
        {320, 200, 1.0, ZoomAuto, 1, 320, 200},
        {1920, 1080, 1.0, 1, 1, 1920, 1080},
        {1920, 1080, 1.0, 3, 3, 640, 360},
        {640, 480, 1.0, 4, 4, 160, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.ratio << ", choice "
                                        << int(c.choice));
        HeadlessOptions o;
        o.width = DevicePixels(c.width, c.ratio);
        o.height = DevicePixels(c.height, c.ratio);
        o.screenWidth = o.width;
        o.screenHeight = o.height;
        o.zoom = c.choice;
        const auto h = std::make_unique<HeadlessGame>(o);
        StartHeadlessGame(*h);
        EXPECT_EQ(h->platform.ZoomFactor(), c.factor);
        EXPECT_EQ(h->game.w.ViewWidth, c.viewWidth);
        EXPECT_EQ(h->game.w.ViewHeight, c.viewHeight);
        // The frame is the screen's size in game pixels.
        EXPECT_EQ(h->game.frame.width, o.width / c.factor);
        EXPECT_EQ(h->game.frame.height, o.height / c.factor);
    }
}

// Choosing another zoom refits the view and the frame at once, as a resize would.
TEST(Zoom, ChoosingAnotherZoomRefitsViewAndFrame)
{
    HeadlessOptions o;
    o.width = o.screenWidth = 1920;
    o.height = o.screenHeight = 1080;
    const auto h = std::make_unique<HeadlessGame>(o);
    StartHeadlessGame(*h);
    ASSERT_EQ(h->game.w.ViewWidth, 960);
    ChooseZoom(h->game, 1);
    EXPECT_EQ(h->game.w.ViewWidth, 1920);
    EXPECT_EQ(h->game.w.ViewHeight, 1080);
    EXPECT_EQ(h->game.frame.width, 1920);
    EXPECT_EQ(h->platform.checks.zoom, 1);
    ChooseZoom(h->game, 4);
    EXPECT_EQ(h->game.w.ViewWidth, 480);
    EXPECT_EQ(h->game.frame.height, 270);
}

} // namespace
} // namespace ek
