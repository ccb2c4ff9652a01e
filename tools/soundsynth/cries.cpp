/*
 * Builds each cry by layering sounds into one wave of fixed length. A maker fills a VoiceShape
 * with curves, whose times are in seconds from the start of that voice, and RenderVoice places it
 * at a start time and gain; the demon and lava demon add wing beats, clicks or boiling on top.
 * Start plus length has to stay inside the length given to MakeWave. Loudness curves of the voices
 * begin and end at 0, so that they join without clicks. FinishWave rescales the sum later, so
 * gains matter only relative to each other within a wave.
 */
#include "cries.h"

#include "prng.h"
#include "sound_parts.h"
#include "voice.h"

namespace {

// The flying demon's rattle: a quick run of tiny clicks of voice, each at its own pitch.
void AddChitter(Wave& w, float start, int count, float baseHz, float spread, uint32_t seed, float gain)
{
    Prng rng = SeedPrng(seed);
    float at = start;
    for (int i = 0; i < count; ++i) {
        // Each click draws its length, its pitch and then the gap after it. Adding, dropping or
        // moving a draw changes every later click for the same seed.
        VoiceShape v;
        v.seconds = 0.04f + 0.03f * NextUnit(rng);
        float f = baseHz * (1.0f + spread * NextNoise(rng));
        // The curves below use the drawn length, so it must be set first. Pitch climbs by a fifth
        // within the click, for instance from 1000 to 1200 Hz.
        v.pitch = {{0.0f, f}, {v.seconds, f * 1.2f}};
        v.loudness = {{0.0f, 0.0f}, {0.006f, 1.0f}, {v.seconds * 0.6f, 0.7f}, {v.seconds, 0.0f}};
        // Clicks start on two vowels in turn and all glide to the same third one, which keeps the
        // run from sounding like one repeated sample.
        v.vowels = {{0.0f, i % 2 ? Vowel::I : Vowel::E}, {v.seconds, Vowel::Ae}};
        v.breath = {{0.0f, 0.5f}, {0.01f, 0.2f}};
        v.growl = {{0.0f, 0.35f}};
        v.formantScale = 1.9f;
        v.bandwidthScale = 1.4f;
        v.closeSharpness = 1.0f;
        v.vibratoDepth = 0.0f;
        v.seed = seed + i;
        RenderVoice(w, v, at, gain);
        // With draws of 0.5 a click lasts 0.055 s and the gap 0.022 s, so the next one starts
        // 0.077 s later.
        at += v.seconds + 0.012f + 0.02f * NextUnit(rng);
    }
}

// The beat of small leathery wings under the demon's voice.
void AddWingBeat(Wave& w, float start, float seconds, uint32_t seed)
{
    Contour level;
    // Each beat rises from silence to 0.35 in 12 ms and sinks until the next one starts, 45 ms
    // after the last: about 22 beats a second.
    for (float t = 0.0f; t < seconds; t += 0.045f) {
        level.push_back({t, 0.0f});
        level.push_back({t + 0.012f, 0.35f});
    }
    level.push_back({seconds, 0.0f});
    AddRumble(w, start, seconds, {{0.0f, 700.0f}}, level, 0.2f, seed);
}

// Molten rock: a low boil with bursting bubbles and spitting sparks.
void AddLavaBoil(Wave& w, float seconds, float level, uint32_t seed)
{
    AddRumble(w, 0.0f, seconds, {{0.0f, 160.0f}, {seconds, 120.0f}},
              {{0.0f, 0.0f}, {0.15f, 1.6f * level}, {seconds * 0.7f, 1.4f * level}, {seconds, 0.0f}}, 0.6f, seed);
    Prng rng = SeedPrng(seed + 1);
    for (int i = 0; i < 9; ++i) {
        // The margin keeps bubbles inside the sound: even a draw of 1 starts one 0.15 s before the
        // end, and it then lasts at most 0.06 s.
        float at = 0.05f + (seconds - 0.2f) * NextUnit(rng);
        float from = 120.0f + 150.0f * NextUnit(rng);
        // This is the only draw in the argument list. Two of them here would run in an order C++
        // leaves open, and the result could differ between compilers. The chirp ends at 2.6 times
        // its first pitch, so 120 Hz rises to 312 Hz.
        AddChirp(w, at, 0.03f + 0.03f * NextUnit(rng), from, from * 2.6f, 0.35f * level);
    }
    AddCrackle(w, 0.0f, seconds, {{0.0f, 30.0f}}, {{0.0f, 0.5f * level}, {seconds, 0.2f * level}}, 2000.0f, seed + 2);
}

} // namespace

