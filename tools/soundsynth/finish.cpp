/*
 * Filters, fades and then scales a sound in place. The peak is measured last because the first two
 * steps both change it.
 */
#include "finish.h"

#include <algorithm>
#include <cmath>

#include "filters.h"

namespace {

void RemoveSubsonic(Wave& w)
{
    Biquad high;
    TuneHighPass(high, 25.0f, 0.7f);
    for (float& s : w.samples) {
        s = RunBiquad(high, s);
    }
}

void FadeEnds(Wave& w)
{
    size_t n = w.samples.size();
    // Half the length is the limit, so that the two fades cannot overlap in a very short wave.
    size_t in = std::min(n / 2, SecondsToSample(0.004f));
    size_t out = std::min(n / 2, SecondsToSample(0.025f));
    for (size_t i = 0; i < in; ++i) {
        w.samples[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(in));
    }
    for (size_t i = 0; i < out; ++i) {
        float k = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(out));
        w.samples[n - 1 - i] *= k;
    }
}

} // namespace

void FinishWave(Wave& w, float peak)
{
    RemoveSubsonic(w);
    FadeEnds(w);
    float top = 0.0f;
    for (float s : w.samples) {
        top = std::max(top, std::fabs(s));
    }
    // Silence has no peak to divide by and stays silent. Otherwise a top of 0.5 and a wanted peak
    // of 0.4 give a gain of 0.8.
    if (top > 0.0f) {
        float gain = peak / top;
        for (float& s : w.samples) {
            s *= gain;
        }
    }
}
