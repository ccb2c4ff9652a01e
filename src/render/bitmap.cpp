/*
 * Turns the bytes of a Windows bitmap into opaque 0xFFRRGGBB pixels, top row first. The header is
 * read into a Layout and checked against the caller's limits, then the colour table is expanded,
 * and after that the pixel buffer is allocated and filled by the plain-row or the run-length
 * decoder. The later steps don't check the format again, so they depend on ReadLayout having
 * accepted it. A refused file ends in an IoError that names it.
 */
#include "render/bitmap.h"

#include <bit>

#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {
namespace {

constexpr size_t MaxBitmapBytes = 64u << 20;
constexpr size_t FileHeaderBytes = 14;
constexpr size_t HeaderProbeBytes = 1024; // enough for every header kind and its colour masks

// The compressions that paint programs write.
constexpr uint32_t Uncompressed = 0;
constexpr uint32_t RunLength8 = 1;
constexpr uint32_t RunLength4 = 2;
constexpr uint32_t ColourMasks = 3;
constexpr uint32_t ColourAndAlphaMasks = 6;

// Lowest byte first: 36 00 00 00 gives 54. Neither this nor U16 checks the length, so the caller
// must have made sure that the bytes exist.
uint32_t U32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

[[noreturn]] void Fail(const std::string& name, const std::string& why)
{
    throw IoError("Die Grafikdatei \"" + name + "\" ist unbrauchbar: " + why);
}

// One colour channel of a masked pixel, scaled to eight bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // A mask of 0 leaves bits at 0, which makes Of return 0. It has to return early:
    // countr_zero(0) is 32, and shifting a 32-bit value by 32 is undefined.
    explicit Channel(uint32_t m = 0) : mask(m)
    {
        if (m == 0)
            return;
        shift = std::countr_zero(m);
        bits = std::popcount(m >> shift);
    }
    uint32_t Of(uint32_t pixel) const
    {
        if (bits == 0)
            return 0;
        // With the mask 0x07E0 shift is 5 and bits is 6, so a full channel is 63 and widens to 63
        // << 2 = 252, not 255.
        const uint32_t v = (pixel & mask) >> shift;
        // A short channel is widened by shifting alone, as the common readers widen it.
        return bits >= 8 ? v >> (bits - 8) : v << (8 - bits);
    }
};

// What the decoders need from the header. In the one ReadLayout returns, width and height are
// positive and within the limits, and the row order is in bottomUp alone.
struct Layout {
    int32_t width = 0;
    int32_t height = 0;
    bool bottomUp = true;
    uint16_t bpp = 0;
    uint32_t compression = Uncompressed;
    uint32_t dataOffset = 0;
    Channel red, green, blue;
    size_t paletteAt = 0;
    uint32_t paletteEntries = 0;
    size_t paletteEntryBytes = 4;
};

// The masks of a 16- or 32-bit bitmap: after a plain info header, or inside the longer headers.
void ReadMasks(const std::vector<uint8_t>& b, const std::string& name, uint32_t headerSize, Layout& l)
{
    if (l.compression == ColourMasks || l.compression == ColourAndAlphaMasks) {
        // Offset 54 serves both cases: behind a 40-byte header the masks come next, and the longer
        // headers hold them right after those same 40 bytes.
        const size_t at = FileHeaderBytes + 40;
        if (at + 12 > b.size())
            Fail(name, "die Farbmasken fehlen.");
        l.red = Channel(U32(b, at));
        l.green = Channel(U32(b, at + 4));
        l.blue = Channel(U32(b, at + 8));
        if (headerSize == 40)
            l.paletteAt += l.compression == ColourAndAlphaMasks ? 16 : 12;
    } else if (l.bpp == 16) {
        l.red = Channel(0x7C00);
        l.green = Channel(0x03E0);
        l.blue = Channel(0x001F);
    } else {
        l.red = Channel(0xFF0000);
        l.green = Channel(0x00FF00);
        l.blue = Channel(0x0000FF);
    }
}

// The decoders rely on these pairs: run-length data always has a colour table, and a depth of 8 or
// less divides a byte evenly.
bool KnownKind(uint16_t bpp, uint32_t compression)
{
    switch (compression) {
    case Uncompressed: return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    case RunLength8: return bpp == 8;
    case RunLength4: return bpp == 4;
    case ColourMasks:
    case ColourAndAlphaMasks: return bpp == 16 || bpp == 32;
    default: return false;
    }
}

