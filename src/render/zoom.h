// The integer zoom: how many device pixels wide and high each game pixel is shown, the paint box's
// size in game pixels that follows from it, and the enlarged copy of the frame into a picture of
// device pixels (nearest neighbour, whole pixels only, in bands on the frame's drawing crew). Used by
// the window's paint box, the scripted platform and the benchmarks.
#pragma once
#include <cstdint>

#include "render/frame.h"

namespace ek {

// "Automatisch" keeps at least this many game pixels.
constexpr int32_t LeastGameWidth = 640;
constexpr int32_t LeastGameHeight = 480;

struct ZoomedBox {
    int factor = 1;
    int32_t width = 0; // game pixels; the device pixels left over at the right and bottom stay black
    int32_t height = 0;
};

// A size in the toolkit's logical pixels as device pixels, at the screen's device pixel ratio.
int32_t DevicePixels(int32_t logical, double ratio);
// The factor for a zoom choice (ZoomAuto or 1 to 4) on a box of that many device pixels: a fixed
// choice as it is, "Automatisch" the largest that leaves at least 640 × 480 game pixels (at least 1).
int ZoomFactor(uint8_t choice, int32_t deviceWidth, int32_t deviceHeight);
ZoomedBox FitZoom(uint8_t choice, int32_t deviceWidth, int32_t deviceHeight);

// A picture of device pixels that presents the frame: 0xFFRRGGBB rows, `stride` pixels apart.
struct DevicePicture {
    uint32_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
};

// Copies the frame's rectangle (0, 0, width, height) to game pixel (dstX, dstY) of the picture, each
// pixel as factor × factor device pixels; what falls outside the frame or the picture's whole game
// pixels is left out. Returns the device rectangle written as x, y, width, height (width 0: nothing).
struct DeviceRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
};
DeviceRect PresentEnlarged(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY,
                           int factor, DevicePicture picture);
// The same copy, and the frame left black with a black brush as ClearFrame leaves it: each row is
// turned black while it is still in the cache from its copy, then the rest of the drawn area.
DeviceRect PresentEnlargedAndClear(OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY,
                                   int factor, DevicePicture picture);

} // namespace ek
