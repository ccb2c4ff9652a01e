// The track that start-up asked of the stand-in device plays on the real one once it is open.
#include <gtest/gtest.h>

#include "audio/music.h"
#include "flow/flow_world.h"
#include "shell/audio_handover.h"

namespace ek::test {
namespace {

class AudioHandoverTest : public FlowTest {};

TEST_F(AudioHandoverTest, StartMusicMovesToTheRealDevice)
{
    struct Case { bool music; bool stoppedBefore; bool expectPlaying; };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        SilentAudio before;
        ScriptedAudio real(true);
        g.audio = &before;
        g.checks.music = true;
        PlayMusic(w, before, g.checks, "intro.mid");
        if (c.stoppedBefore)
            before.StopMusic();
        g.checks.music = c.music;
        g.audio = &real;
        ResumeMusicOn(g, before);
        EXPECT_EQ(real.GetMusicMode() == MusicMode::Playing, c.expectPlaying) << c.music << c.stoppedBefore;
        if (c.expectPlaying) {
            EXPECT_EQ(real.OpenTrack(), "sound/intro.mid");
        }
        g.audio = &audio;
    }
}

} // namespace
} // namespace ek::test
