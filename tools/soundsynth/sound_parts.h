// Building blocks shared by the effect and cry generators: ringing partials, swept noise, crackle.
// Each mixes into an existing wave from a start time on.
#pragma once

#include <cstdint>

#include "contour.h"
#include "wave.h"

struct Partial {
    float ratio; // frequency relative to the base
    float level;
    float decay; // seconds to fall by 1/e
};

// A struck body: decaying sine partials with a short attack; detune doubles each partial for beating.
void AddRinging(Wave& w, float start, float baseHz, const Partial* partials, int count, float detune, float gain);

// Noise through a band-pass whose centre follows centreHz over time, shaped by loudness.
void AddSweptNoise(Wave& w, float start, float seconds, const Contour& centreHz, float q, const Contour& loudness,
                   uint32_t seed);

// Noise through a low-pass whose cutoff follows cutoffHz, with random flutter of the level (fire).
void AddRumble(Wave& w, float start, float seconds, const Contour& cutoffHz, const Contour& loudness, float flutter,
               uint32_t seed);

// Sparse sharp pops (burning wood, debris) whose density and level follow the contours.
void AddCrackle(Wave& w, float start, float seconds, const Contour& perSecond, const Contour& loudness, float brightHz,
                uint32_t seed);

// Short sine glide with a fast decay: a bubble bursting, a tap, a glint.
void AddChirp(Wave& w, float start, float seconds, float fromHz, float toHz, float gain);
