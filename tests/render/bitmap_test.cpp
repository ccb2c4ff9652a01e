// The bitmap reader against the toolkit's own reader: every kind of Windows bitmap a paint program
// writes, built here byte by byte, must give exactly the toolkit's pixels; sizes beyond a caller's
// limit are refused before anything is allocated.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "render/bitmap.h"
#include "render/sheets.h"
#include "world/io_error.h"

namespace ek {
namespace {

constexpr int W = 7;
constexpr int H = 5;

void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A picture of 7 x 5 pixels, each a different index 0..15 (a 16-colour table of distinct colours).
int IndexAt(int x, int y) { return (x * 3 + y * 5) % 16; }
uint32_t Colour(int index)
{
    return 0xFF000000u | uint32_t(index * 16 + 3) << 16 | uint32_t(255 - index * 9) << 8 | uint32_t(index * 7);
}

struct Kind {
    const char* name;
    uint32_t headerSize; // 12, 40, 108 or 124
    uint16_t bpp;
    uint32_t compression;
    std::vector<uint32_t> masks; // red, green, blue (and alpha) when the kind carries them
    bool topDown = false;
    uint32_t paletteEntries = 16; // written; 0 in the header means "as many as the depth allows"
};

uint32_t PackMasked(uint32_t rgb, const std::vector<uint32_t>& masks)
{
    uint32_t v = 0;
    const uint32_t channels[3] = {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
    for (int c = 0; c < 3; ++c) {
        const uint32_t m = masks[size_t(c)];
        int shift = 0;
        while (!((m >> shift) & 1))
            ++shift;
        int bits = 0;
        while ((m >> (shift + bits)) & 1)
            ++bits;
        v |= (channels[c] >> (8 - std::min(bits, 8))) << shift;
    }
    if (masks.size() > 3)
        v |= masks[3];
    return v;
}

// Run-length rows from the bottom, with a literal run, a repeated run and an end of row each, and a
// jump over part of the second row so that the untouched pixels show.
std::vector<uint8_t> RunLengthData(bool four)
{
    std::vector<uint8_t> d;
    for (int row = 0; row < H; ++row) {
        const int y = H - 1 - row;
        if (row == 1) {
            d.insert(d.end(), {0, 2, 3, 1}); // jump three right and one up: row 2 starts at x 3
            continue;
        }
        const int start = row == 2 ? 3 : 0;
        // A literal run of the first three (or four) pixels, then one repeated pair for the rest.
        const int literal = std::min(W - start, four ? 4 : 3);
        d.push_back(0);
        d.push_back(uint8_t(literal));
        size_t bytes = 0;
        if (four) {
            for (int i = 0; i < literal; i += 2) {
                const int hi = IndexAt(start + i, y);
                const int lo = i + 1 < literal ? IndexAt(start + i + 1, y) : 0;
                d.push_back(uint8_t(hi << 4 | lo));
                ++bytes;
            }
        } else {
            for (int i = 0; i < literal; ++i, ++bytes)
                d.push_back(uint8_t(IndexAt(start + i, y)));
        }
        if (bytes & 1)
            d.push_back(0);
        const int rest = W - start - literal;
        if (rest > 0) {
            d.push_back(uint8_t(rest));
            d.push_back(four ? uint8_t(IndexAt(W - 1, y) << 4 | IndexAt(0, y)) : uint8_t(IndexAt(W - 1, y)));
        }
        d.insert(d.end(), {0, 0});
    }
    d.insert(d.end(), {0, 1});
    return d;
}

std::vector<uint8_t> Encode(const Kind& k)
{
    const bool core = k.headerSize == 12;
    const bool indexed = k.bpp <= 8;
    const size_t entryBytes = core ? 3 : 4;
    const size_t maskBytes = (k.headerSize == 40 && !k.masks.empty()) ? 4 * k.masks.size() : 0;
    const size_t paletteAt = 14 + k.headerSize + maskBytes;
    const size_t dataAt = paletteAt + (indexed ? k.paletteEntries * entryBytes : 0);
    std::vector<uint8_t> data;
    if (k.compression == 1 || k.compression == 2) {
        data = RunLengthData(k.compression == 2);
    } else {
        const size_t stride = (size_t(W) * k.bpp + 31) / 32 * 4;
        data.assign(stride * H, 0);
        for (int y = 0; y < H; ++y) {
            const size_t row = stride * size_t(k.topDown ? y : H - 1 - y);
            for (int x = 0; x < W; ++x) {
                const int i = IndexAt(x, y);
                const uint32_t rgb = Colour(i) & 0xFFFFFF;
                if (k.bpp <= 8) {
                    const size_t bit = size_t(x) * k.bpp;
                    const int index = k.bpp == 1 ? i & 1 : i;
                    data[row + bit / 8] |= uint8_t(index << (8 - k.bpp - bit % 8));
                } else if (k.bpp == 24) {
                    data[row + size_t(x) * 3] = uint8_t(rgb);
                    data[row + size_t(x) * 3 + 1] = uint8_t(rgb >> 8);
                    data[row + size_t(x) * 3 + 2] = uint8_t(rgb >> 16);
                } else {
                    const std::vector<uint32_t> masks = !k.masks.empty() ? k.masks
                                                        : k.bpp == 16    ? std::vector<uint32_t>{0x7C00, 0x03E0, 0x001F}
                                                                      : std::vector<uint32_t>{0xFF0000, 0xFF00, 0xFF};
                    const uint32_t v = PackMasked(rgb, masks);
                    if (k.bpp == 16)
                        Put16(data, row + size_t(x) * 2, v);
                    else
                        Put32(data, row + size_t(x) * 4, v);
                }
            }
        }
    }
    std::vector<uint8_t> b(dataAt + data.size(), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, uint32_t(b.size()));
    Put32(b, 10, uint32_t(dataAt));
    Put32(b, 14, k.headerSize);
    if (core) {
        Put16(b, 18, W);
        Put16(b, 20, H);
        Put16(b, 22, 1);
        Put16(b, 24, k.bpp);
    } else {
        Put32(b, 18, W);
        Put32(b, 22, k.topDown ? uint32_t(-H) : uint32_t(H));
        Put16(b, 26, 1);
        Put16(b, 28, k.bpp);
        Put32(b, 30, k.compression);
        Put32(b, 34, uint32_t(data.size()));
        Put32(b, 46, indexed ? k.paletteEntries : 0);
        for (size_t m = 0; m < k.masks.size(); ++m)
            Put32(b, 54 + 4 * m, k.masks[m]); // inside the longer headers, after the plain one
        if (k.headerSize >= 108)
            Put32(b, 70, 0x73524742); // "sRGB"
    }
    for (uint32_t i = 0; indexed && i < k.paletteEntries; ++i) {
        const uint32_t c = Colour(int(i));
        b[paletteAt + i * entryBytes] = uint8_t(c);
        b[paletteAt + i * entryBytes + 1] = uint8_t(c >> 8);
        b[paletteAt + i * entryBytes + 2] = uint8_t(c >> 16);
    }
    std::copy(data.begin(), data.end(), b.begin() + long(dataAt));
    return b;
}

TEST(Bitmap, EveryKindReadsAsTheToolkitReadsIt)
{
    const Kind kinds[] = {
        {"1 bit", 40, 1, 0, {}, false, 2},
        {"4 bits", 40, 4, 0, {}},
        {"8 bits, short colour table", 40, 8, 0, {}},
        {"8 bits, top row first", 40, 8, 0, {}, true},
        {"4 bits run-length", 40, 4, 2, {}},
        {"8 bits run-length", 40, 8, 1, {}},
        {"16 bits 5-5-5", 40, 16, 0, {}},
        {"16 bits 5-6-5 masks", 40, 16, 3, {0xF800, 0x07E0, 0x001F}},
        {"16 bits 4-4-4 masks, V5 header", 124, 16, 3, {0x0F00, 0x00F0, 0x000F, 0xF000}},
        {"24 bits", 40, 24, 0, {}},
        {"24 bits, core header", 12, 24, 0, {}},
        {"8 bits, core header", 12, 8, 0, {}, false, 256},
        {"32 bits", 40, 32, 0, {}},
        {"32 bits swapped masks", 40, 32, 3, {0x000000FF, 0x0000FF00, 0x00FF0000}},
        {"32 bits masks and alpha, V4 header", 108, 32, 3, {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF}},
        {"32 bits X8R8G8B8 masks, V5 header", 124, 32, 3, {0x00FF0000, 0x0000FF00, 0x000000FF, 0}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        Kind kind = k;
        if (kind.headerSize == 12 && kind.bpp == 8)
            kind.paletteEntries = 256; // the core header has no count: the table is always full
        const std::vector<uint8_t> bytes = Encode(kind);
        QImage reference;
        ASSERT_TRUE(reference.loadFromData(bytes.data(), int(bytes.size()), "BMP")) << "the toolkit refuses it";
        const Bitmap b = DecodeBitmap(bytes, k.name);
        ASSERT_EQ(b.width, W);
        ASSERT_EQ(b.height, H);
        const bool runLength = k.compression == 1 || k.compression == 2;
        int differing = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Pixels the run-length data jumps over have no colour of their own: the toolkit leaves
                // whatever its buffer held, this reader the table's first colour.
                if (runLength && (y == 3 || (y == 2 && x < 3))) {
                    EXPECT_EQ(b.At(x, y), Colour(0)) << x << ", " << y;
                    continue;
                }
                if ((b.At(x, y) & 0xFFFFFF) != (reference.pixel(x, y) & 0xFFFFFF) && differing++ < 3)
                    ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << b.At(x, y) << " instead of "
                                  << reference.pixel(x, y);
            }
        EXPECT_EQ(differing, 0);
    }
}

// A sheet of 16384 x 16384 pixels in one bit would cost a gigabyte of pixels: the header alone refuses
// it, whatever the file holds after it. Broken run-length data is refused, not read past its end.
TEST(Bitmap, RefusalsBeforeAnythingIsAllocated)
{
    Kind big{"big", 40, 1, 0, {}, false, 2};
    std::vector<uint8_t> header = Encode(big);
    Put32(header, 18, 16384);
    Put32(header, 22, 16384);
    header.resize(62); // the pixels are not even there
    try {
        DecodeBitmap(header, "riesig.bmp", BitmapLimits{2049, 3861});
        ADD_FAILURE() << "read";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("unmögliche Bildgröße 16384 × 16384"), std::string::npos) << e.what();
    }

    // The sheets take at most three times their layout's size each way and at least the layout (a smaller
    // sheet would play on with garbage), checked from the file's header.
    struct SheetCase {
        int32_t width, height;
        const char* reason;
    };
    const SheetCase sheetCases[] = {
        {16384, 16384, "(höchstens 2049 × 3861)"},
        {2049, 3862, "unmögliche Bildgröße 2049 × 3862"}, // the height alone too high
        {2050, 3861, "unmögliche Bildgröße 2050 × 3861"},
        {1, 1, "Bildgröße 1 × 1 kleiner als 683 × 1287"},
        {683, 1286, "kleiner als 683 × 1287"},
        {682, 1287, "kleiner als 683 × 1287"},
    };
    const std::string path = std::string(::testing::TempDir()) + "/riesig.bmp";
    header.resize(66); // one row of pixels: a 1 x 1 picture is whole
    for (const SheetCase& c : sheetCases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Put32(header, 18, uint32_t(c.width));
        Put32(header, 22, uint32_t(c.height));
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header.data()), long(header.size()));
        SpriteSheets sheets;
        try {
            LoadSpriteSheets(sheets, path.c_str(), path.c_str());
            ADD_FAILURE() << "read";
        } catch (const IoError& e) {
            EXPECT_NE(std::string(e.what()).find("Die Grafikdatei \"" + path + "\" ist unbrauchbar"),
                      std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    std::remove(path.c_str());

    std::vector<uint8_t> rle = Encode(Kind{"rle", 40, 8, 1, {}});
    rle.resize(rle.size() - 6); // the last row's end and the end of the picture are cut off
    EXPECT_THROW(DecodeBitmap(rle, "kurz.bmp"), IoError);
    std::vector<uint8_t> topDownRle = Encode(Kind{"rle", 40, 8, 1, {}});
    Put32(topDownRle, 22, uint32_t(-H));
    EXPECT_THROW(DecodeBitmap(topDownRle, "oben.bmp"), IoError);
}

} // namespace
} // namespace ek
