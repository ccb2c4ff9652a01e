// A bitmap in memory (0xFFRRGGBB pixels) and the reader of Windows bitmap files, used for the two sprite
// sheets and the pictures of the dialogs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ek {

struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels; // row-major, top row first

    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// The sizes of picture a caller takes; anything larger is refused before its pixels are allocated,
// anything smaller before they are read.
struct BitmapLimits {
    int32_t maxWidth = 16384;
    int32_t maxHeight = 16384;
    int32_t minWidth = 1;
    int32_t minHeight = 1;
};

// Reads every kind of Windows bitmap that paint programs write: 1, 4 and 8 bits with a colour table
// (also run-length compressed), 16 and 32 bits with or without colour masks, 24 bits; the old core
// header too. Throws IoError naming the file and the reason when it is missing, short, too large or of
// another kind.
Bitmap LoadBitmapFile(const std::string& path, const BitmapLimits& limits = {});
Bitmap DecodeBitmap(const std::vector<uint8_t>& bytes, const std::string& nameForErrors,
                    const BitmapLimits& limits = {});

} // namespace ek
