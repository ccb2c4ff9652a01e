// The generated wave effects: the format the mixer loads, sensible lengths, full but unclipped level,
// click-free ends, and cries whose throats a player can tell apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio_content/mix_ceiling.h"
#include "audio_content/wave_file.h"

namespace {

using ek::test::ReadWave;
using ek::test::WaveFile;

std::string SoundPath(const std::string& name) { return std::string(EK_GAME_DIR) + "/sound/" + name; }

// Largest absolute sample in the half-open range from..to. The end is clipped to the wave's
// length, and a range with no samples in it gives 0.
float Peak(const std::vector<float>& s, size_t from, size_t to)
{
    float p = 0.0f;
    for (size_t i = from; i < to && i < s.size(); ++i)
        p = std::max(p, std::fabs(s[i]));
    return p;
}

// Level of the whole wave in dB of full scale: a constant 0.5 gives about -6 dB. The added 1e-12
// keeps the logarithm finite, so silence and an empty wave both come out at -120 dB.
double RmsDb(const std::vector<float>& s)
{
    double sum = 0.0;
    for (float x : s)
        sum += double(x) * x;
    return 10.0 * std::log10(sum / double(std::max<size_t>(s.size(), 1)) + 1e-12);
}

// Mean size of the sample-to-sample step against the level: low for deep voices, high for shrill ones.
double Brightness(const std::vector<float>& s)
{
    // Both sums are squares of amplitudes, so scaling the wave leaves the ratio as it is and loud
    // and soft cries compare fairly. A constant signal gives about 0, one that flips between +a
    // and -a at each sample gives about 2. The floor under the divisor turns silence into 0
    // instead of a division by zero.
    double level = 0.0, step = 0.0;
    for (size_t i = 1; i < s.size(); ++i) {
        level += double(s[i]) * s[i];
        step += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    }
    return std::sqrt(step / std::max(level, 1e-12));
}

// One effect and the bounds of its length in seconds, both inclusive.
struct EffectCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

const EffectCase kEffects[] = {
    {"select.wav", 0.05, 0.3}, {"heal.wav", 0.5, 2.0},    {"ball.wav", 0.5, 1.6},    {"ball2.wav", 0.6, 1.8},
    {"sword1.wav", 0.3, 1.0},  {"sword2.wav", 0.3, 1.0},  {"sword3.wav", 0.2, 0.6},  {"palad1.wav", 0.5, 1.5},
    {"palad2.wav", 0.7, 2.0},  {"amazon1.wav", 0.5, 1.5}, {"amazon2.wav", 0.7, 2.0}, {"dwarf1.wav", 0.5, 1.5},
    {"dwarf2.wav", 0.7, 2.0},  {"orc1.wav", 0.5, 1.5},    {"orc2.wav", 0.7, 2.0},    {"goblin1.wav", 0.5, 1.5},
    {"goblin2.wav", 0.7, 2.0}, {"fimir1.wav", 0.5, 1.8},  {"fimir2.wav", 0.7, 2.2},
};

TEST(WaveEffects, EachIsShortMonoPcmAtItsLevelWithQuietEnds)
{
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(c.name);
        const WaveFile w = ReadWave(SoundPath(c.name));
        // The assertion leaves the test at the first unreadable wave, because front() and back()
        // below need at least one sample.
        ASSERT_FALSE(w.samples.empty());
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
        const double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);

        const size_t n = w.samples.size();
        const float peak = Peak(w.samples, 0, n);
        EXPECT_GE(peak, 0.35f) << "too quiet";
        EXPECT_LE(peak, EffectCeiling) << "leaves the music no room";
        EXPECT_GE(RmsDb(w.samples), -36.0);

        // Rising from and sinking back to zero is what keeps the mixer from clicking.
        EXPECT_LT(std::fabs(w.samples.front()), 0.01f);
        EXPECT_LT(std::fabs(w.samples.back()), 0.01f);
        // At 22050 Hz the windows are 22050 / 2000 = 11 samples at the start and 22050 / 500 = 44
        // at the end.
        EXPECT_LT(Peak(w.samples, 0, size_t(w.rate) / 2000), 0.05f);    // first 0.5 ms
        EXPECT_LT(Peak(w.samples, n - size_t(w.rate) / 500, n), 0.05f); // last 2 ms
    }
}

TEST(WaveEffects, WarCriesRunFromDeepThroatsToShrillOnes)
{
    auto brightnessOf = [](const char* name) { return Brightness(ReadWave(SoundPath(name)).samples); };
    const double lavaDemon = brightnessOf("fimir1.wav");
    const double orc = brightnessOf("orc1.wav");
    const double warrior = brightnessOf("palad1.wav");
    const double warrioress = brightnessOf("amazon1.wav");
    const double shaman = brightnessOf("goblin1.wav");
    const double flyingDemon = brightnessOf("dwarf1.wav");
    // Comparing the larger of one pair with the smaller of the next orders the pairs, while the
    // two voices inside a pair may lie either way round.
    EXPECT_LT(std::max(lavaDemon, orc), std::min(warrior, warrioress));
    EXPECT_LT(std::max(warrior, warrioress), std::min(shaman, flyingDemon));
}

} // namespace