Wave MakePaladinWarCry()
{
    // "Ha-aah!": breathy onset, the shout climbs and holds with a little strain.
    Wave w = MakeWave(0.9f);
    VoiceShape v;
    v.seconds = 0.88f;
    // Most of the climb is over after a quarter of a second, then the pitch sags only slightly:
    // midway between the points at 0.25 and 0.6 s it is 210 Hz.
    v.pitch = {{0.0f, 140.0f}, {0.08f, 170.0f}, {0.25f, 215.0f}, {0.6f, 205.0f}, {0.88f, 150.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.04f, 0.7f}, {0.12f, 1.0f}, {0.65f, 0.95f}, {0.88f, 0.0f}};
    v.vowels = {{0.0f, Vowel::Ae}, {0.15f, Vowel::A}, {0.7f, Vowel::A}, {0.88f, Vowel::Schwa}};
    // Breath starts near full and drops within 70 ms, while the loudness is still rising. That
    // burst of air is the "H" before the vowel.
    v.breath = {{0.0f, 0.9f}, {0.07f, 0.12f}, {0.7f, 0.18f}, {0.88f, 0.5f}};
    v.growl = {{0.0f, 0.1f}, {0.3f, 0.22f}, {0.88f, 0.15f}};
    v.vibratoDepth = 0.012f;
    v.closeSharpness = 0.8f;
    v.seed = 101;
    RenderVoice(w, v, 0.0f, 1.0f);
    return w;
}

Wave MakePaladinDeathCry()
{
    // A cry that breaks, sinks and ends in a groan.
    Wave w = MakeWave(1.35f);
    VoiceShape v;
    v.seconds = 1.32f;
    // After the peak of 250 Hz the pitch falls to 80 Hz, over one and a half octaves, while breath
    // and growl grow. The voice thus turns to air and rattle as it fades, instead of just getting
    // quieter.
    v.pitch = {{0.0f, 220.0f}, {0.12f, 250.0f}, {0.5f, 170.0f}, {1.0f, 110.0f}, {1.32f, 80.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.04f, 1.0f}, {0.5f, 0.85f}, {1.0f, 0.45f}, {1.32f, 0.0f}};
    v.vowels = {{0.0f, Vowel::A}, {0.5f, Vowel::O}, {1.05f, Vowel::U}};
    v.breath = {{0.0f, 0.3f}, {0.05f, 0.18f}, {0.6f, 0.35f}, {1.32f, 0.8f}};
    v.growl = {{0.0f, 0.1f}, {0.7f, 0.35f}, {1.32f, 0.5f}};
    v.jitter = 0.02f;
    v.vibratoDepth = 0.02f;
    v.vibratoHz = 7.0f;
    v.seed = 102;
    RenderVoice(w, v, 0.0f, 1.0f);
    return w;
}

Wave MakeAmazonWarCry()
{
    // "Hi-yaah!": a short upbeat and a bright, ringing call.
    Wave w = MakeWave(0.85f);
    VoiceShape up;
    up.seconds = 0.17f;
    up.pitch = {{0.0f, 330.0f}, {0.17f, 370.0f}};
    up.loudness = {{0.0f, 0.0f}, {0.03f, 0.6f}, {0.13f, 0.7f}, {0.17f, 0.0f}};
    up.vowels = {{0.0f, Vowel::I}};
    up.breath = {{0.0f, 0.9f}, {0.04f, 0.15f}};
    // Both syllables and the death cry share this formant scale, so they pass for one speaker.
    // Change it in all three together.
    up.formantScale = 1.17f;
    up.seed = 111;
    RenderVoice(w, up, 0.0f, 1.0f);

    VoiceShape call;
    call.seconds = 0.62f;
    call.pitch = {{0.0f, 400.0f}, {0.1f, 470.0f}, {0.45f, 450.0f}, {0.62f, 380.0f}};
    call.loudness = {{0.0f, 0.0f}, {0.03f, 1.0f}, {0.45f, 0.9f}, {0.62f, 0.0f}};
    call.vowels = {{0.0f, Vowel::I}, {0.06f, Vowel::Ae}, {0.15f, Vowel::A}};
    call.breath = {{0.0f, 0.1f}, {0.5f, 0.15f}, {0.62f, 0.4f}};
    call.growl = {{0.0f, 0.05f}};
    call.formantScale = 1.17f;
    call.vibratoHz = 6.0f;
    call.vibratoDepth = 0.015f;
    call.closeSharpness = 0.7f;
    call.seed = 112;
    // The upbeat ends at 0.17 s, so a start at 0.2 s leaves 30 ms of silence between the
    // syllables. The call then ends at 0.82 s, just inside the wave.
    RenderVoice(w, call, 0.2f, 1.0f);
    return w;
}

