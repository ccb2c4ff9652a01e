// Track changes, the end of a track that the ticks' keep-alive waits for, and the menu switches of the
// music, on the scripted device.
#include <gtest/gtest.h>

#include "audio/music.h"
#include "shell/headless/scripted_audio.h"
#include "world/io_error.h"

namespace ek {
namespace {

// A lenient device already playing a track, its log cleared.
void StartTrack(ScriptedAudio& a)
{
    // The track is opened before it is played, and the log is cleared last so that a test sees
    // just the calls made by the code it checks.
    a.OpenMusic("sound/alt.mid");
    a.PlayMusicFile();
    a.ClearCallLog();
}

TEST(SwitchMusicTrack, StopsARunningTrackThenOpensAndPlaysTheNewOne)
{
    // The stop belongs in the log only if a track was running; an idle device goes straight to the
    // open.
    for (bool playingBefore : {true, false}) {
        WorldState w;
        MenuChecks checks;
        ScriptedAudio a(true);
        if (playingBefore)
            StartTrack(a);
        SwitchMusicTrack(w, a, checks, "dungeon.mid");
        EXPECT_EQ(a.CallLog(), playingBefore ? "stop, open sound/dungeon.mid, play" : "open sound/dungeon.mid, play");
        EXPECT_EQ(a.GetMusicMode(), MusicMode::Playing);
        EXPECT_EQ(a.OpenTrack(), "sound/dungeon.mid");
        // The mark must be back at 0 after a completed switch, because MusicHasEnded reports no
        // end while it is set and the next track would never follow.
        EXPECT_EQ(w.MusicSwitching, 0);
    }
}

TEST(SwitchMusicTrack, IgnoredWhileMusicIsUnchecked)
{
    WorldState w;
    MenuChecks checks;
    checks.music = false;
    ScriptedAudio a(true);
    StartTrack(a);
    SwitchMusicTrack(w, a, checks, "hiscore.mid");
    // An empty log shows that the request is dropped before any stop or open, so the old track
    // stays loaded.
    EXPECT_EQ(a.CallLog(), "");
    EXPECT_EQ(a.OpenTrack(), "sound/alt.mid");
    EXPECT_EQ(w.MusicSwitching, 0);
}

TEST(SwitchMusicTrack, WaitsForTheDeviceToBecomeReadyBeforePlaying)
{
    WorldState w;
    MenuChecks checks;
    ScriptedAudio a(true, 5);
    SwitchMusicTrack(w, a, checks, "brief.mid");
    EXPECT_EQ(a.CallLog(), "open sound/brief.mid, play");
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Playing);
    // A clock above 0 proves that the switch really paused for the device, and the limit below
    // that it went on once the device was ready, not because it gave up.
    EXPECT_GT(a.Milliseconds(), 0);
    EXPECT_LT(a.Milliseconds(), MusicWaitLimitMs);
}

TEST(SwitchMusicTrack, ADeviceThatNeverGetsReadyCannotHangTheGame)
{
    // A running clock lets a wait end by its time limit. A frozen one never reaches that limit, so
    // the wait must also end by some bound that does not depend on the clock.
    for (bool clockStandsStill : {false, true}) {
        WorldState w;
        MenuChecks checks;
        ScriptedAudio a(true, ScriptedAudio::NeverReady);
        if (clockStandsStill)
            a.FreezeClock();
        SwitchMusicTrack(w, a, checks, "intro.mid");
        // Both waits gave up; the switch itself went through.
        EXPECT_EQ(a.CallLog(), "open sound/intro.mid, play");
        EXPECT_LE(a.Milliseconds(), 2 * MusicWaitLimitMs);
        EXPECT_EQ(w.MusicSwitching, 0);
    }
}

TEST(SwitchMusicTrack, AnUnopenableFileLeavesTheSwitchPendingSoTheKeepAliveStops)
{
    WorldState w;
    MenuChecks checks;
    ScriptedAudio a; // strict: the file is missing
    EXPECT_THROW(SwitchMusicTrack(w, a, checks, "keine.mid"), IoError);
    // The exception leaves the mark at 1. The device is not playing, yet MusicHasEnded stays
    // false, so the ticks do not try the same missing file again and again.
    EXPECT_EQ(w.MusicSwitching, 1);
    EXPECT_FALSE(MusicHasEnded(w, a, checks));
}

TEST(MusicHasEnded, OnlyAStoppedTrackWithMusicOnAndNoSwitchUnderWay)
{
    struct Case {
        MusicMode mode;
        uint8_t switching;
        bool music;
        bool ended;
    };
    // The first row is the one case that counts as an end; each other row changes a single
    // condition of it, which shows that each condition alone is enough to prevent the end.
    const Case cases[] = {
        {MusicMode::Stopped, 0, true, true},   {MusicMode::Playing, 0, true, false},
        {MusicMode::NotReady, 0, true, false}, {MusicMode::Stopped, 1, true, false},
        {MusicMode::Stopped, 0, false, false},
    };
    for (const Case& c : cases) {
        WorldState w;
        w.MusicSwitching = c.switching;
        MenuChecks checks;
        checks.music = c.music;
        // The mode cannot be set directly: NotReady comes from a device that never gets ready,
        // Playing from a started track, and Stopped is how a new device begins.
        ScriptedAudio a(true, c.mode == MusicMode::NotReady ? ScriptedAudio::NeverReady : 0);
        if (c.mode == MusicMode::Playing)
            StartTrack(a);
        EXPECT_EQ(MusicHasEnded(w, a, checks), c.ended)
            << "mode " << int(c.mode) << " switching " << int(c.switching) << " musik " << c.music;
    }
}

TEST(ToggleMusic, OffStopsAtOnceAndOnContinuesTheSameFile)
{
    WorldState w;
    MenuChecks checks;
    ScriptedAudio a(true);
    SwitchMusicTrack(w, a, checks, "intro.mid");
    // Clears the log but not the device: intro.mid goes on playing, so the first toggle has
    // something to stop.
    a.ClearCallLog();

    ToggleMusic(checks, a);
    EXPECT_FALSE(checks.music);
    EXPECT_EQ(a.CallLog(), "stop");
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Stopped);

    // While off, requests are ignored and the stopped track is not replaced.
    SwitchMusicTrack(w, a, checks, "dungeon.mid");
    // The device is stopped here, but by the player's choice, so the keep-alive must not take it
    // for a finished track.
    EXPECT_FALSE(MusicHasEnded(w, a, checks));
    EXPECT_EQ(a.CallLog(), "stop");

    ToggleMusic(checks, a);
    EXPECT_TRUE(checks.music);
    // There is a play without an open, so the device resumes the file it still holds. The request
    // for dungeon.mid made in between is not remembered.
    EXPECT_EQ(a.CallLog(), "stop, play");
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Playing);
    EXPECT_EQ(a.OpenTrack(), "sound/intro.mid");
}

TEST(MenuSounds, ToggleSoundFlipsTheMarkAndTheSelectClickIgnoresIt)
{
    MenuChecks checks;
    ToggleSound(checks);
    EXPECT_FALSE(checks.sound);
    ScriptedAudio a(true);
    // The call gets no MenuChecks, so the click sounds even though the sound mark is off at this
    // point.
    PlaySelectNow(a);
    EXPECT_EQ(a.CallLog(), "effect sound/select.wav");
    ToggleSound(checks);
    EXPECT_TRUE(checks.sound);
}

} // namespace
} // namespace ek
