/*
 * Takes the player through a track change in a fixed order: stop, wait, open, wait, play.
 * MusicSwitching is 1 for that whole stretch, which keeps MusicHasEnded false while the player is
 * briefly silent.
 */
#include "audio/music.h"

#include <string>

#include "audio/sounds.h"

namespace ek {

namespace {

constexpr int WaitStepMs = 10;
// Also a bound on the number of steps, so a device whose clock stands still cannot hang the game.
constexpr int WaitStepsAtMost = MusicWaitLimitMs / WaitStepMs;

// Gives up quietly after 2000 ms by the device's clock or after 200 steps of 10 ms, whichever
// comes first; the caller goes on either way.
void WaitWhileNotReady(AudioDevice& a)
{
    const int64_t start = a.Milliseconds();
    for (int step = 0; step < WaitStepsAtMost; ++step) {
        if (a.GetMusicMode() != MusicMode::NotReady || a.Milliseconds() - start >= MusicWaitLimitMs)
            return;
        a.Pause(WaitStepMs);
    }
}

} // namespace

void SwitchMusicTrack(WorldState& w, AudioDevice& a, const MenuChecks& c, std::string_view name)
{
    if (!c.music)
        return;
    w.MusicSwitching = 1;
    if (a.GetMusicMode() == MusicMode::Playing)
        a.StopMusic();
    WaitWhileNotReady(a);
    std::string path = "sound/";
    path += name;
    a.OpenMusic(path);
    WaitWhileNotReady(a);
    // The checks come by reference, so music switched off during the waits is noticed here.
    if (c.music)
        a.PlayMusicFile();
    w.MusicSwitching = 0;
}

bool MusicHasEnded(const WorldState& w, AudioDevice& a, const MenuChecks& c)
{
    return a.GetMusicMode() == MusicMode::Stopped && w.MusicSwitching == 0 && c.music;
}

void ToggleSound(MenuChecks& c) { c.sound = !c.sound; }

void ToggleMusic(MenuChecks& c, AudioDevice& a)
{
    c.music = !c.music;
    if (c.music)
        a.PlayMusicFile();
    else
        a.StopMusic();
}

void PlaySelectNow(AudioDevice& a) { a.PlayEffect(ClickSoundPath); }

} // namespace ek
