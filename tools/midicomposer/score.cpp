/*
 * Fills a Score by appending to it and measures how long it plays. Notes and tempo changes may be
 * added in any order, since the measuring functions search or sort for themselves. Bar numbers
 * become ticks through beatsPerBar, so that field has to be settled before a bar's tick is asked
 * for.
 */
#include "score.h"

#include <algorithm>
#include <cmath>

int AddTrack(Score& s, const std::string& name, uint8_t channel, uint8_t program, uint8_t volume, uint8_t pan,
             uint8_t reverb)
{
    Track t;
    t.name = name;
    t.channel = channel;
    t.program = program;
    t.volume = volume;
    t.pan = pan;
    t.reverb = reverb;
    s.tracks.push_back(t);
    return static_cast<int>(s.tracks.size()) - 1;
}

uint32_t TicksPerBar(const Score& s) { return kTicksPerQuarter * static_cast<uint32_t>(s.beatsPerBar); }

uint32_t BarTick(const Score& s, int bar) { return TicksPerBar(s) * static_cast<uint32_t>(bar); }

void SetTempo(Score& s, uint32_t tick, double bpm) { s.tempo.push_back({tick, bpm}); }

void AddControlRamp(Score& s, int track, uint8_t controller, uint32_t from, uint32_t to, int fromValue, int toValue)
{
    const uint32_t step = kTicksPerQuarter / 4;
    Track& t = s.tracks[track];
    // Both ends are included, so a ramp over one bar of 1920 ticks writes 17 values, 120 ticks
    // apart.
    for (uint32_t tick = from; tick <= to; tick += step) {
        // A ramp of no length writes the end value once instead of dividing by zero.
        double k = to > from ? static_cast<double>(tick - from) / (to - from) : 1.0;
        int v = static_cast<int>(std::lround(fromValue + (toValue - fromValue) * k));
        t.controls.push_back({tick, controller, static_cast<uint8_t>(std::clamp(v, 0, 127))});
    }
}

void AddRitardando(Score& s, uint32_t from, uint32_t to, double fromBpm, double toBpm)
{
    const uint32_t step = kTicksPerQuarter / 2;
    for (uint32_t tick = from; tick < to; tick += step) {
        double k = static_cast<double>(tick - from) / (to - from);
        SetTempo(s, tick, fromBpm + (toBpm - fromBpm) * k);
    }
    // The loop stops short of `to`, so the end tempo is set exactly even if the span is empty or
    // no multiple of the step.
    SetTempo(s, to, toBpm);
}

uint32_t ScoreEnd(const Score& s)
{
    uint32_t end = 0;
    for (const Track& t : s.tracks) {
        for (const Note& n : t.notes) {
            end = std::max(end, n.start + n.length);
        }
    }
    return end;
}

double ScoreSeconds(const Score& s)
{
    std::vector<TempoChange> tempo = s.tempo;
    std::stable_sort(tempo.begin(), tempo.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    const uint32_t end = ScoreEnd(s);
    double seconds = 0.0;
    // This is MIDI's default tempo; a change at tick 0 replaces it before any time is counted.
    double bpm = 120.0;
    uint32_t at = 0;
    for (const TempoChange& c : tempo) {
        if (c.tick >= end) {
            break;
        }
        // For example, 1920 ticks at 80 bpm take 1920 * 60 / (80 * 480) = 3 seconds.
        seconds += (c.tick - at) * 60.0 / (bpm * kTicksPerQuarter);
        at = c.tick;
        bpm = c.bpm;
    }
    return seconds + (end - at) * 60.0 / (bpm * kTicksPerQuarter);
}
