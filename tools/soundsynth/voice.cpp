/*
 * Each sample starts as a glottal pulse mixed with breath noise, passes through five resonators in
 * series, gets a lift of its high frequencies and is then scaled by loudness and added to the
 * wave. VoiceState carries the phase, the filters and the random generator from one sample to the
 * next, so samples must be computed in order and each voice needs a state of its own. Pitch,
 * vowels, growl and breath are looked up afresh for each sample, which lets them glide.
 */
#include "voice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "filters.h"
#include "prng.h"

namespace {

constexpr int kFormants = 5;

struct Formants {
    std::array<float, kFormants> freq;
    std::array<float, kFormants> width;
};

// Adult male vowel tract; other throats are scaled from it.
Formants FormantsOf(Vowel v)
{
    switch (v) {
    case Vowel::A: return {{730, 1090, 2440, 3400, 4500}, {80, 90, 130, 200, 250}};
    case Vowel::E: return {{530, 1840, 2480, 3500, 4500}, {60, 100, 130, 200, 250}};
    case Vowel::I: return {{280, 2250, 3000, 3700, 4600}, {50, 100, 150, 200, 250}};
    case Vowel::O: return {{570, 840, 2410, 3400, 4500}, {70, 80, 130, 200, 250}};
    case Vowel::U: return {{320, 800, 2240, 3300, 4500}, {60, 80, 120, 200, 250}};
    case Vowel::Schwa: return {{640, 1190, 2390, 3400, 4500}, {70, 90, 130, 200, 250}};
    case Vowel::Ae: return {{660, 1720, 2410, 3400, 4500}, {70, 100, 130, 200, 250}};
    }
    return FormantsOf(Vowel::Schwa);
}

Formants FormantsAt(const VoiceShape& v, float t)
{
    if (v.vowels.empty()) {
        return FormantsOf(Vowel::Schwa);
    }
    size_t next = 0;
    // Finds the first point later than t, so the points must be sorted by time. Before the first
    // point and after the last, the nearest vowel is held.
    while (next < v.vowels.size() && v.vowels[next].t <= t) {
        ++next;
    }
    if (next == 0 || next == v.vowels.size()) {
        return FormantsOf(v.vowels[next == 0 ? 0 : next - 1].vowel);
    }
    const VowelPoint& a = v.vowels[next - 1];
    const VowelPoint& b = v.vowels[next];
    float k = (t - a.t) / std::max(b.t - a.t, 1e-4f);
    Formants fa = FormantsOf(a.vowel);
    Formants fb = FormantsOf(b.vowel);
    Formants out{};
    for (int i = 0; i < kFormants; ++i) {
        out.freq[i] = fa.freq[i] + (fb.freq[i] - fa.freq[i]) * k;
        out.width[i] = fa.width[i] + (fb.width[i] - fa.width[i]) * k;
    }
    return out;
}

// Glottal flow over one period (0..1): a smooth opening and a sharper closing, then the closed phase.
float GlottalFlow(float phase, float closeSharpness)
{
    const float openEnd = 0.42f;
    // The closing ends at 0.68 of the period for sharpness 0 and at 0.52 for 1; the shorter fall
    // is steeper and so sounds brighter.
    const float closeEnd = openEnd + 0.26f - 0.16f * closeSharpness;
    if (phase < openEnd) {
        return 0.5f * (1.0f - std::cos(kPi * phase / openEnd));
    }
    if (phase < closeEnd) {
        return std::cos(0.5f * kPi * (phase - openEnd) / (closeEnd - openEnd));
    }
    return 0.0f;
}

struct VoiceState {
    Prng rng;
    float phase = 0.0f;
    float lastFlow = 0.0f;
    float periodJitter = 0.0f;
    float periodShimmer = 1.0f;
    bool oddPeriod = false;
    OnePole rasp;
    Biquad breathShape;
    std::array<Resonator, kFormants> tract;
    float lastTract = 0.0f;
};

float NextSourceSample(VoiceState& s, const VoiceShape& v, float t, float f0)
{
    s.phase += f0 / kSampleRate;
    if (s.phase >= 1.0f) {
        // Subtracting 1 rather than resetting to 0 keeps the fraction of a sample, so the pitch
        // doesn't drift. Jitter and shimmer are drawn only here and hold for a whole period.
        s.phase -= 1.0f;
        s.oddPeriod = !s.oddPeriod;
        s.periodJitter = v.jitter * NextNoise(s.rng);
        s.periodShimmer = 1.0f + 0.5f * v.jitter * NextNoise(s.rng);
    }
    float flow = GlottalFlow(s.phase, v.closeSharpness);
    // The lips radiate the change of flow, which gives the pulse its bright edge; dividing by the
    // pitch keeps the level steady through pitch glides.
    float pulse = (flow - s.lastFlow) * (kSampleRate / std::max(f0, 20.0f)) * 0.05f * s.periodShimmer;
    s.lastFlow = flow;

    float growl = std::clamp(ContourAt(v.growl, t), 0.0f, 1.0f);
    if (s.oddPeriod) {
        // Weakening every second period makes the wave repeat at half the pitch, heard as an
        // octave below. At full growl the weak pulse keeps a quarter of its level.
        pulse *= 1.0f - 0.75f * growl;
    }
    float raspNoise = RunOnePole(s.rasp, NextNoise(s.rng)) * 6.0f;
    pulse *= 1.0f + growl * raspNoise;

    float breath = std::clamp(ContourAt(v.breath, t), 0.0f, 1.0f);
    // The hiss follows the flow, from 0.35 with the glottis closed to 1.0 when fully open, so it
    // pulses with the voice.
    float hiss = RunBiquad(s.breathShape, NextNoise(s.rng)) * (0.35f + 0.65f * flow);
    return pulse * (1.0f - breath) + hiss * breath * 1.6f;
}

} // namespace