// Everything but the pixels, checked before anything is allocated for them.
Layout ReadLayout(const std::vector<uint8_t>& b, const std::string& name, const BitmapLimits& limits)
{
    // 26 bytes are the file header and the shortest picture header, so the fields up to offset 25
    // can be read before the header's kind is known.
    if (b.size() < FileHeaderBytes + 12 || b[0] != 'B' || b[1] != 'M')
        Fail(name, "keine Windows-Bitmap.");
    Layout l;
    l.dataOffset = U32(b, 10);
    const uint32_t headerSize = U32(b, 14);
    int64_t rawHeight = 0;
    if (headerSize == 12) { // the old core header: 16-bit sizes, three-byte colours
        l.width = U16(b, 18);
        rawHeight = U16(b, 20);
        l.bpp = U16(b, 24);
        l.paletteEntryBytes = 3;
    } else {
        if (headerSize < 40 || FileHeaderBytes + headerSize > b.size())
            Fail(name, "unbekannter Bitmap-Kopf.");
        l.width = int32_t(U32(b, 18));
        rawHeight = int32_t(U32(b, 22));
        l.bpp = U16(b, 28);
        l.compression = U32(b, 30);
        l.paletteEntries = U32(b, 46);
    }
    if (!KnownKind(l.bpp, l.compression))
        Fail(name, l.compression == Uncompressed ? "nicht unterstützte Farbtiefe." : "unbekannte Kompression.");
    // The sign of the height gives the row order. It is held in 64 bits because the lowest int32_t
    // has no positive counterpart in 32.
    l.bottomUp = rawHeight > 0;
    const int64_t height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (!l.bottomUp && (l.compression == RunLength8 || l.compression == RunLength4))
        Fail(name, "eine komprimierte Bitmap kann nicht von oben nach unten gespeichert sein.");
    if (l.width <= 0 || height <= 0 || l.width > limits.maxWidth || height > limits.maxHeight)
        Fail(name, "unmögliche Bildgröße " + std::to_string(l.width) + " × " + std::to_string(height) + " (höchstens " +
                       std::to_string(limits.maxWidth) + " × " + std::to_string(limits.maxHeight) + ").");
    if (l.width < limits.minWidth || height < limits.minHeight)
        Fail(name, "Bildgröße " + std::to_string(l.width) + " × " + std::to_string(height) + " kleiner als " +
                       std::to_string(limits.minWidth) + " × " + std::to_string(limits.minHeight) + ".");
    l.height = int32_t(height);
    l.paletteAt = FileHeaderBytes + headerSize;
    if (l.bpp >= 16)
        ReadMasks(b, name, headerSize, l);
    // A count of 0 stands for a full table, and one above the maximum is cut to it: 16 entries at
    // 4 bits.
    if (l.bpp <= 8 && (l.paletteEntries == 0 || l.paletteEntries > (1u << l.bpp)))
        l.paletteEntries = 1u << l.bpp;
    return l;
}

// Empty for depths above 8, whose pixels carry their own colour. Otherwise the table has 1 << bpp
// entries, however few the file holds, so no index of that depth can fall outside it.
std::vector<uint32_t> ReadPalette(const std::vector<uint8_t>& b, const std::string& name, const Layout& l)
{
    std::vector<uint32_t> palette;
    if (l.bpp > 8)
        return palette;
    if (l.paletteAt + size_t(l.paletteEntries) * l.paletteEntryBytes > b.size())
        Fail(name, "die Farbtabelle fehlt.");
    // Indices beyond the table are black, as if the table were full.
    palette.assign(size_t(1) << l.bpp, 0xFF000000u);
    for (uint32_t i = 0; i < l.paletteEntries; ++i) {
        // Entries are stored blue, green, red; a fourth byte is skipped. Behind the core header
        // the table starts at 14 + 12 = 26, so entry 2 is at 32.
        const size_t at = l.paletteAt + i * l.paletteEntryBytes;
        palette[i] = 0xFF000000u | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 1]) << 8) | b[at];
    }
    return palette;
}

// Alpha is fixed at 255; an alpha mask in the file is not read.
uint32_t MaskedPixel(const Layout& l, uint32_t v)
{
    return 0xFF000000u | l.red.Of(v) << 16 | l.green.Of(v) << 8 | l.blue.Of(v);
}

