// A wave file of the game's content read back whole: its format and its samples. Used by the sound
// content tests (the waves themselves, and how long the mixer needs to play one).
#pragma once
#include <string>
#include <vector>

namespace ek::test {

struct WaveFile {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    int format = 0;
    std::vector<float> samples; // -1..1
};

// Walks the RIFF chunks; any other layout leaves the result empty.
WaveFile ReadWave(const std::string& path);

} // namespace ek::test