Wave MakeAmazonDeathCry()
{
    // A high scream that falls away into a sigh.
    Wave w = MakeWave(1.25f);
    VoiceShape v;
    v.seconds = 1.22f;
    v.pitch = {{0.0f, 520.0f}, {0.1f, 610.0f}, {0.5f, 430.0f}, {1.22f, 250.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.03f, 1.0f}, {0.5f, 0.8f}, {1.0f, 0.35f}, {1.22f, 0.0f}};
    v.vowels = {{0.0f, Vowel::A}, {0.45f, Vowel::Ae}, {1.1f, Vowel::O}};
    v.breath = {{0.0f, 0.15f}, {0.6f, 0.3f}, {1.22f, 0.85f}};
    // The growl comes in only as the scream falls, and the last point holds from 0.6 s to the end.
    v.growl = {{0.0f, 0.0f}, {0.6f, 0.15f}};
    v.formantScale = 1.17f;
    v.jitter = 0.02f;
    v.vibratoHz = 7.5f;
    v.vibratoDepth = 0.025f;
    v.seed = 121;
    RenderVoice(w, v, 0.0f, 1.0f);
    return w;
}

Wave MakeDemonWarCry()
{
    // Chittering that rises into a thin screech, over beating wings.
    Wave w = MakeWave(0.9f);
    AddWingBeat(w, 0.0f, 0.88f, 131);
    // With middling draws the seven clicks take 7 x 0.077 = 0.539 s, which is why the screech
    // below starts at 0.54 s. Changing the count or the click lengths means moving that start too.
    AddChitter(w, 0.0f, 7, 1000.0f, 0.25f, 132, 0.9f);
    VoiceShape v;
    v.seconds = 0.34f;
    v.pitch = {{0.0f, 1100.0f}, {0.2f, 1500.0f}, {0.34f, 1350.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.25f, 0.8f}, {0.34f, 0.0f}};
    v.vowels = {{0.0f, Vowel::E}, {0.1f, Vowel::I}};
    v.breath = {{0.0f, 0.25f}};
    v.growl = {{0.0f, 0.4f}};
    v.formantScale = 1.9f;
    v.bandwidthScale = 1.3f;
    v.closeSharpness = 1.0f;
    v.chitterHz = 32.0f;
    v.chitterDepth = 0.5f;
    v.seed = 133;
    // Ends at 0.54 + 0.34 = 0.88 s, together with the wing beat.
    RenderVoice(w, v, 0.54f, 1.0f);
    return w;
}

Wave MakeDemonDeathCry()
{
    // A stuttering screech that falls, then a few weak clicks die away.
    Wave w = MakeWave(1.1f);
    VoiceShape v;
    v.seconds = 0.7f;
    v.pitch = {{0.0f, 1500.0f}, {0.1f, 1600.0f}, {0.7f, 500.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.5f, 0.6f}, {0.7f, 0.0f}};
    v.vowels = {{0.0f, Vowel::I}, {0.3f, Vowel::E}, {0.7f, Vowel::A}};
    v.breath = {{0.0f, 0.2f}, {0.7f, 0.6f}};
    v.growl = {{0.0f, 0.4f}, {0.7f, 0.7f}};
    v.formantScale = 1.9f;
    v.bandwidthScale = 1.3f;
    v.closeSharpness = 1.0f;
    v.chitterHz = 26.0f;
    v.chitterDepth = 0.7f;
    v.jitter = 0.03f;
    v.seed = 141;
    RenderVoice(w, v, 0.0f, 1.0f);
    // Starts 20 ms after the screech ends and far quieter than in the war cry. Even with every
    // draw at 1, the fourth click ends at 1.096 s, inside the 1.1 s wave.
    AddChitter(w, 0.72f, 4, 700.0f, 0.3f, 142, 0.35f);
    AddWingBeat(w, 0.0f, 0.5f, 143);
    return w;
}

Wave MakeOrcWarCry()
{
    // "Graaah!": a deep, rough bellow from a big chest.
    Wave w = MakeWave(0.95f);
    VoiceShape v;
    v.seconds = 0.92f;
    v.pitch = {{0.0f, 80.0f}, {0.1f, 105.0f}, {0.5f, 115.0f}, {0.92f, 78.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.05f, 0.9f}, {0.15f, 1.0f}, {0.7f, 0.9f}, {0.92f, 0.0f}};
    v.vowels = {{0.0f, Vowel::O}, {0.12f, Vowel::A}, {0.75f, Vowel::A}, {0.92f, Vowel::O}};
    v.breath = {{0.0f, 0.5f}, {0.06f, 0.2f}};
    // Roughest at both ends and a little clearer in the middle, where the bellow is held and the
    // vowel should carry.
    v.growl = {{0.0f, 0.7f}, {0.5f, 0.55f}, {0.92f, 0.75f}};
    v.formantScale = 0.8f;
    v.bandwidthScale = 1.2f;
    v.closeSharpness = 0.9f;
    v.vibratoDepth = 0.02f;
    v.vibratoHz = 4.5f;
    v.seed = 151;
    RenderVoice(w, v, 0.0f, 1.0f);
    return w;
}

