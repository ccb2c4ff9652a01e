/*
 * Decodes a wave file held whole in memory: after the RIFF header it walks the chunks, and it
 * takes samples only once a format chunk has announced 16 bits.
 */
#include "audio_content/wave_file.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace ek::test {
namespace {

// Least significant byte first: 0x22 0x56 gives 0x5622 = 22050. The caller makes sure the bytes
// exist.
uint32_t ReadLittle(const std::vector<uint8_t>& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + size_t(i)];
    return v;
}

} // namespace

WaveFile ReadWave(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WaveFile w;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return w;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string tag(b.begin() + long(at), b.begin() + long(at) + 4);
        const uint32_t size = ReadLittle(b, at + 4, 4);
        const size_t body = at + 8;
        // A chunk that claims more bytes than remain ends the walk; what was read before it stays.
        if (body + size > b.size())
            break;
        if (tag == "fmt " && size >= 16) {
            w.format = int(ReadLittle(b, body, 2));
            w.channels = int(ReadLittle(b, body + 2, 2));
            w.rate = int(ReadLittle(b, body + 4, 4));
            w.bits = int(ReadLittle(b, body + 14, 2));
        } else if (tag == "data" && w.bits == 16) {
            for (size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(float(int16_t(ReadLittle(b, body + i, 2))) / 32768.0f);
        }
        // Chunks start at even offsets, so a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return w;
}

} // namespace ek::test
