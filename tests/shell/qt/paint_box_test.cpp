// Presenting the frame: only the given rectangle reaches the paint box, clipped on every side.
#include <gtest/gtest.h>

#include "shell/qt/paint_box.h"

namespace ek {
namespace {

constexpr QRgb Red = 0xFFFF0000;

struct Case {
    const char* name;
    int32_t width, height, dstX, dstY;
    QRect painted; // where the frame's colour must appear in the 40 x 30 box
};

TEST(PaintBox, PresentCopiesOnlyTheRectangleInsideTheBox)
{
    OffscreenFrame frame;
    frame.width = 20;
    frame.height = 16;
    frame.pixels.assign(size_t(frame.width) * frame.height, Red);
    const Case cases[] = {
        {"inside", 10, 8, 5, 3, QRect(5, 3, 10, 8)},
        {"wider than the frame", 100, 8, 0, 0, QRect(0, 0, 20, 8)},
        {"over the right and bottom edge", 20, 16, 30, 25, QRect(30, 25, 10, 5)},
        {"left of and above the box", 20, 16, -15, -10, QRect(0, 0, 5, 6)},
        {"outside", 20, 16, 50, 0, QRect()},
        {"empty", 0, 16, 0, 0, QRect()},
    };
    for (const Case& c : cases) {
        PaintBox box;
        box.resize(40, 30);
        box.Present(frame, c.width, c.height, c.dstX, c.dstY);
        const QImage& picture = box.Picture();
        ASSERT_EQ(picture.size(), QSize(40, 30));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(picture.pixel(x, y), c.painted.contains(x, y) ? Red : 0xFF000000u)
                    << c.name << " at " << x << "," << y;
    }
}

} // namespace
} // namespace ek
