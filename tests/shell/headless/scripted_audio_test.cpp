// The scripted sound device: tracks that run out after their length in ticks, stop and resume, the
// strict check for missing files, and its records of effects and calls, also past what they keep.
#include <gtest/gtest.h>

#include <string>

#include "shell/headless/scripted_audio.h"
#include "world/io_error.h"

namespace ek {
namespace {

TEST(ScriptedAudio, ATrackPlaysForItsLengthAndResumesWhereItWasStopped)
{
    ScriptedAudio a(true);
    a.SetTick(10);
    a.OpenMusic("sound/intro.mid");
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Stopped);
    a.PlayMusicFile();
    a.SetTick(10 + ScriptedAudio::DefaultTrackTicks - 1);
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Playing);
    a.SetTick(10 + ScriptedAudio::DefaultTrackTicks);
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Stopped);

    // Run out: the next start plays it from the beginning.
    a.SetTick(1000);
    a.PlayMusicFile();
    a.SetTick(1100);
    a.StopMusic();
    a.SetTick(2000);
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Stopped);
    a.PlayMusicFile(); // 500 ticks were left
    a.SetTick(2499);
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Playing);
    a.SetTick(2500);
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Stopped);

    a.OpenMusic("sound/brief.mid");
    a.PlayMusicFile();
    a.SetTick(2500 + ScriptedAudio::BriefingTrackTicks);
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Stopped);

    ASSERT_EQ(a.music.size(), 4u);
    EXPECT_EQ(a.music[0].file, "sound/intro.mid");
    EXPECT_EQ(a.music[0].tick, 10);
    EXPECT_EQ(a.music[3].file, "sound/brief.mid");
    EXPECT_EQ(a.music[3].tick, 2500);
}

TEST(ScriptedAudio, AStrictDeviceRefusesMissingFilesARefusingOneEveryFile)
{
    ScriptedAudio strict;
    strict.OpenMusic("sound/heal.wav"); // any file that exists will do for the check
    EXPECT_THROW(strict.OpenMusic("sound/keine.mid"), IoError);
    EXPECT_EQ(strict.OpenTrack(), "sound/heal.wav");
    ScriptedAudio lenient(true);
    EXPECT_NO_THROW(lenient.OpenMusic("sound/keine.mid"));
    lenient.RefuseEveryTrack();
    EXPECT_THROW(lenient.OpenMusic("sound/heal.wav"), IoError);
}

TEST(ScriptedAudio, RecordsEffectsCutToFitAndKeepsTheLatestCallsInOrder)
{
    ScriptedAudio a(true);
    a.SetTick(4);
    a.PlayEffect("sound/heal.wav");
    a.PlayEffect(std::string(100, 'x'));
    ASSERT_EQ(a.effects.size(), 2u);
    EXPECT_EQ(a.effects[0].file, "sound/heal.wav");
    EXPECT_EQ(a.effects[0].tick, 4);
    EXPECT_EQ(a.effects[1].file.View(), std::string(SoundPath::Capacity, 'x')); // cut to fit

    // More calls than the ring holds: the open has dropped out, the latest remain, oldest first.
    a.ClearCallLog();
    a.OpenMusic("sound/intro.mid");
    std::string expected;
    for (int k = 0; k < ScriptedAudio::CallLogSize - 1; ++k) {
        a.StopMusic();
        expected += "stop, ";
    }
    a.PlayMusicFile();
    expected += "play";
    EXPECT_EQ(a.CallLog(), expected);
}

TEST(ScriptedAudio, ALongRunKeepsItsFirstEffectsAndCountsThemAll)
{
    ScriptedAudio a(true);
    const int64_t played = int64_t(ScriptedAudio::EffectRecordSize) + 5;
    for (int32_t t = 0; t < played; ++t) {
        a.SetTick(t);
        a.PlayEffect(t == 0 ? "sound/heal.wav" : "sound/hit.wav");
    }
    EXPECT_EQ(a.effects.Count(), played);
    ASSERT_EQ(a.effects.size(), ScriptedAudio::EffectRecordSize);
    EXPECT_EQ(a.effects[0].file, "sound/heal.wav");
    EXPECT_EQ(a.effects[a.effects.size() - 1].tick, int32_t(ScriptedAudio::EffectRecordSize) - 1);

    a.effects.clear();
    a.PlayEffect("sound/heal.wav");
    EXPECT_EQ(a.effects.Count(), 1);
    EXPECT_EQ(a.effects[0].tick, int32_t(played) - 1);
}

} // namespace
} // namespace ek
