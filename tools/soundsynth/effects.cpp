#include "effects.h"

#include <cmath>

#include "prng.h"
#include "sound_parts.h"

Wave MakeSelectClick()
{
    // A short two-note tick, high and dry, so menu confirmations stand out from the fight.
    Wave w = MakeWave(0.14f);
    const Partial tone[] = {{1.0f, 1.0f, 0.028f}, {2.0f, 0.25f, 0.015f}, {3.0f, 0.08f, 0.01f}};
    AddRinging(w, 0.0f, 1318.5f, tone, 3, 0.0f, 0.8f);
    AddRinging(w, 0.045f, 1975.5f, tone, 3, 0.0f, 1.0f);
    AddSweptNoise(w, 0.0f, 0.006f, {{0.0f, 5000.0f}}, 1.5f, {{0.0f, 0.6f}, {0.006f, 0.0f}}, 11);
    return w;
}

Wave MakeHealChime()
{
    // A rising major arpeggio of bell tones with a glitter of high sparkles over it.
    Wave w = MakeWave(1.5f);
    const Partial bell[] = {{1.0f, 1.0f, 0.55f}, {2.0f, 0.35f, 0.3f}, {3.01f, 0.18f, 0.18f}, {4.17f, 0.08f, 0.1f}};
    const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    for (int i = 0; i < 4; ++i) {
        AddRinging(w, 0.07f * i, notes[i], bell, 4, 0.003f, 0.55f + 0.1f * i);
    }
    Prng rng = SeedPrng(77);
    for (int i = 0; i < 14; ++i) {
        float at = 0.2f + 0.9f * NextUnit(rng);
        float freq = 3000.0f + 3500.0f * NextUnit(rng);
        const Partial glint[] = {{1.0f, 1.0f, 0.06f}};
        AddRinging(w, at, freq, glint, 1, 0.0f, 0.12f * (1.2f - at));
    }
    return w;
}

Wave MakeFireball()
{
    // Ignition, then a fluttering roar that sweeps up and away, with crackling sparks.
    Wave w = MakeWave(1.05f);
    AddSweptNoise(w, 0.0f, 1.05f, {{0.0f, 400.0f}, {0.25f, 1600.0f}, {1.05f, 500.0f}}, 0.9f,
                  {{0.0f, 0.0f}, {0.05f, 0.9f}, {0.2f, 0.7f}, {0.7f, 0.5f}, {1.05f, 0.0f}}, 21);
    AddRumble(w, 0.0f, 1.05f, {{0.0f, 900.0f}, {0.3f, 450.0f}, {1.05f, 250.0f}},
              {{0.0f, 0.0f}, {0.08f, 1.4f}, {0.5f, 1.0f}, {1.05f, 0.0f}}, 0.5f, 22);
    AddCrackle(w, 0.0f, 1.0f, {{0.0f, 80.0f}, {0.5f, 40.0f}, {1.0f, 5.0f}}, {{0.0f, 0.7f}, {1.0f, 0.2f}}, 2500.0f, 23);
    return w;
}

Wave MakeFireballImpact()
{
    // A thump that drops in pitch, a blast whose brightness dies away, and falling debris.
    Wave w = MakeWave(1.25f);
    size_t length = SecondsToSample(0.6f);
    float phase = 0.0f;
    for (size_t n = 0; n < length; ++n) {
        float t = static_cast<float>(n) / kSampleRate;
        float freq = 38.0f + 50.0f * std::exp(-t / 0.08f);
        phase += 2.0f * kPi * freq / kSampleRate;
        float env = std::min(1.0f, t / 0.003f) * std::exp(-t / 0.18f);
        w.samples[n] += std::sin(phase) * env * 1.1f;
    }
    AddRumble(w, 0.0f, 1.2f, {{0.0f, 6000.0f}, {0.1f, 2200.0f}, {0.4f, 700.0f}, {1.2f, 250.0f}},
              {{0.0f, 1.3f}, {0.08f, 1.0f}, {0.35f, 0.45f}, {1.2f, 0.0f}}, 0.35f, 31);
    AddCrackle(w, 0.05f, 1.1f, {{0.0f, 120.0f}, {0.6f, 30.0f}, {1.1f, 4.0f}}, {{0.0f, 0.8f}, {1.1f, 0.1f}}, 1800.0f,
               32);
    return w;
}

Wave MakeSwordHit(int variant)
{
    // Blade on armour: a sharp scrape of noise and inharmonic ringing partials of the steel.
    Wave w = MakeWave(0.8f);
    if (variant == 1) {
        const Partial steel[] = {{1.0f, 1.0f, 0.32f},   {2.32f, 0.7f, 0.24f},  {3.87f, 0.5f, 0.16f},
                                 {5.13f, 0.35f, 0.11f}, {6.71f, 0.25f, 0.08f}, {8.4f, 0.15f, 0.06f}};
        AddRinging(w, 0.002f, 1180.0f, steel, 6, 0.004f, 0.5f);
        AddSweptNoise(w, 0.0f, 0.05f, {{0.0f, 3500.0f}, {0.05f, 2500.0f}}, 1.2f, {{0.0f, 1.6f}, {0.05f, 0.0f}}, 41);
    } else {
        const Partial steel[] = {
            {1.0f, 1.0f, 0.28f}, {2.71f, 0.8f, 0.2f}, {4.16f, 0.45f, 0.14f}, {5.47f, 0.3f, 0.1f}, {7.9f, 0.2f, 0.06f}};
        AddRinging(w, 0.002f, 930.0f, steel, 5, 0.006f, 0.5f);
        AddSweptNoise(w, 0.0f, 0.12f, {{0.0f, 4200.0f}, {0.12f, 5200.0f}}, 2.0f,
                      {{0.0f, 1.4f}, {0.02f, 0.8f}, {0.12f, 0.0f}}, 42);
    }
    AddRumble(w, 0.0f, 0.05f, {{0.0f, 500.0f}}, {{0.0f, 1.0f}, {0.05f, 0.0f}}, 0.0f, 43);
    return w;
}

Wave MakeSwordSwish()
{
    // Air cut by the blade: band-passed noise sweeping up and down with a bell-shaped swell.
    Wave w = MakeWave(0.38f);
    AddSweptNoise(w, 0.0f, 0.38f, {{0.0f, 500.0f}, {0.15f, 3000.0f}, {0.38f, 800.0f}}, 2.5f,
                  {{0.0f, 0.0f}, {0.14f, 1.0f}, {0.24f, 0.6f}, {0.38f, 0.0f}}, 51);
    AddSweptNoise(w, 0.0f, 0.38f, {{0.0f, 1200.0f}, {0.16f, 6000.0f}, {0.38f, 1500.0f}}, 4.0f,
                  {{0.0f, 0.0f}, {0.15f, 0.5f}, {0.38f, 0.0f}}, 52);
    return w;
}
