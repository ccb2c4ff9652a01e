// Small recursive filters for the synthesiser: formant resonators, band-pass and low-pass stages.
// Retuned per sample where a sound sweeps; used by voice.cpp, effects.cpp and finish.cpp.
#pragma once

// Two-pole resonator with unity gain at 0 Hz, so a cascade of them forms a vocal tract.
struct Resonator {
    float a = 1.0f, b = 0.0f, c = 0.0f;
    float y1 = 0.0f, y2 = 0.0f;
};

void TuneResonator(Resonator& r, float freq, float bandwidth);
float RunResonator(Resonator& r, float x);

// General second-order section (band-pass, high-pass, low-pass).
struct Biquad {
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
};

void TuneBandPass(Biquad& f, float freq, float q);
void TuneLowPass(Biquad& f, float freq, float q);
void TuneHighPass(Biquad& f, float freq, float q);
float RunBiquad(Biquad& f, float x);

// One-pole smoother, used for slow random modulation.
struct OnePole {
    float k = 1.0f;
    float y = 0.0f;
};

void TuneOnePole(OnePole& f, float cutoff);
float RunOnePole(OnePole& f, float x);
