// Colours: the game's tables write them as 0xBBGGRR; the frame stores 0xFFRRGGBB pixels. Convert once,
// where a colour enters the frame.
#pragma once
#include <cstdint>

namespace ek {

constexpr uint32_t PixelFromBgr(uint32_t bbggrr)
{
    return 0xFF000000u | ((bbggrr & 0xFFu) << 16) | (bbggrr & 0xFF00u) | ((bbggrr >> 16) & 0xFFu);
}

constexpr uint32_t Black = 0x000000;
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Grey = 0x808080;

} // namespace ek
