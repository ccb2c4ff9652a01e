// The real mixer on SDL's dummy output: missing files fail the way the game expects, and the
// music modes follow play, stop and resume. Runs in the game folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "audio/sdl/sdl_mixer_audio.h"
#include "world/io_error.h"

namespace ek {
namespace {

std::unique_ptr<SdlMixerAudio> OpenDummyMixer()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string failure;
    return SdlMixerAudio::Open(failure);
}

TEST(SdlMixerAudio, MissingFilesAreSilentForEffectsAndAnErrorForMusic)
{
    std::unique_ptr<SdlMixerAudio> a = OpenDummyMixer();
    if (!a)
        GTEST_SKIP() << "no SDL audio output, not even the dummy one";
    a->PlayEffect("sound/nichtda.wav");
    a->PlayEffect("sound/nichtda.wav");
    try {
        a->OpenMusic("sound/nichtda.mid");
        FAIL() << "a missing track must not open";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("sound/nichtda.mid"), std::string::npos);
    }
    EXPECT_EQ(a->GetMusicMode(), MusicMode::Stopped);
    // A file that is no music is refused in the player's words, not in the mixer's.
    try {
        a->OpenMusic("gfx256.bmp");
        FAIL() << "a picture must not open as music";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Musikdatei \"gfx256.bmp\" lässt sich nicht abspielen: Die Datei ist keine lesbare Musikdatei.");
    }
}

TEST(SdlMixerAudio, ModesFollowPlayStopAndResume)
{
    std::unique_ptr<SdlMixerAudio> a = OpenDummyMixer();
    if (!a)
        GTEST_SKIP() << "no SDL audio output, not even the dummy one";
    a->PlayEffect("sound/select.wav");
    a->OpenMusic("sound/brief.mid");
    EXPECT_EQ(a->GetMusicMode(), MusicMode::Stopped);
    a->PlayMusicFile();
    EXPECT_EQ(a->GetMusicMode(), MusicMode::Playing);
    a->StopMusic();
    EXPECT_EQ(a->GetMusicMode(), MusicMode::Stopped);
    a->PlayMusicFile();
    EXPECT_EQ(a->GetMusicMode(), MusicMode::Playing);
    a->OpenMusic("sound/hiscore.mid");
    EXPECT_EQ(a->GetMusicMode(), MusicMode::Stopped);
}

} // namespace
} // namespace ek
