#include "render/bitmap.h"

#include <array>

#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {
namespace {

constexpr size_t MaxBitmapBytes = 64u << 20;
constexpr int32_t MaxSide = 16384;

uint32_t U32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

[[noreturn]] void Fail(const std::string& name, const std::string& why)
{
    throw IoError("Die Grafikdatei \"" + name + "\" ist unbrauchbar: " + why);
}

} // namespace

Bitmap DecodeBitmap(const std::vector<uint8_t>& b, const std::string& name)
{
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        Fail(name, "keine Windows-Bitmap.");
    const uint32_t dataOffset = U32(b, 10);
    const uint32_t headerSize = U32(b, 14);
    if (headerSize < 40 || 14 + size_t(headerSize) > b.size())
        Fail(name, "unbekannter Bitmap-Kopf.");
    const int32_t width = int32_t(U32(b, 18));
    const int32_t rawHeight = int32_t(U32(b, 22));
    const uint16_t bpp = U16(b, 28);
    const uint32_t compression = U32(b, 30);
    uint32_t colours = U32(b, 46);
    if (compression != 0 && !(compression == 3 && bpp == 32))
        Fail(name, "komprimierte Bitmaps werden nicht unterstützt.");
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        Fail(name, "nicht unterstützte Farbtiefe.");
    const bool bottomUp = rawHeight > 0;
    const int32_t height = bottomUp ? rawHeight : -int64_t(rawHeight) > MaxSide ? MaxSide + 1 : -rawHeight;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        Fail(name, "unmögliche Bildgröße.");
    // Entries the file does not give stay black, as an index beyond the table reads.
    std::array<uint32_t, 256> palette;
    palette.fill(0xFF000000u);
    if (bpp <= 8) {
        if (colours == 0 || colours > (1u << bpp))
            colours = 1u << bpp;
        const size_t at = 14 + headerSize;
        if (at + size_t(colours) * 4 > b.size())
            Fail(name, "die Farbtabelle fehlt.");
        for (uint32_t i = 0; i < colours; ++i)
            palette[i] = 0xFF000000u | (uint32_t(b[at + i * 4 + 2]) << 16) | (uint32_t(b[at + i * 4 + 1]) << 8) |
                         b[at + i * 4];
    }
    const size_t stride = ((size_t(width) * bpp + 31) / 32) * 4;
    if (size_t(dataOffset) + stride * size_t(height) > b.size())
        Fail(name, "die Datei ist zu kurz.");
    Bitmap bm;
    bm.width = width;
    bm.height = height;
    bm.pixels.resize(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = b.data() + dataOffset + stride * size_t(bottomUp ? height - 1 - y : y);
        uint32_t* out = &bm.pixels[size_t(y) * size_t(width)];
        // One loop per depth: the sheets are read before the first frame.
        if (bpp == 24 || bpp == 32) {
            const size_t step = bpp / 8;
            for (int32_t x = 0; x < width; ++x, row += step)
                out[x] = 0xFF000000u | (uint32_t(row[2]) << 16) | (uint32_t(row[1]) << 8) | row[0];
        } else if (bpp == 8) {
            for (int32_t x = 0; x < width; ++x)
                out[x] = palette[row[x]];
        } else {
            for (int32_t x = 0; x < width; ++x) {
                const size_t bit = size_t(x) * bpp;
                out[x] = palette[(row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1)];
            }
        }
    }
    return bm;
}

Bitmap LoadBitmapFile(const std::string& path)
{
    if (!FileExists(path))
        throw IoError("Die Grafikdatei \"" + path + "\" fehlt.");
    return DecodeBitmap(ReadFilePrefix(path, MaxBitmapBytes), path);
}

} // namespace ek
