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
    std::vector<uint32_t> pixels;   // row-major, top row first

    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Reads an uncompressed BMP of 1, 4, 8, 24 or 32 bits per pixel. Throws IoError naming the file and the
// reason when it is missing, short or of another kind.
Bitmap LoadBitmapFile(const std::string& path);
Bitmap DecodeBitmap(const std::vector<uint8_t>& bytes, const std::string& nameForErrors);

} // namespace ek
