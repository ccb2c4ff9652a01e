/*
 * Builds a whole image file in a byte vector and writes it out in one go, throwing if that fails.
 * The integer helpers fix the byte order whatever the machine: BMP fields and the stored blocks'
 * lengths go low byte first, PNG fields and the zlib checksum high byte first. The PNG path nests
 * three layers: rows with a filter byte, a zlib stream around them, and chunks with length and
 * checksum around that.
 */
#include "file_writers.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

void Put16(std::vector<uint8_t>& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
void Put32Big(std::vector<uint8_t>& b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(uint8_t(v >> s));
}

void WriteBytes(const std::vector<uint8_t>& bytes, const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot create " + path);
    const size_t n = std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Buffered bytes may reach the disk only on closing, so that result counts too. The close
    // stands first in the condition so that it runs even after a short write.
    if (std::fclose(f) != 0 || n != bytes.size())
        throw std::runtime_error("cannot write " + path);
}

uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // The bracket 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise,
        // which applies the polynomial without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    Put32Big(out, uint32_t(data.size()));
    // The checksum covers type and data but not the length, so those two are joined first.
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32Big(out, Crc32(body.data(), body.size()));
}

} // namespace

void WriteBmp(const Image& img, const std::string& path)
{
    // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to 16.
    const uint32_t rowBytes = (uint32_t(img.width) * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * uint32_t(img.height);
    std::vector<uint8_t> b;
    b.reserve(54 + dataBytes);
    b.push_back('B');
    b.push_back('M');
    Put32(b, 54 + dataBytes);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, uint32_t(img.width));
    Put32(b, uint32_t(img.height)); // positive: bottom row first
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, dataBytes);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    for (int y = img.height - 1; y >= 0; --y) {
        for (int x = 0; x < img.width; ++x) {
            const Rgb8 p = img.At(x, y);
            b.push_back(p.b);
            b.push_back(p.g);
            b.push_back(p.r);
        }
        for (uint32_t pad = uint32_t(img.width) * 3; pad < rowBytes; ++pad)
            b.push_back(0);
    }
    WriteBytes(b, path);
}

void WritePng(const Image& img, const std::string& path)
{
    std::vector<uint8_t> raw;
    raw.reserve(size_t(img.height) * (size_t(img.width) * 3 + 1));
    for (int y = 0; y < img.height; ++y) {
        // Filter type 0: the row's bytes follow unchanged.
        raw.push_back(0);
        for (int x = 0; x < img.width; ++x) {
            const Rgb8 p = img.At(x, y);
            raw.push_back(p.r);
            raw.push_back(p.g);
            raw.push_back(p.b);
        }
    }
    // A zlib stream of stored blocks: no compression, but every reader accepts it.
    std::vector<uint8_t> z{0x78, 0x01};
    size_t at = 0;
    // A block's length field has 16 bits, so 70000 bytes split into 65535 and 4465. The body runs
    // once even without data, because the stream needs a final block.
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        Put16(z, uint32_t(n));
        Put16(z, uint32_t(~n & 0xFFFF));
        z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32, taken over the uncompressed bytes.
    uint32_t a = 1, bsum = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        bsum = (bsum + a) % 65521;
    }
    Put32Big(z, (bsum << 16) | a);

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> header;
    Put32Big(header, uint32_t(img.width));
    Put32Big(header, uint32_t(img.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    WriteBytes(out, path);
}

} // namespace bake
