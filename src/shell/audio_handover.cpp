#include "shell/audio_handover.h"

#include <string_view>

#include "shell/game_music.h"

namespace ek {

void AudioHandover::HandOver(Game& g, std::unique_ptr<AudioDevice> real)
{
    if (!real)
        return;
    real_ = std::move(real);
    current_ = real_.get();
    // The loudness kept in the settings was set during start-up, on the silent device.
    current_->SetVolume(VolumeChannel::Effects, start_.AskedVolumes().effects);
    current_->SetVolume(VolumeChannel::Music, start_.AskedVolumes().music);
    if (start_.GetMusicMode() != MusicMode::Playing)
        return;
    std::string_view track = start_.OpenedMusic();
    constexpr std::string_view folder = "sound/";
    if (track.substr(0, folder.size()) == folder)
        track.remove_prefix(folder.size());
    if (!track.empty())
        PlayMusic(g, track);
}

} // namespace ek