void RenderVoice(Wave& w, const VoiceShape& v, float startSeconds, float gain)
{
    VoiceState s;
    // The multiplication wraps at 32 bits and spreads neighbouring seeds far apart, so voices
    // numbered 1, 2, 3 start from unrelated states.
    s.rng = SeedPrng(v.seed * 2654435761u + 17u);
    TuneOnePole(s.rasp, 55.0f);
    TuneHighPass(s.breathShape, 700.0f * v.formantScale, 0.7f);

    size_t start = SecondsToSample(startSeconds);
    size_t count = SecondsToSample(v.seconds);
    for (size_t n = 0; n < count && start + n < w.samples.size(); ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        float vibrato = 1.0f + v.vibratoDepth * std::sin(2.0f * kPi * v.vibratoHz * t);
        // The jitter was drawn when the last period began, so a new value takes effect one sample
        // later.
        float f0 = ContourAt(v.pitch, t) * vibrato * (1.0f + s.periodJitter);
        float x = NextSourceSample(s, v, t, f0);

        Formants f = FormantsAt(v, t);
        for (int i = 0; i < kFormants; ++i) {
            TuneResonator(s.tract[i], f.freq[i] * v.formantScale, f.width[i] * v.bandwidthScale);
            // Each resonator filters the output of the one before.
            x = RunResonator(s.tract[i], x);
        }

        // Adding the difference from the previous sample leaves slow changes alone and raises fast
        // ones: with presence 1, the gain grows from 1 at 0 Hz to 3 at half the sample rate.
        float lifted = x + v.presence * (x - s.lastTract);
        s.lastTract = x;

        float level = ContourAt(v.loudness, t);
        if (v.chitterDepth > 0.0f) {
            float gate = 0.5f + 0.5f * std::sin(2.0f * kPi * v.chitterHz * t);
            level *= 1.0f - v.chitterDepth * gate;
        }
        w.samples[start + n] += lifted * level * gain;
    }
}
