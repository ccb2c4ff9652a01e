/*
 * Works out filter coefficients and runs the filters one sample at a time. The tuning functions
 * leave the stored past samples alone, so a filter can be retuned in the middle of a sound. The
 * running functions advance that state, so each signal needs its own filter object and its samples
 * in order.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>

#include "wave.h"

namespace {

// Staying below half the sample rate keeps sin(w) positive, and with it alpha, which the stability
// of the sections depends on.
float ClampFrequency(float freq) { return std::clamp(freq, 10.0f, 0.45f * kSampleRate); }

struct BiquadShape {
    float cosw;
    float alpha;
};

BiquadShape ShapeFor(float freq, float q)
{
    float w = 2.0f * kPi * ClampFrequency(freq) / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0f * std::max(q, 0.05f))};
}

void SetNormalised(Biquad& f, float b0, float b1, float b2, float a0, float a1, float a2)
{
    // Dividing by a0 here lets RunBiquad leave it out. The callers pass 1 + alpha, which is never
    // zero.
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
}

} // namespace

void TuneResonator(Resonator& r, float freq, float bandwidth)
{
    // The minimum bandwidth keeps the radius below 1, so the ringing always dies away.
    float radius = std::exp(-kPi * std::max(bandwidth, 5.0f) / kSampleRate);
    r.c = -radius * radius;
    r.b = 2.0f * radius * std::cos(2.0f * kPi * ClampFrequency(freq) / kSampleRate);
    // At 0 Hz the gain is a / (1 - b - c), which this makes exactly 1.
    r.a = 1.0f - r.b - r.c;
}

float RunResonator(Resonator& r, float x)
{
    float y = r.a * x + r.b * r.y1 + r.c * r.y2;
    r.y2 = r.y1;
    r.y1 = y;
    return y;
}

void TuneBandPass(Biquad& f, float freq, float q)
{
    BiquadShape s = ShapeFor(freq, q);
    SetNormalised(f, s.alpha, 0.0f, -s.alpha, 1.0f + s.alpha, -2.0f * s.cosw, 1.0f - s.alpha);
}

void TuneLowPass(Biquad& f, float freq, float q)
{
    BiquadShape s = ShapeFor(freq, q);
    // Gives gain 1 at 0 Hz: both coefficient sums come to 2 - 2 * cosw.
    float k = (1.0f - s.cosw) / 2.0f;
    SetNormalised(f, k, 2.0f * k, k, 1.0f + s.alpha, -2.0f * s.cosw, 1.0f - s.alpha);
}

void TuneHighPass(Biquad& f, float freq, float q)
{
    BiquadShape s = ShapeFor(freq, q);
    float k = (1.0f + s.cosw) / 2.0f;
    SetNormalised(f, k, -2.0f * k, k, 1.0f + s.alpha, -2.0f * s.cosw, 1.0f - s.alpha);
}

float RunBiquad(Biquad& f, float x)
{
    float y = f.b0 * x + f.b1 * f.x1 + f.b2 * f.x2 - f.a1 * f.y1 - f.a2 * f.y2;
    f.x2 = f.x1;
    f.x1 = x;
    f.y2 = f.y1;
    f.y1 = y;
    return y;
}

void TuneOnePole(OnePole& f, float cutoff) { f.k = 1.0f - std::exp(-2.0f * kPi * cutoff / kSampleRate); }

float RunOnePole(OnePole& f, float x)
{
    f.y += f.k * (x - f.y);
    return f.y;
}