void DecodeRows(const std::vector<uint8_t>& b, const std::string& name, const Layout& l,
                const std::vector<uint32_t>& palette, Bitmap& bm)
{
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 words, so 16 bytes. The check below covers the whole picture; the pixel reads have
    // none of their own.
    const size_t stride = ((size_t(l.width) * l.bpp + 31) / 32) * 4;
    if (size_t(l.dataOffset) + stride * size_t(l.height) > b.size())
        Fail(name, "die Datei ist zu kurz.");
    for (int32_t y = 0; y < l.height; ++y) {
        const size_t row = l.dataOffset + stride * size_t(l.bottomUp ? l.height - 1 - y : y);
        uint32_t* out = &bm.pixels[size_t(y) * size_t(l.width)];
        for (int32_t x = 0; x < l.width; ++x) {
            switch (l.bpp) {
            case 32: out[x] = MaskedPixel(l, U32(b, row + size_t(x) * 4)); break;
            case 24: {
                const size_t at = row + size_t(x) * 3;
                out[x] = 0xFF000000u | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 1]) << 8) | b[at];
                break;
            }
            case 16: out[x] = MaskedPixel(l, U16(b, row + size_t(x) * 2)); break;
            default: {
                const size_t bit = size_t(x) * l.bpp;
                // The leftmost pixel is in the highest bits. At 4 bits, x = 2 is bit 8: byte 1
                // shifted by 4, its high half; x = 3 shifts by 0 and takes the low half.
                const uint32_t index = (b[row + bit / 8] >> (8 - l.bpp - bit % 8)) & ((1u << l.bpp) - 1);
                out[x] = palette[index];
            }
            }
        }
    }
}

// Run-length data, rows from the bottom: a count and a colour byte per run, or an escape (end of row,
// end of picture, a jump, or a run of literal indices padded to a whole word). Pixels the data never
// reaches keep the first colour of the table.
void DecodeRunLength(const std::vector<uint8_t>& b, const std::string& name, const Layout& l,
                     const std::vector<uint32_t>& palette, Bitmap& bm)
{
    std::fill(bm.pixels.begin(), bm.pixels.end(), palette[0]);
    const bool four = l.compression == RunLength4;
    size_t at = l.dataOffset;
    int64_t x = 0;
    int64_t row = 0; // counted from the bottom
    // Pixels outside the picture are dropped but still move x on. A run past the right edge does
    // not wrap, as row changes only through the escapes.
    auto put = [&](uint32_t index) {
        if (x < l.width && row < l.height)
            bm.pixels[size_t(l.height - 1 - row) * size_t(l.width) + size_t(x)] = palette[index];
        ++x;
    };
    auto need = [&](size_t n) {
        if (at + n > b.size())
            Fail(name, "die komprimierten Bilddaten brechen ab.");
    };
    // Each pass consumes at least two bytes, so the loop ends in need's error at the latest.
    while (row < l.height) {
        need(2);
        const uint8_t count = b[at];
        const uint8_t value = b[at + 1];
        at += 2;
        if (count > 0) {
            // A four-bit run uses the two halves of its byte in turn: count 5 with 0x3A writes 3,
            // A, 3, A, 3.
            for (int i = 0; i < count; ++i)
                put(four ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            need(2);
            x += b[at];
            row += b[at + 1];
            at += 2;
        } else {
            // Five four-bit literals take (5 + 1) / 2 = 3 bytes, and with the padding `at` moves
            // on by 4.
            const size_t bytes = four ? (size_t(value) + 1) / 2 : value;
            need(bytes);
            for (int i = 0; i < value; ++i)
                put(four ? (i % 2 == 0 ? b[at + size_t(i) / 2] >> 4 : b[at + size_t(i) / 2] & 0x0F)
                         : b[at + size_t(i)]);
            at += bytes + (bytes & 1);
        }
    }
}

} // namespace

Bitmap DecodeBitmap(const std::vector<uint8_t>& b, const std::string& name, const BitmapLimits& limits)
{
    const Layout l = ReadLayout(b, name, limits);
    const std::vector<uint32_t> palette = ReadPalette(b, name, l);
    if (size_t(l.dataOffset) > b.size())
        Fail(name, "die Datei ist zu kurz.");
    Bitmap bm;
    bm.width = l.width;
    bm.height = l.height;
    bm.pixels.resize(size_t(l.width) * size_t(l.height));
    if (l.compression == RunLength8 || l.compression == RunLength4)
        DecodeRunLength(b, name, l, palette, bm);
    else
        DecodeRows(b, name, l, palette, bm);
    return bm;
}

Bitmap LoadBitmapFile(const std::string& path, const BitmapLimits& limits)
{
    if (!FileExists(path))
        throw IoError("Die Grafikdatei \"" + path + "\" fehlt.");
    // The size is checked from the header first, so that an absurd picture is refused before its
    // pixels, or even its file, are read.
    ReadLayout(ReadFilePrefix(path, HeaderProbeBytes), path, limits);
    // The first layout serves only to throw. DecodeBitmap reads it again from the longer data, and
    // the colour table, which may not fit the probe, is looked at only there.
    return DecodeBitmap(ReadFilePrefix(path, MaxBitmapBytes), path, limits);
}

} // namespace ek
