// Accompaniment built from a chord progression: held chords with smooth voice leading, bass lines,
// arpeggios and timpani. Used by every piece next to its written melodies.
#pragma once

#include <string>
#include <vector>

#include "notation.h"
#include "score.h"

// Chords held for their whole span, `voices` notes between low and high, each chord voiced as close
// to the one before as the range allows.
void AddHeldChords(Score& s, int track, const std::vector<ChordSpan>& chords, int low, int high, int voices,
                   int velocity);
// The same voicings struck in a rhythm ("q. e h") that repeats through each chord's span.
void AddChordRhythm(Score& s, int track, const std::vector<ChordSpan>& chords, int low, int high, int voices,
                    const std::string& rhythm, int velocity);
// Bass figure per chord, repeated through its span: "R:h F:q O:q" with R root (or slash bass),
// F fifth, T third, O octave, N the semitone above the root, L the fifth below, r rest.
void AddBassLine(Score& s, int track, const std::vector<ChordSpan>& chords, int lowest, const std::string& figure,
                 int velocity, double legato = 0.9);
// Broken chords: `steps` index a ladder of chord tones rising from `low` ("0 1 2 3 2 1"), one per `step`.
void AddArpeggio(Score& s, int track, const std::vector<ChordSpan>& chords, int low, const std::string& steps,
                 uint32_t step, int velocity, double ring = 1.6);
// A timpani roll: quick strokes that swell from one loudness to another.
void AddRoll(Score& s, int track, uint32_t start, uint32_t length, int pitch, int fromVelocity, int toVelocity);
// The chord's root in the timpani's range (D2 to A3), for hits that follow the harmony.
int TimpaniPitch(const Chord& c, bool fifth = false);
