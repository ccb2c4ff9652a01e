// The silent device stands in for the hardware when none opens: its tracks end on schedule and its
// log shows what was played when.
#include <gtest/gtest.h>

#include <string>

#include "audio/music.h"
#include "audio/silent_audio.h"

namespace ek {
namespace {

TEST(SilentAudio, ATrackEndsAfterItsQueriesAndAStoppedOneResumesWhereItWas)
{
    // The track lasts for three queries that answer Playing. One is used before the stop and two
    // after the resume, so the fourth finds it ended; the query while stopped uses up none.
    SilentAudio a(3);
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Stopped);
    a.OpenMusic("sound/intro.mid");
    a.PlayMusicFile();
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Playing);
    a.StopMusic();
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Stopped);
    a.PlayMusicFile();
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Playing);
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Playing);
    EXPECT_EQ(a.GetMusicMode(), MusicMode::Stopped);
    EXPECT_EQ(a.OpenedMusic(), "sound/intro.mid");
}

TEST(SilentAudio, KeepAliveFollowsAnEndedTrackWithTheNextOne)
{
    WorldState w;
    MenuChecks checks;
    // With two queries per track, ticks 0 and 1 find brief.mid playing, tick 2 finds it ended and
    // starts dungeon.mid, and tick 3 finds that one playing.
    SilentAudio a(2);
    SwitchMusicTrack(w, a, checks, "brief.mid");
    for (int tick = 0; tick < 4; ++tick) {
        // The tick is set before the query, so that a switch made in this round is logged under
        // this tick.
        a.SetClockTick(tick);
        if (MusicHasEnded(w, a, checks))
            SwitchMusicTrack(w, a, checks, "dungeon.mid");
    }
    EXPECT_EQ(a.OpenedMusic(), "sound/dungeon.mid");
    // Two opens and two plays; the second switch adds no stop because the first track had already
    // ended.
    ASSERT_EQ(a.LogCount(), 4);
    EXPECT_EQ(a.LogEntry(2).kind, AudioLogKind::MusicOpen);
    EXPECT_STREQ(a.LogEntry(2).path, "sound/dungeon.mid");
    EXPECT_EQ(a.LogEntry(2).tick, 2);
}

TEST(SilentAudio, TheLogKeepsTheNewestEntriesAndCutsLongNames)
{
    SilentAudio a;
    const int total = SilentAudio::LogCapacity + 10;
    for (int i = 0; i < total; ++i) {
        a.SetClockTick(i);
        a.PlayEffect("sound/heal.wav");
    }
    EXPECT_EQ(a.LogCount(), SilentAudio::LogCapacity);
    EXPECT_EQ(a.TotalLogged(), total);
    // Ten entries too many push out ticks 0 to 9, so index 0 is the oldest entry kept, while
    // TotalLogged still counts the lost ones.
    EXPECT_EQ(a.LogEntry(0).tick, 10);
    EXPECT_EQ(a.LogEntry(SilentAudio::LogCapacity - 1).tick, total - 1);

    a.ClearLog();
    a.PlayEffect(std::string(200, 'x'));
    ASSERT_EQ(a.LogCount(), 1);
    // One byte of the array is kept for the terminating null, so the name is cut to one character
    // less than its size.
    EXPECT_EQ(std::string(a.LogEntry(0).path).size(), sizeof(AudioLogEntry::path) - 1);
}

} // namespace
} // namespace ek
