// One effect per tick, chosen by priority.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "audio/sound_queue.h"

namespace ek {
namespace {

// Stands in for the audio device and logs each effect path, so the tests can see what QueueSound
// and PlayQueuedSound let through. Offers go into the WorldState, and one play call per tick
// empties it.
struct EffectLog : AudioDevice {
    std::vector<std::string> played;
    // The view is copied into a string, so the log stays valid after the caller's buffer is gone.
    void PlayEffect(std::string_view path) override { played.emplace_back(path); }
    MusicMode GetMusicMode() override { return MusicMode::Stopped; }
    void StopMusic() override {}
    void OpenMusic(const std::string&) override {}
    void PlayMusicFile() override {}
    void Pause(int) override {}
    int64_t Milliseconds() override { return 0; }
};

TEST(SoundQueue, PriorityDecidesAndTheFirstOfEqualsWins)
{
    struct Offer { uint8_t priority; const char* name; };
    struct Case { std::vector<Offer> offers; const char* played; };
    // In the second case heal (2) displaces sword3 (1), and ball (2) only ties, so heal stays.
    // Priority 0 does not beat an empty queue; nullptr means silence.
    const Case cases[] = {
        {{{3, "orc2.wav"}, {3, "ball2.wav"}}, "sound/orc2.wav"},
        {{{1, "sword3.wav"}, {2, "heal.wav"}, {2, "ball.wav"}}, "sound/heal.wav"},
        {{{5, "select.wav"}, {4, "heal.wav"}}, "sound/select.wav"},
        {{{0, "never.wav"}}, nullptr},
    };
    for (const Case& c : cases) {
        WorldState w;
        EffectLog audio;
        for (const Offer& o : c.offers)
            QueueSound(w, o.priority, o.name);
        PlayQueuedSound(w, audio, MenuChecks{});
        if (c.played) {
            // ASSERT stops here on an empty log, before played[0] is read.
            ASSERT_EQ(audio.played.size(), 1u);
            EXPECT_EQ(audio.played[0], c.played);
        } else {
            EXPECT_TRUE(audio.played.empty());
        }
        // Back at 0, the queue lets even a priority 1 offer win next tick.
        EXPECT_EQ(w.PendingPriority, 0);
    }
}

TEST(SoundQueue, SoundOffDiscardsTheTicksEffect)
{
    WorldState w;
    EffectLog audio;
    MenuChecks checks;
    checks.sound = false;
    QueueSound(w, 3, "orc2.wav");
    PlayQueuedSound(w, audio, checks);
    checks.sound = true;
    // The second call, with sound on again, proves the effect was dropped and not merely held
    // back.
    PlayQueuedSound(w, audio, checks);
    EXPECT_TRUE(audio.played.empty());
}

} // namespace
} // namespace ek
