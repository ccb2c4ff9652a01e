// Every effect as the game's own mixer plays it: through the SDL mixer backend onto SDL's disk output,
// read back from the file and measured. The disk output runs without delay, so the whole set takes a
// moment; each effect is waited for until the file holds all of it, however slow the machine is.
// Effects need no clock, unlike the music (measured in music_content_test.cpp).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sdl/sdl_mixer_audio.h"
#include "audio/volumes.h"
#include "audio/sounds.h"
#include "world/object_types.h"
#include "audio_content/mix_ceiling.h"
#include "audio_content/wave_file.h"

namespace {

// Every file the game offers as an effect, from its own table of sounds.
std::vector<std::string_view> EffectFiles()
{
    std::vector<ek::SoundEffect> all = {ek::ConfirmSound,      ek::SpellChosenSound,  ek::CheatSound,
                                        ek::NewGameSound,      ek::HealingSpellSound, ek::ItemTakenSound,
                                        ek::SpellCastSound,    ek::ShamanThrowSound,  ek::ProjectileBlockedSound,
                                        ek::ProjectileHitSound};
    all.insert(all.end(), std::begin(ek::SwordSounds), std::end(ek::SwordSounds));
    for (int type = 0; type <= ek::LastCreatureType; ++type)
        for (const ek::SoundEffect& cry : {ek::KindOf(uint8_t(type)).warCry, ek::KindOf(uint8_t(type)).deathCry})
            if (!cry.file.empty())
                all.push_back(cry);
    std::vector<std::string_view> files;
    for (const ek::SoundEffect& e : all)
        if (std::find(files.begin(), files.end(), e.file) == files.end())
            files.push_back(e.file);
    return files;
}

// The mixer's output: 44100 frames a second of two 16-bit channels, mixed 1024 frames at a time.
constexpr uintmax_t OutputRate = 44100;
constexpr uintmax_t FrameBytes = 4;
// Between the return of the play call (the file is loaded by then, while the output ran on with
// silence) and the file lie at most the buffer being written and the file's own buffer: the effect
// begins no farther than this beyond the file's size then.
constexpr uintmax_t StartSlack = 4 * 1024 * FrameBytes;
// Only against a hang: the disk output writes seconds of sound in a few milliseconds.
constexpr std::chrono::seconds GiveUpAfter{60};

uintmax_t OutputBytes(const std::string& path)
{
    std::error_code ec;
    const uintmax_t n = std::filesystem::file_size(path, ec);
    return ec ? 0 : n;
}

// The effect's length in the mixer's output, whatever rate and channels the file has.
uintmax_t EffectBytes(std::string_view name)
{
    const ek::test::WaveFile w = ek::test::ReadWave(std::string(EK_GAME_DIR) + "/sound/" + std::string(name));
    if (w.rate <= 0 || w.channels <= 0)
        return 0;
    const uintmax_t frames = w.samples.size() / uintmax_t(w.channels);
    return (frames * OutputRate + uintmax_t(w.rate) - 1) / uintmax_t(w.rate) * FrameBytes;
}

std::vector<int16_t> ReadSamples(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(uint16_t(uint8_t(bytes[2 * i])) | uint16_t(uint8_t(bytes[2 * i + 1])) << 8);
    return samples;
}

TEST(MixerPeak, EveryEffectStaysWellBelowFullScale)
{
    const std::string out =
        (std::filesystem::temp_directory_path() / ("ek-effects-" + std::to_string(getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    float loudest = 0.0f;
    std::string loudestName;
    const std::vector<std::string_view> files = EffectFiles();
    EXPECT_EQ(files.size(), 19u);
    for (const std::string_view name : files) {
        const uintmax_t effectBytes = EffectBytes(name);
        ASSERT_GT(effectBytes, 0u) << name << " cannot be read";
        uintmax_t needed = 0;
        {
            std::string failure;
            std::unique_ptr<ek::SdlMixerAudio> mixer = ek::SdlMixerAudio::Open(failure);
            if (!mixer)
                GTEST_SKIP() << "no SDL disk output: " << failure;
            mixer->PlayEffect("sound/" + std::string(name));
            needed = OutputBytes(out) + StartSlack + effectBytes;
            const auto giveUp = std::chrono::steady_clock::now() + GiveUpAfter;
            while (OutputBytes(out) < needed && std::chrono::steady_clock::now() < giveUp)
                mixer->Pause(2);
        }
        const std::vector<int16_t> samples = ReadSamples(out);
        ASSERT_GE(samples.size() * sizeof(int16_t), needed) << name << " was not played out";
        int peak = 0;
        for (int16_t s : samples)
            peak = std::max(peak, std::abs(int(s)));
        const float level = float(peak) / 32768.0f;
        EXPECT_GT(level, 0.2f) << name << " is not heard";
        if (level > loudest) {
            loudest = level;
            loudestName = std::string(name);
        }
    }
    std::filesystem::remove(out);
    RecordProperty("loudest", loudestName + " " + std::to_string(loudest));
    EXPECT_LE(loudest, EffectCeiling) << loudestName;
}

// The music's loudness goes to the synthesiser's gain: half the volume is half the amplitude, measured as
// the RMS of the same stretch of the piece at 100 and at 50 percent (the synthesiser's player follows
// the clock, so a note may come a few milliseconds earlier in one run than in the other: a peak would
// see that, the RMS over a second and more does not).
TEST(MixerPeak, HalfTheMusicVolumeIsHalfTheAmplitude)
{
    const std::string out =
        (std::filesystem::temp_directory_path() / ("ek-music-" + std::to_string(getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    // The synthesiser's player follows the clock: the disk output runs in real time here.
    unsetenv("SDL_DISKAUDIODELAY");
    std::vector<int16_t> rendered[2];
    const uint8_t percents[2] = {100, 50};
    for (int i = 0; i < 2; ++i) {
        {
            std::string failure;
            std::unique_ptr<ek::SdlMixerAudio> mixer = ek::SdlMixerAudio::Open(failure);
            if (!mixer)
                GTEST_SKIP() << "no SDL disk output: " << failure;
            mixer->SetVolume(ek::VolumeChannel::Music, percents[i]);
            mixer->OpenMusic("sound/dungeon.mid");
            mixer->PlayMusicFile();
            mixer->Pause(1500);
        }
        rendered[i] = ReadSamples(out);
    }
    std::filesystem::remove(out);
    // Each from its first sound on: the device may open a moment sooner in one run.
    size_t first[2] = {};
    for (int i = 0; i < 2; ++i)
        while (first[i] < rendered[i].size() && std::abs(int(rendered[i][first[i]])) < 8)
            ++first[i];
    const size_t common = std::min(rendered[0].size() - first[0], rendered[1].size() - first[1]);
    ASSERT_GT(common, 44100u) << "less than half a second of music";
    double energy[2] = {};
    for (int i = 0; i < 2; ++i)
        for (size_t k = first[i]; k < first[i] + common; ++k)
            energy[i] += double(rendered[i][k]) * rendered[i][k];
    ASSERT_GT(energy[0], 1000.0 * 1000.0 * 1000.0) << "the music is not heard";
    EXPECT_NEAR(std::sqrt(energy[1] / energy[0]), 0.5, 0.03);
}

} // namespace
