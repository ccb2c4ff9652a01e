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

namespace {

struct WaveFile {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    int format = 0;
    std::vector<float> samples;   // -1..1
};

uint32_t ReadLittle(const std::vector<uint8_t>& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + size_t(i)];
    return v;
}

// Walks the RIFF chunks; any other layout leaves the result empty.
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
        at = body + size + (size & 1);
    }
    return w;
}

std::string SoundPath(const std::string& name)
{
    return std::string(EK_GAME_DIR) + "/sound/" + name;
}

float Peak(const std::vector<float>& s, size_t from, size_t to)
{
    float p = 0.0f;
    for (size_t i = from; i < to && i < s.size(); ++i)
        p = std::max(p, std::fabs(s[i]));
    return p;
}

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
    double level = 0.0, step = 0.0;
    for (size_t i = 1; i < s.size(); ++i) {
        level += double(s[i]) * s[i];
        step += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    }
    return std::sqrt(step / std::max(level, 1e-12));
}

struct EffectCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

const EffectCase kEffects[] = {
    {"select.wav", 0.05, 0.3},  {"heal.wav", 0.5, 2.0},    {"ball.wav", 0.5, 1.6},
    {"ball2.wav", 0.6, 1.8},    {"sword1.wav", 0.3, 1.0},  {"sword2.wav", 0.3, 1.0},
    {"sword3.wav", 0.2, 0.6},   {"palad1.wav", 0.5, 1.5},  {"palad2.wav", 0.7, 2.0},
    {"amazon1.wav", 0.5, 1.5},  {"amazon2.wav", 0.7, 2.0}, {"dwarf1.wav", 0.5, 1.5},
    {"dwarf2.wav", 0.7, 2.0},   {"orc1.wav", 0.5, 1.5},    {"orc2.wav", 0.7, 2.0},
    {"goblin1.wav", 0.5, 1.5},  {"goblin2.wav", 0.7, 2.0}, {"fimir1.wav", 0.5, 1.8},
    {"fimir2.wav", 0.7, 2.2},
};

TEST(WaveEffects, EachIsShortMonoPcmAtItsLevelWithQuietEnds)
{
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(c.name);
        const WaveFile w = ReadWave(SoundPath(c.name));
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
        EXPECT_LT(Peak(w.samples, 0, size_t(w.rate) / 2000), 0.05f);      // first 0.5 ms
        EXPECT_LT(Peak(w.samples, n - size_t(w.rate) / 500, n), 0.05f);  // last 2 ms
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
    EXPECT_LT(std::max(lavaDemon, orc), std::min(warrior, warrioress));
    EXPECT_LT(std::max(warrior, warrioress), std::min(shaman, flyingDemon));
}

} // namespace
