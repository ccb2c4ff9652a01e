// A piece as the composer builds it: tracks of notes and controller moves on a beat grid, with tempo.
// Filled by the pieces through notation.h and arrange.h, written out by midi_file.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kTicksPerQuarter = 480;

struct Note {
    uint32_t start;
    uint32_t length;
    uint8_t pitch;
    uint8_t velocity;
};

struct ControlChange {
    uint32_t tick;
    uint8_t controller;
    uint8_t value;
};

struct TempoChange {
    uint32_t tick;
    double bpm;
};

struct Track {
    std::string name;
    uint8_t channel = 0;
    uint8_t program = 0; // General MIDI program, 0-based
    uint8_t volume = 100;
    uint8_t pan = 64;
    uint8_t reverb = 60;
    std::vector<Note> notes;
    std::vector<ControlChange> controls;
};

struct Score {
    int beatsPerBar = 4;
    // Every track's volume controller is multiplied by this. The synthesiser's level goes with its square,
    // and each piece sets it so that it peaks well below full scale with an effect sounding beside it.
    double volumeScale = 1.0;
    std::vector<TempoChange> tempo;
    std::vector<Track> tracks;
};

// General MIDI programs the pieces use.
namespace gm {
constexpr uint8_t Celesta = 8, TubularBells = 14, Violin = 40, Cello = 42, Contrabass = 43, TremoloStrings = 44,
                  PizzicatoStrings = 45, Harp = 46, Timpani = 47, Strings = 48, SlowStrings = 49, ChoirAahs = 52,
                  VoiceOohs = 53, Trumpet = 56, Trombone = 57, Tuba = 58, FrenchHorn = 60, Brass = 61, Oboe = 68,
                  Bassoon = 70, Clarinet = 71, Flute = 73, WarmPad = 89, HaloPad = 94;
constexpr uint8_t DrumChannel = 9;
constexpr uint8_t BassDrum = 35, CrashCymbal = 49, ChineseCymbal = 52, SplashCymbal = 55;
} // namespace gm

// Tracks are addressed by index, since adding one may move the others in memory.
int AddTrack(Score& s, const std::string& name, uint8_t channel, uint8_t program, uint8_t volume, uint8_t pan,
             uint8_t reverb);
uint32_t TicksPerBar(const Score& s);
uint32_t BarTick(const Score& s, int bar);
void SetTempo(Score& s, uint32_t tick, double bpm);
// A steady change of a controller (11 = expression, 7 = volume) in small steps.
void AddControlRamp(Score& s, int track, uint8_t controller, uint32_t from, uint32_t to, int fromValue, int toValue);
// Tempo sinks smoothly from `fromBpm` to `toBpm` between two ticks (a closing ritardando).
void AddRitardando(Score& s, uint32_t from, uint32_t to, double fromBpm, double toBpm);
// The tick after the last sounding note of any track.
uint32_t ScoreEnd(const Score& s);
// Length in seconds up to ScoreEnd, following the tempo changes.
double ScoreSeconds(const Score& s);
