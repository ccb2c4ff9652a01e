#include "shell/audio_handover.h"

#include <string_view>

#include "shell/game_music.h"

namespace ek {

void ResumeMusicOn(Game& g, SilentAudio& before)
{
    if (!g.audio || before.GetMusicMode() != MusicMode::Playing)
        return;
    std::string_view track = before.OpenedMusic();
    constexpr std::string_view folder = "sound/";
    if (track.substr(0, folder.size()) == folder)
        track.remove_prefix(folder.size());
    if (!track.empty())
        PlayMusic(g, track);
}

} // namespace ek
