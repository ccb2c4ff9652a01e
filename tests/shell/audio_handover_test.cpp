// The track that start-up asked of the stand-in device plays on the real one once it is open.
#include <gtest/gtest.h>

#include <memory>

#include "audio/music.h"
#include "shell/flow_world.h"
#include "shell/audio_handover.h"

namespace ek::test {
namespace {

TEST(AudioHandover, StartMusicMovesToTheRealDevice)
{
    struct Case {
        bool music;
        bool stoppedBefore;
        bool expectPlaying;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        ScriptedPlatform platform(4711, FlowWidth, FlowHeight, FlowWidth, FlowHeight);
        AudioHandover device;
        const auto g = std::make_unique<Game>(platform, device);
        g->checks.music = true;
        SwitchMusicTrack(g->w, device, g->checks, "intro.mid");
        if (c.stoppedBefore)
            device.StopMusic();
        g->checks.music = c.music;
        auto owned = std::make_unique<ScriptedAudio>(true);
        ScriptedAudio& real = *owned;
        device.HandOver(*g, std::move(owned));
        EXPECT_EQ(real.GetMusicMode() == MusicMode::Playing, c.expectPlaying) << c.music << c.stoppedBefore;
        if (c.expectPlaying) {
            EXPECT_EQ(real.OpenTrack(), "sound/intro.mid");
        }
        // Everything after the handover reaches the real device.
        device.PlayEffect("sound/heal.wav");
        ASSERT_EQ(real.effects.size(), 1u);
        EXPECT_EQ(real.effects[0].file, "sound/heal.wav");
    }
}

} // namespace
} // namespace ek::test
