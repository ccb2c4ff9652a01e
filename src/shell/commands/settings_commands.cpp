/*
 * Changes keys and loudness through dialogs that edit copies. Accepted choices enter the Game
 * first, then KeepSettings receives keys and volumes together. Loudness changes go through
 * SetVolume, which gives g.volumes and the sound device the same value.
 */
#include "shell/commands/settings_commands.h"

#include <algorithm>

#include "audio/audio_device.h"
#include "shell/modal_pause.h"
#include "shell/platform.h"

namespace ek {

void ChooseControls(Game& g)
{
    ModalPause pause(g);
    KeyMap keys = g.keyMap;
    if (!g.platform.RunControlsDialog(keys))
        return;
    SetKeyMap(g, keys);
    g.platform.KeepSettings(g.keyMap, g.volumes);
}

// The sliders are heard while they move; "Abbrechen" brings back what was set before.
void ChooseVolumes(Game& g)
{
    ModalPause pause(g);
    const Volumes before = g.volumes;
    Volumes chosen = before;
    const bool ok = g.platform.RunVolumeDialog(chosen, [&g](const Volumes& v) { SetVolumes(g, v); });
    // Needed on both outcomes, because moving sliders have already changed g.volumes and the
    // device. It must precede KeepSettings, which is handed g.volumes.
    SetVolumes(g, ok ? chosen : before);
    if (ok)
        g.platform.KeepSettings(g.keyMap, g.volumes);
}

void ToggleHeroOutlines(Game& g) { g.checks.heroOutlines = !g.checks.heroOutlines; }

void SetVolume(Game& g, VolumeChannel channel, uint8_t percent)
{
    const uint8_t p = std::min(percent, FullVolume);
    VolumeOf(g.volumes, channel) = p;
    g.audio.SetVolume(channel, p);
}

void SetVolumes(Game& g, const Volumes& v)
{
    SetVolume(g, VolumeChannel::Effects, v.effects);
    SetVolume(g, VolumeChannel::Music, v.music);
}

} // namespace ek
