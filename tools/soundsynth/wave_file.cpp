/*
 * Builds the complete file in memory, a 44-byte header followed by the samples, and writes it in
 * one go. The Put helpers append low byte first, as RIFF requires, whatever the byte order of the
 * machine.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

void PutU16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Copies exactly four characters without the terminating zero, so tag must have at least four.
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

bool WriteWaveFile(const Wave& w, const std::string& path)
{
    const uint32_t dataBytes = static_cast<uint32_t>(w.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after the first 8 bytes: one second of sound has 44100 data bytes and
    // stores 44136 here.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, 1); // mono
    PutU32(out, kSampleRate);
    PutU32(out, kSampleRate * 2); // bytes per second
    PutU16(out, 2);               // bytes per frame
    PutU16(out, 16);              // bits per sample
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : w.samples) {
        // Clamping comes before the conversion, as 1.2 would scale to 39320 and wrap to a negative
        // sample.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
