// The generated music, rendered through FluidSynth with the game's soundfont at the level the game's
// mixer gives it: every piece plays to its end, has its intended length, has no silent stretch (rendered
// fast: low rate, no effects, plain interpolation, four times the tempo), and stays below its share of
// full scale (rendered as the mixer does: its rate, reverb and chorus, real tempo).
#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "audio_content/mix_ceiling.h"

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int RenderRate = 8000;
constexpr double TempoFactor = 4.0;
constexpr double WindowSeconds = 5.0; // of music time

// The synthesiser gain the SDL mixer sets at full music volume. Checked against the game's own output on
// SDL's disk driver: unclipped pieces peak there exactly where they peak here.
constexpr double MixerGain = 1.2;
constexpr int MixerRate = 44100;

constexpr int BlockFrames = 256;
constexpr double AudibleDb = -60.0;

struct Rendering {
    double musicSeconds = 0.0; // up to the last audible moment, ring-out included
    double rmsDb = -200.0;
    double quietestWindowDb = 0.0; // over the windows before the end
};

double ToDb(double sumSquares, size_t count)
{
    return 10.0 * std::log10(sumSquares / double(std::max<size_t>(count, 1)) + 1e-12);
}

Rendering RenderFast(const std::string& path)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", RenderRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.polyphony", 64);
    fluid_settings_setnum(settings, "synth.gain", MixerGain);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_NONE);
    Rendering r;
    if (fluid_synth_sfload(synth, SoundFont, 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add(player, path.c_str());
        fluid_player_set_tempo(player, FLUID_PLAYER_TEMPO_INTERNAL, TempoFactor);
        fluid_player_play(player);

        const size_t windowBlocks = size_t(WindowSeconds / TempoFactor * RenderRate) / BlockFrames;
        std::vector<int16_t> block(2 * BlockFrames);
        std::vector<double> windows;
        double total = 0.0, window = 0.0;
        size_t blocks = 0, lastAudibleBlock = 0, silentBlocks = 0;
        // The player idles a while after the last event; stop once the file is through and quiet.
        // Ten minutes of music at most, should a file never end.
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && blocks < 600 * RenderRate / 4 / BlockFrames) {
            fluid_synth_write_s16(synth, BlockFrames, block.data(), 0, 2, block.data(), 1, 2);
            double energy = 0.0;
            for (int16_t s : block)
                energy += (s / 32768.0) * (s / 32768.0);
            total += energy;
            window += energy;
            ++blocks;
            if (ToDb(energy, block.size()) > AudibleDb) {
                lastAudibleBlock = blocks;
                silentBlocks = 0;
            } else {
                ++silentBlocks;
            }
            if (blocks % windowBlocks == 0) {
                windows.push_back(ToDb(window, windowBlocks * block.size()));
                window = 0.0;
            }
            const bool through = fluid_player_get_current_tick(player) >= fluid_player_get_total_ticks(player);
            if (through && silentBlocks * BlockFrames > RenderRate / 2)
                break;
        }
        r.musicSeconds = double(lastAudibleBlock * BlockFrames) / RenderRate * TempoFactor;
        r.rmsDb = ToDb(total, lastAudibleBlock * block.size());
        const size_t inside = lastAudibleBlock / windowBlocks; // whole windows before the end
        for (size_t i = 0; i < inside && i < windows.size(); ++i)
            r.quietestWindowDb = std::min(r.quietestWindowDb, windows[i]);
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return r;
}

struct PieceCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

const PieceCase kPieces[] = {
    {"intro.mid", 60.0, 120.0},    {"brief.mid", 20.0, 40.0},   {"dungeon.mid", 60.0, 150.0},
    {"dungeon2.mid", 60.0, 150.0}, {"hiscore.mid", 25.0, 36.0},
};

TEST(Music, EachPiecePlaysThroughAtItsLengthWithoutSilentStretches)
{
    if (!std::filesystem::exists(SoundFont))
        GTEST_SKIP() << SoundFont << " is not installed";
    for (const PieceCase& c : kPieces) {
        SCOPED_TRACE(c.name);
        const Rendering r = RenderFast(std::string(EK_GAME_DIR) + "/sound/" + c.name);
        EXPECT_GE(r.musicSeconds, c.minSeconds);
        EXPECT_LE(r.musicSeconds, c.maxSeconds);
        EXPECT_GE(r.rmsDb, -30.0) << "too quiet to hear";
        EXPECT_GE(r.quietestWindowDb, -36.0) << "a stretch of silence inside the piece";
    }
}

