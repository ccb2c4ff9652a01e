// The enlarged copy into a picture of device pixels: drawn in bands by the frame's crew, it is the same
// nearest-neighbour picture, cut to whole game pixels, at every factor, place and crew size.
#include <gtest/gtest.h>

#include <vector>

#include "render/frame.h"
#include "render/zoom.h"

namespace ek {
namespace {

struct EnlargeCase {
    int factor;
    int32_t frameW, frameH;     // the frame, copied whole
    int32_t dstX, dstY;         // game pixel in the picture; negative cuts the frame's left/top
    int32_t pictureW, pictureH; // device pixels; not always a multiple of the factor
};

constexpr EnlargeCase Cases[] = {
    {2, 37, 23, 0, 0, 74, 46},   // exactly the frame
    {3, 37, 23, 2, 1, 100, 61},  // leftover device pixels at the right and bottom
    {4, 37, 23, -5, -3, 90, 60}, // the frame's left and top cut off, its right too
    {2, 5, 3, 1, 1, 40, 40},     // fewer rows than the crew has threads
    {1, 37, 23, 3, 2, 41, 30},
};

// Each frame pixel, from game pixel (dstX, dstY) on, shown as factor x factor device pixels, as a player sees it.
uint32_t Expected(const EnlargeCase& c, const OffscreenFrame& f, int32_t px, int32_t py, uint32_t untouched)
{
    const int32_t gx = px / c.factor - c.dstX, gy = py / c.factor - c.dstY;
    const bool whole = px / c.factor < c.pictureW / c.factor && py / c.factor < c.pictureH / c.factor;
    if (!whole || gx < 0 || gy < 0 || gx >= f.width || gy >= f.height)
        return untouched;
    return f.Row(gy)[gx];
}

TEST(EnlargedCopy, BandsGiveTheSamePictureAsOneThread)
{
    constexpr uint32_t Untouched = 0x12345678u;
    for (const EnlargeCase& c : Cases) {
        for (int threads : {1, 3, 8}) {
            OffscreenFrame f;
            CreateFrame(f, c.frameW, c.frameH, threads);
            for (size_t i = 0; i < f.pixels.size(); ++i)
                f.pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u);
            const int32_t stride = c.pictureW + 3;
            std::vector<uint32_t> picture(size_t(stride) * size_t(c.pictureH), Untouched);
            PresentEnlarged(f, f.width, f.height, c.dstX, c.dstY, c.factor,
                            {picture.data(), c.pictureW, c.pictureH, stride});
            for (int32_t py = 0; py < c.pictureH; ++py)
                for (int32_t px = 0; px < c.pictureW; ++px)
                    ASSERT_EQ(picture[size_t(py) * size_t(stride) + size_t(px)], Expected(c, f, px, py, Untouched))
                        << "factor " << c.factor << ", " << threads << " threads, device pixel " << px << "," << py;
        }
    }
}

// The present that clears as it copies: the same picture as the plain copy, of the whole frame or of its
// left part (a half view), and a frame left black with nothing left to clear.
TEST(EnlargedCopy, PresentAndClearShowsTheSameAndLeavesTheFrameBlack)
{
    const uint32_t black = PixelFromBgr(Black);
    for (const EnlargeCase& c : Cases)
        for (int threads : {1, 3})
            for (int32_t part : {1, 2}) {
                OffscreenFrame f;
                CreateFrame(f, c.frameW, c.frameH, threads);
                for (size_t i = 0; i < f.pixels.size(); ++i)
                    f.pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u);
                MarkDrawn(f, 0, 0, f.width, f.height);
                const int32_t stride = c.pictureW + 3;
                std::vector<uint32_t> copied(size_t(stride) * size_t(c.pictureH), 0x12345678u), moved = copied;
                const DevicePicture a{copied.data(), c.pictureW, c.pictureH, stride};
                const DevicePicture b{moved.data(), c.pictureW, c.pictureH, stride};
                PresentEnlarged(f, f.width / part, f.height, c.dstX, c.dstY, c.factor, a);
                PresentEnlargedAndClear(f, f.width / part, f.height, c.dstX, c.dstY, c.factor, b);
                ASSERT_EQ(copied, moved) << "factor " << c.factor << ", " << threads << " threads, part " << part;
                for (uint32_t px : f.pixels)
                    ASSERT_EQ(px, black) << "factor " << c.factor << ", " << threads << " threads, part " << part;
                EXPECT_TRUE(f.drawn.Empty());
            }
}

} // namespace
} // namespace ek
