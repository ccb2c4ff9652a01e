// Track changes, the keep-alive rule and the menu switches of the music, on a scripted device.
#include <gtest/gtest.h>

#include "audio/fake_audio.h"
#include "audio/music.h"

namespace ek {
namespace {

using Calls = std::vector<std::string>;

TEST(PlayMusic, StopsARunningTrackThenOpensAndPlaysTheNewOne)
{
    struct Case {
        MusicMode before;
        Calls expected;
    };
    const Case cases[] = {
        {MusicMode::Playing, {"stop", "open sound/dungeon.mid", "play"}},
        {MusicMode::Stopped, {"open sound/dungeon.mid", "play"}},
    };
    for (const Case& c : cases) {
        WorldState w;
        MenuChecks checks;
        FakeAudio a;
        a.mode = c.before;
        PlayMusic(w, a, checks, "dungeon.mid");
        EXPECT_EQ(a.calls, c.expected);
        EXPECT_EQ(a.mode, MusicMode::Playing);
        EXPECT_EQ(w.MusicSwitching, 0);
    }
}

TEST(PlayMusic, IgnoredWhileMusicIsUnchecked)
{
    WorldState w;
    MenuChecks checks;
    checks.music = false;
    FakeAudio a;
    a.mode = MusicMode::Playing;
    PlayMusic(w, a, checks, "hiscore.mid");
    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(w.MusicSwitching, 0);
}

TEST(PlayMusic, WaitsForTheDeviceToBecomeReadyBeforeOpening)
{
    WorldState w;
    MenuChecks checks;
    FakeAudio a;
    a.notReadyQueries = 5;
    PlayMusic(w, a, checks, "brief.mid");
    EXPECT_EQ(a.calls, (Calls{"open sound/brief.mid", "play"}));
    EXPECT_GT(a.clock, 0);
    EXPECT_LT(a.clock, MusicWaitLimitMs);
}

TEST(PlayMusic, ADeviceThatNeverGetsReadyCannotHangTheGame)
{
    for (bool clockStandsStill : {false, true}) {
        WorldState w;
        MenuChecks checks;
        FakeAudio a;
        a.notReadyQueries = -1;
        a.clockStandsStill = clockStandsStill;
        PlayMusic(w, a, checks, "intro.mid");
        // Both waits gave up; the switch itself went through.
        EXPECT_EQ(a.calls, (Calls{"open sound/intro.mid", "play"}));
        EXPECT_LE(a.clock, 2 * MusicWaitLimitMs);
        EXPECT_EQ(w.MusicSwitching, 0);
    }
}

TEST(PlayMusic, AnUnopenableFileLeavesTheSwitchPendingSoTheKeepAliveStops)
{
    WorldState w;
    MenuChecks checks;
    FakeAudio a;
    a.openFails = true;
    EXPECT_THROW(PlayMusic(w, a, checks, "intro.mid"), IoError);
    EXPECT_EQ(w.MusicSwitching, 1);

    a.calls.clear();
    KeepMusicAlive(w, a, checks, "intro.mid");
    EXPECT_TRUE(a.calls.empty());
}

TEST(KeepMusicAlive, RestartsOnlyAStoppedTrackWithMusicOnAndNoSwitchUnderWay)
{
    struct Case {
        MusicMode mode;
        uint8_t switching;
        bool music;
        bool restarts;
    };
    const Case cases[] = {
        {MusicMode::Stopped, 0, true, true},
        {MusicMode::Playing, 0, true, false},
        {MusicMode::NotReady, 0, true, false},
        {MusicMode::Stopped, 1, true, false},
        {MusicMode::Stopped, 0, false, false},
    };
    for (const Case& c : cases) {
        WorldState w;
        w.MusicSwitching = c.switching;
        MenuChecks checks;
        checks.music = c.music;
        FakeAudio a;
        a.mode = c.mode;
        if (c.mode == MusicMode::NotReady)
            a.notReadyQueries = 1;
        KeepMusicAlive(w, a, checks, "dungeon2.mid");
        const Calls expected = c.restarts ? Calls{"open sound/dungeon2.mid", "play"} : Calls{};
        EXPECT_EQ(a.calls, expected) << "mode " << int(c.mode) << " switching " << int(c.switching)
                                     << " musik " << c.music;
    }
}

TEST(ToggleMusic, OffStopsAtOnceAndOnContinuesTheSameFile)
{
    WorldState w;
    MenuChecks checks;
    FakeAudio a;
    PlayMusic(w, a, checks, "intro.mid");
    a.calls.clear();

    ToggleMusic(checks, a);
    EXPECT_FALSE(checks.music);
    EXPECT_EQ(a.calls, (Calls{"stop"}));
    EXPECT_EQ(a.mode, MusicMode::Stopped);

    // While off, requests are ignored and the stopped track is not replaced.
    PlayMusic(w, a, checks, "dungeon.mid");
    KeepMusicAlive(w, a, checks, "dungeon.mid");
    EXPECT_EQ(a.calls, (Calls{"stop"}));

    ToggleMusic(checks, a);
    EXPECT_TRUE(checks.music);
    EXPECT_EQ(a.calls, (Calls{"stop", "play"}));
}

TEST(MenuSounds, ToggleSoundFlipsTheMarkAndTheSelectClickIgnoresIt)
{
    MenuChecks checks;
    ToggleSound(checks);
    EXPECT_FALSE(checks.sound);
    FakeAudio a;
    PlaySelectNow(a);
    EXPECT_EQ(a.calls, (Calls{"effect sound/select.wav"}));
    ToggleSound(checks);
    EXPECT_TRUE(checks.sound);
}

} // namespace
} // namespace ek