Wave MakeOrcDeathCry()
{
    // "Uuurgh": a low groan that sinks and rattles out.
    Wave w = MakeWave(1.35f);
    VoiceShape v;
    v.seconds = 1.32f;
    v.pitch = {{0.0f, 115.0f}, {0.3f, 95.0f}, {1.32f, 52.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.05f, 1.0f}, {0.6f, 0.8f}, {1.32f, 0.0f}};
    v.vowels = {{0.0f, Vowel::A}, {0.3f, Vowel::O}, {0.9f, Vowel::U}};
    v.breath = {{0.0f, 0.2f}, {0.8f, 0.35f}, {1.32f, 0.7f}};
    // Growl rises to nearly full while the pitch sinks to 52 Hz, so the end is heard as a rattle
    // more than as a note.
    v.growl = {{0.0f, 0.7f}, {1.32f, 0.95f}};
    // Same formant and bandwidth scales as in the war cry, to keep it the same body.
    v.formantScale = 0.8f;
    v.bandwidthScale = 1.2f;
    v.jitter = 0.03f;
    v.vibratoHz = 6.0f;
    v.vibratoDepth = 0.03f;
    v.seed = 161;
    RenderVoice(w, v, 0.0f, 1.0f);
    return w;
}

Wave MakeShamanWarCry()
{
    // A nasal, shrill cackle, "he-he-he-hiii!".
    Wave w = MakeWave(1.0f);
    // One pitch for each "he", stepping down so that the long "hiii" leaps up from the lowest.
    const float pitches[] = {560.0f, 530.0f, 510.0f, 495.0f};
    for (int i = 0; i < 4; ++i) {
        VoiceShape v;
        v.seconds = 0.09f;
        // Each syllable falls by 8 percent onto its pitch: the first goes from 604.8 to 560 Hz.
        v.pitch = {{0.0f, pitches[i] * 1.08f}, {0.09f, pitches[i]}};
        v.loudness = {{0.0f, 0.0f}, {0.015f, 0.9f}, {0.06f, 0.8f}, {0.09f, 0.0f}};
        v.vowels = {{0.0f, Vowel::E}};
        v.breath = {{0.0f, 0.9f}, {0.02f, 0.15f}};
        v.growl = {{0.0f, 0.15f}};
        v.formantScale = 1.35f;
        v.bandwidthScale = 0.6f;
        v.closeSharpness = 1.0f;
        v.vibratoDepth = 0.0f;
        v.seed = 171 + i;
        // Syllables of 0.09 s placed every 0.11 s leave 20 ms of silence between them. The last
        // one ends at 0.42 s, before the final call at 0.46 s.
        RenderVoice(w, v, 0.11f * i, 1.0f);
    }
    VoiceShape v;
    v.seconds = 0.5f;
    v.pitch = {{0.0f, 600.0f}, {0.15f, 720.0f}, {0.5f, 660.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.38f, 0.85f}, {0.5f, 0.0f}};
    v.vowels = {{0.0f, Vowel::E}, {0.08f, Vowel::I}};
    v.breath = {{0.0f, 0.8f}, {0.03f, 0.12f}};
    v.growl = {{0.0f, 0.12f}};
    v.formantScale = 1.35f;
    v.bandwidthScale = 0.6f;
    v.closeSharpness = 1.0f;
    v.vibratoHz = 8.0f;
    v.vibratoDepth = 0.03f;
    v.seed = 176;
    RenderVoice(w, v, 0.46f, 1.0f);
    return w;
}