// A piece as the mixer renders it: its loudest moment and its RMS level up to its last audible moment,
// in parts of full scale. Each piece is rendered once for all the tests that ask.
struct MixerRendering {
    double peak = 0.0;
    double rms = 0.0;
};

MixerRendering RenderAsMixer(const std::string& path)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", MixerRate);
    fluid_settings_setnum(settings, "synth.gain", MixerGain);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    MixerRendering r;
    if (fluid_synth_sfload(synth, SoundFont, 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add(player, path.c_str());
        fluid_player_play(player);
        std::vector<float> left(1024), right(1024);
        double energy = 0.0, energyToLastAudible = 0.0;
        long framesToLastAudible = 0;
        for (long frames = 0; fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < 600L * MixerRate;
             frames += 1024) {
            fluid_synth_write_float(synth, 1024, left.data(), 0, 1, right.data(), 0, 1);
            double block = 0.0;
            for (size_t i = 0; i < left.size(); ++i) {
                r.peak = std::max({r.peak, double(std::fabs(left[i])), double(std::fabs(right[i]))});
                block += double(left[i]) * left[i] + double(right[i]) * right[i];
            }
            energy += block;
            if (ToDb(block, 2 * left.size()) > AudibleDb) {
                energyToLastAudible = energy;
                framesToLastAudible = frames + 1024;
            }
        }
        r.rms = std::sqrt(energyToLastAudible / double(std::max(2 * framesToLastAudible, 1L)));
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return r;
}

const MixerRendering& MixerRenderingOf(const char* name)
{
    static std::map<std::string, MixerRendering> done;
    auto it = done.find(name);
    if (it == done.end())
        it = done.emplace(name, RenderAsMixer(std::string(EK_GAME_DIR) + "/sound/" + name)).first;
    return it->second;
}

void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.name; }

class MusicPeak : public testing::TestWithParam<PieceCase> {};

TEST_P(MusicPeak, StaysBelowItsShareOfFullScale)
{
    if (!std::filesystem::exists(SoundFont))
        GTEST_SKIP() << SoundFont << " is not installed";
    const double peak = MixerRenderingOf(GetParam().name).peak;
    EXPECT_LE(peak, MusicCeiling);
    EXPECT_GE(peak, 0.25) << "much quieter than the other pieces";
}

INSTANTIATE_TEST_SUITE_P(Pieces, MusicPeak, testing::ValuesIn(kPieces), [](const testing::TestParamInfo<PieceCase>& i) {
    std::string name = i.param.name;
    return name.substr(0, name.find('.'));
});

// The pieces follow each other in the game and none may stand out: their levels over the whole piece
// (RMS) lie within 1.5 dB of each other, the table printed for whoever tunes them.
TEST(Music, PiecesAreEquallyLoud)
{
    if (!std::filesystem::exists(SoundFont))
        GTEST_SKIP() << SoundFont << " is not installed";
    double loudest = -200.0, quietest = 0.0;
    std::cout << "piece          RMS      dB    peak\n";
    for (const PieceCase& c : kPieces) {
        const MixerRendering& r = MixerRenderingOf(c.name);
        const double db = 20.0 * std::log10(r.rms + 1e-12);
        std::cout << std::left << std::setw(14) << c.name << std::right << std::fixed << std::setprecision(4) << r.rms
                  << "  " << std::setprecision(1) << std::setw(6) << db << "  " << std::setprecision(3) << r.peak
                  << "\n";
        RecordProperty(c.name, std::to_string(db));
        loudest = std::max(loudest, db);
        quietest = std::min(quietest, db);
        EXPECT_LT(r.peak, 0.5) << c.name;
    }
    EXPECT_LE(loudest - quietest, 1.5) << "the quietest piece lies " << loudest - quietest << " dB below the loudest";
}

} // namespace
