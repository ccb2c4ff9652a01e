// The composer's shorthand for melodies and chord progressions, so the pieces read like a lead sheet.
// Melody: "D4:q. A4:e | D5:h r:h", chords in brackets "[D4,F4,A4]:h", drums "n49:w"; durations w h q e s t,
// "3" for a triplet, "." dotted, "+" ties ("E5:h+q"), "!" accents. Bars are checked at every "|".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "score.h"

struct Chord {
    int root = 0;               // pitch class, C = 0
    int bass = 0;               // pitch class of the lowest note (differs for "D/F#")
    std::vector<int> intervals; // above the root, the root (0) first
};

struct ChordSpan {
    uint32_t start;
    uint32_t length;
    Chord chord;
};

// MIDI number of a note name such as "C4" (60), "F#3", "Bb5"; throws on anything else.
int ParsePitch(const std::string& name);
// "Dm", "Bb", "A7", "Em7", "Fmaj7", "Esus4", "Bdim", "Caug", "D/F#".
Chord ParseChord(const std::string& symbol);
// Length in ticks of "q", "e.", "h+q", "e3" ...; throws on anything else.
uint32_t ParseDuration(const std::string& text);
// One chord per bar unless a duration follows: "Dm Bb F:h C:h". Starts at bar `firstBar`.
std::vector<ChordSpan> ParseProgression(const Score& s, int firstBar, const std::string& text);
// Adds the melody to a track from bar `firstBar`; returns the tick after its last note.
uint32_t AddMelody(Score& s, int track, int firstBar, const std::string& text, int velocity, double legato = 0.92,
                   int transpose = 0);
