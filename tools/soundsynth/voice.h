// Formant voice: a glottal pulse train through a cascade of vowel resonators, with breath and growl.
// The war and death cries of every race are built from it (cries.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "contour.h"
#include "wave.h"

enum class Vowel : uint8_t { A, E, I, O, U, Schwa, Ae };

struct VowelPoint {
    float t;
    Vowel vowel;
};

struct VoiceShape {
    float seconds = 1.0f;
    Contour pitch;                  // fundamental in Hz
    Contour loudness;               // 0..1, also shapes the onset and the release
    std::vector<VowelPoint> vowels; // glides linearly from one vowel to the next
    Contour breath;                 // share of aspiration noise, 0..1 (1 = pure "h")
    Contour growl;                  // period doubling and rasp, 0..1
    float formantScale = 1.0f;      // below 1: a bigger throat; above 1: a smaller one
    float bandwidthScale = 1.0f;    // below 1: nasal and shrill; above 1: dull
    float vibratoHz = 5.5f;
    float vibratoDepth = 0.01f;  // fraction of the pitch
    float jitter = 0.01f;        // random change of each period
    float closeSharpness = 0.5f; // 0 soft and dark, 1 pressed and bright
    float chitterHz = 0.0f;      // fast loudness gating for inhuman rattling
    float chitterDepth = 0.0f;
    float presence = 1.0f; // lift of the upper formants, so a shout carries
    uint32_t seed = 1;
};

// Mixes the voice into w from startSeconds on, scaled by gain; samples past the end are dropped.
void RenderVoice(Wave& w, const VoiceShape& v, float startSeconds, float gain);