Wave MakeShamanDeathCry()
{
    // A shriek that cracks and collapses, "iiieee-aah".
    Wave w = MakeWave(1.05f);
    VoiceShape v;
    v.seconds = 1.02f;
    // The shriek peaks at 920 Hz early on, then loses well over an octave. The growl reaches its
    // full 0.3 at 0.5 s and stays there through the collapse.
    v.pitch = {{0.0f, 800.0f}, {0.15f, 920.0f}, {0.45f, 700.0f}, {1.02f, 330.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.5f, 0.75f}, {1.02f, 0.0f}};
    v.vowels = {{0.0f, Vowel::I}, {0.35f, Vowel::E}, {0.8f, Vowel::A}};
    v.breath = {{0.0f, 0.15f}, {0.7f, 0.3f}, {1.02f, 0.7f}};
    v.growl = {{0.0f, 0.1f}, {0.5f, 0.3f}};
    v.formantScale = 1.35f;
    v.bandwidthScale = 0.7f;
    v.closeSharpness = 1.0f;
    v.jitter = 0.03f;
    v.vibratoHz = 9.0f;
    v.vibratoDepth = 0.035f;
    v.seed = 181;
    RenderVoice(w, v, 0.0f, 1.0f);
    return w;
}

Wave MakeLavaDemonWarCry()
{
    // A rumbling roar from a huge throat, doubled by a second, dissonant throat, over boiling lava.
    Wave w = MakeWave(1.25f);
    AddLavaBoil(w, 1.25f, 0.45f, 191);
    VoiceShape v;
    v.seconds = 1.2f;
    v.pitch = {{0.0f, 52.0f}, {0.3f, 70.0f}, {0.8f, 64.0f}, {1.2f, 44.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.1f, 0.9f}, {0.3f, 1.0f}, {0.9f, 0.85f}, {1.2f, 0.0f}};
    v.vowels = {{0.0f, Vowel::O}, {0.25f, Vowel::A}, {0.9f, Vowel::O}};
    v.breath = {{0.0f, 0.4f}, {0.1f, 0.25f}};
    v.growl = {{0.0f, 0.85f}, {1.2f, 0.95f}};
    v.formantScale = 0.68f;
    v.bandwidthScale = 1.4f;
    v.closeSharpness = 1.0f;
    v.presence = 1.6f;
    v.vibratoHz = 3.0f;
    v.vibratoDepth = 0.03f;
    v.jitter = 0.03f;
    v.seed = 192;
    RenderVoice(w, v, 0.0f, 1.0f);

    // Copied only once the first throat is fully set, so the second inherits its loudness, breath,
    // growl and vibrato. Later changes to those fields above affect both.
    VoiceShape upper = v;
    for (ContourPoint& p : upper.pitch) {
        // The factor is close to the square root of 2, half an octave, which is the dissonance.
        // Scaling every point alike keeps that interval through the whole roar: 70 Hz becomes 98.7
        // Hz.
        p.v *= 1.41f;
    }
    upper.vowels = {{0.0f, Vowel::U}, {0.4f, Vowel::O}};
    upper.formantScale = 0.7f;
    upper.seed = 193;
    // Entering 40 ms late and at half gain keeps the second throat behind the first. It ends at
    // 1.24 s, so there are only 10 ms to spare in the wave.
    RenderVoice(w, upper, 0.04f, 0.5f);
    return w;
}

Wave MakeLavaDemonDeathCry()
{
    // The roar sinks into the ground, steam hisses out and the lava boils on.
    Wave w = MakeWave(1.65f);
    // Louder than in the war cry, because the boil has to carry the last 0.15 s alone with the
    // fading steam once the voice ends at 1.5 s.
    AddLavaBoil(w, 1.65f, 0.8f, 201);
    AddSweptNoise(w, 0.1f, 1.5f, {{0.0f, 4500.0f}, {1.5f, 3000.0f}}, 0.8f, {{0.0f, 0.0f}, {0.2f, 0.12f}, {1.5f, 0.0f}},
                  202);
    VoiceShape v;
    v.seconds = 1.5f;
    // By the end the pitch is down to 30 Hz, where single pulses are heard rather than a tone, and
    // the full growl adds to that.
    v.pitch = {{0.0f, 78.0f}, {0.2f, 85.0f}, {1.5f, 30.0f}};
    v.loudness = {{0.0f, 0.0f}, {0.06f, 1.0f}, {0.7f, 0.75f}, {1.5f, 0.0f}};
    v.vowels = {{0.0f, Vowel::A}, {0.6f, Vowel::O}, {1.2f, Vowel::U}};
    v.breath = {{0.0f, 0.3f}, {1.5f, 0.6f}};
    v.growl = {{0.0f, 0.9f}, {1.5f, 1.0f}};
    v.formantScale = 0.68f;
    v.bandwidthScale = 1.4f;
    v.closeSharpness = 1.0f;
    v.presence = 1.6f;
    v.vibratoHz = 5.0f;
    v.vibratoDepth = 0.04f;
    v.jitter = 0.04f;
    v.seed = 203;
    RenderVoice(w, v, 0.0f, 1.0f);
    return w;
}
