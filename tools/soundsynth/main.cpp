// ek-soundsynth OUTDIR: synthesises every wave effect of the game into OUTDIR (the game's sound folder).
// Run by the build; the same sources always give the same bytes.
#include <cstdio>
#include <string>

#include "cries.h"
#include "effects.h"
#include "finish.h"
#include "wave_file.h"

namespace {

struct EffectEntry {
    const char* fileName;
    Wave (*make)();
    float peak;
};

Wave MakeSword1() { return MakeSwordHit(1); }
Wave MakeSword2() { return MakeSwordHit(2); }

// The music plays on beside every effect, and the mixer adds the two: effects keep to a bit over half of
// full scale, the music to a bit under it, so that together they never clip.
constexpr float MixHeadroom = 0.55f;

// Menu sounds sit a little below the fight; cries and blasts are the loudest.
const EffectEntry kEffects[] = {
    {"select.wav", MakeSelectClick, 0.7f},       {"heal.wav", MakeHealChime, 0.8f},
    {"ball.wav", MakeFireball, 0.85f},           {"ball2.wav", MakeFireballImpact, 0.9f},
    {"sword1.wav", MakeSword1, 0.85f},           {"sword2.wav", MakeSword2, 0.85f},
    {"sword3.wav", MakeSwordSwish, 0.75f},       {"palad1.wav", MakePaladinWarCry, 0.9f},
    {"palad2.wav", MakePaladinDeathCry, 0.9f},   {"amazon1.wav", MakeAmazonWarCry, 0.9f},
    {"amazon2.wav", MakeAmazonDeathCry, 0.9f},   {"dwarf1.wav", MakeDemonWarCry, 0.85f},
    {"dwarf2.wav", MakeDemonDeathCry, 0.85f},    {"orc1.wav", MakeOrcWarCry, 0.9f},
    {"orc2.wav", MakeOrcDeathCry, 0.9f},         {"goblin1.wav", MakeShamanWarCry, 0.85f},
    {"goblin2.wav", MakeShamanDeathCry, 0.85f},  {"fimir1.wav", MakeLavaDemonWarCry, 0.9f},
    {"fimir2.wav", MakeLavaDemonDeathCry, 0.9f},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ek-soundsynth OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (const EffectEntry& e : kEffects) {
        Wave w = e.make();
        FinishWave(w, e.peak * MixHeadroom);
        const std::string path = dir + "/" + e.fileName;
        if (!WriteWaveFile(w, path)) {
            std::fprintf(stderr, "ek-soundsynth: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
