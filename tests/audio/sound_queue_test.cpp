// One effect per tick, chosen by priority.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_queue.h"
#include "shell/headless/scripted_audio.h"

namespace ek {
namespace {

TEST(SoundQueue, PriorityDecidesAndTheFirstOfEqualsWins)
{
    struct Offer {
        uint8_t priority;
        const char* name;
    };
    struct Case {
        std::vector<Offer> offers;
        const char* played;
    };
    // A newcomer must have a strictly higher priority to replace the waiting sound: in the second
    // row heal.wav (2) displaces sword3.wav (1), then ball.wav (2) only ties and loses. Priority 0
    // cannot beat even an empty queue, whose pending priority is 0 too.
    const Case cases[] = {
        {{{3, "orc2.wav"}, {3, "ball2.wav"}}, "sound/orc2.wav"},
        {{{1, "sword3.wav"}, {2, "heal.wav"}, {2, "ball.wav"}}, "sound/heal.wav"},
        {{{5, "select.wav"}, {4, "heal.wav"}}, "sound/select.wav"},
        {{{0, "never.wav"}}, nullptr},
    };
    for (const Case& c : cases) {
        WorldState w;
        ScriptedAudio audio(true);
        for (const Offer& o : c.offers)
            QueueSound(w, o.priority, o.name);
        PlayQueuedSound(w, audio, MenuChecks{});
        if (c.played) {
            ASSERT_EQ(audio.effects.size(), 1u);
            EXPECT_EQ(audio.effects[0].file.View(), c.played);
        } else {
            EXPECT_TRUE(audio.effects.empty());
        }
        // Playing must reset the priority, or a strong sound would block weaker ones in later
        // ticks.
        EXPECT_EQ(w.PendingPriority, 0);
    }
}

TEST(SoundQueue, SoundOffDiscardsTheTicksEffect)
{
    WorldState w;
    ScriptedAudio audio(true);
    MenuChecks checks;
    checks.sound = false;
    QueueSound(w, 3, "orc2.wav");
    PlayQueuedSound(w, audio, checks);
    checks.sound = true;
    // The second call, with sound on again, shows that the effect was thrown away and not merely
    // held back.
    PlayQueuedSound(w, audio, checks);
    EXPECT_TRUE(audio.effects.empty());
}

} // namespace
} // namespace ek
