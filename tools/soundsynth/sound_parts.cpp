/*
 * Each generator converts its times to sample indexes, computes a signal one sample at a time and
 * adds it to what the wave already holds, so sounds can overlap freely. A sound is cut off at the
 * end of the wave, which is not lengthened, so the buffer must be sized beforehand. The three
 * noise generators seed a private Prng in each call: adding or removing one layer leaves the
 * random sequence of the others as it was.
 */
#include "sound_parts.h"

#include <algorithm>
#include <cmath>

#include "filters.h"
#include "prng.h"

void AddRinging(Wave& w, float start, float baseHz, const Partial* partials, int count, float detune, float gain)
{
    size_t first = SecondsToSample(start);
    for (int p = 0; p < count; ++p) {
        const Partial& part = partials[p];
        float freq = baseHz * part.ratio;
        // The highest frequency this rate can carry is 11025 Hz. Partials above 9922.5 Hz are
        // skipped, as past the limit they would fold back into false lower tones.
        if (freq > 0.45f * kSampleRate) {
            continue;
        }
        // After seven decay times the level is e^-7, about 0.0009, so stopping there makes no
        // click.
        size_t length = SecondsToSample(part.decay * 7.0f);
        for (size_t n = 0; n < length && first + n < w.samples.size(); ++n) {
            float t = static_cast<float>(n) / kSampleRate;
            float attack = std::min(1.0f, t / 0.0015f);
            float env = attack * std::exp(-t / part.decay);
            float s = std::sin(2.0f * kPi * freq * t);
            if (detune > 0.0f) {
                // With detune 0.005, a 440 Hz partial is paired with 442.2 Hz and beats 2.2 times
                // a second. Halving the sum keeps the peak within that of a single sine.
                s = 0.5f * (s + std::sin(2.0f * kPi * freq * (1.0f + detune) * t + 0.7f * p));
            }
            w.samples[first + n] += s * env * part.level * gain;
        }
    }
}

void AddSweptNoise(Wave& w, float start, float seconds, const Contour& centreHz, float q, const Contour& loudness,
                   uint32_t seed)
{
    Prng rng = SeedPrng(seed);
    Biquad band;
    size_t first = SecondsToSample(start);
    size_t length = SecondsToSample(seconds);
    for (size_t n = 0; n < length && first + n < w.samples.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        TuneBandPass(band, ContourAt(centreHz, t), q);
        w.samples[first + n] += RunBiquad(band, NextNoise(rng)) * ContourAt(loudness, t);
    }
}

void AddRumble(Wave& w, float start, float seconds, const Contour& cutoffHz, const Contour& loudness, float flutter,
               uint32_t seed)
{
    Prng rng = SeedPrng(seed);
    Biquad low;
    OnePole flicker;
    TuneOnePole(flicker, 14.0f);
    size_t first = SecondsToSample(start);
    size_t length = SecondsToSample(seconds);
    for (size_t n = 0; n < length && first + n < w.samples.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        TuneLowPass(low, ContourAt(cutoffHz, t), 0.8f);
        float wobble = 1.0f + flutter * RunOnePole(flicker, NextNoise(rng)) * 8.0f;
        // Without the floor at zero, a deep flicker would invert the noise and make it louder
        // again.
        w.samples[first + n] += RunBiquad(low, NextNoise(rng)) * std::max(wobble, 0.0f) * ContourAt(loudness, t);
    }
}

void AddCrackle(Wave& w, float start, float seconds, const Contour& perSecond, const Contour& loudness, float brightHz,
                uint32_t seed)
{
    Prng rng = SeedPrng(seed);
    Biquad high;
    TuneHighPass(high, brightHz, 0.9f);
    size_t first = SecondsToSample(start);
    size_t length = SecondsToSample(seconds);
    float pop = 0.0f;
    for (size_t n = 0; n < length && first + n < w.samples.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        // A chance per sample: 20 pops a second gives 20 / 22050, about 0.0009. A new pop replaces
        // one still fading.
        if (NextUnit(rng) < ContourAt(perSecond, t) / kSampleRate) {
            pop = (0.4f + 0.6f * NextUnit(rng)) * (NextBits(rng) & 1 ? 1.0f : -1.0f);
        }
        float x = pop * NextNoise(rng);
        // Falls to 1/e in about 14 samples, or 0.6 ms.
        pop *= 0.93f;
        w.samples[first + n] += RunBiquad(high, x) * ContourAt(loudness, t);
    }
}

void AddChirp(Wave& w, float start, float seconds, float fromHz, float toHz, float gain)
{
    size_t first = SecondsToSample(start);
    size_t length = SecondsToSample(seconds);
    float phase = 0.0f;
    for (size_t n = 0; n < length && first + n < w.samples.size(); ++n) {
        float k = static_cast<float>(n) / static_cast<float>(length);
        float freq = fromHz + (toHz - fromHz) * k;
        // The phase is summed step by step because freq changes; sin(2 * pi * freq * t) would
        // overshoot the intended glide.
        phase += 2.0f * kPi * freq / kSampleRate;
        float env = std::min(1.0f, k * 12.0f) * (1.0f - k) * (1.0f - k);
        w.samples[first + n] += std::sin(phase) * env * gain;
    }
}
