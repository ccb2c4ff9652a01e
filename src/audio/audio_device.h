// The game's view of the sound hardware: one effect channel and one music player. SdlMixerAudio plays
// for real; SilentAudio stands in when there is no device; the headless runner and the tests use
// ScriptedAudio (shell/headless).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "audio/volumes.h"

namespace ek {

enum class MusicMode : uint8_t { NotReady = 0, Stopped = 1, Playing = 2 };

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void
    PlayEffect(std::string_view path) = 0; // "sound/heal.wav"; async, cuts the old one; missing file: silent
    virtual MusicMode GetMusicMode() = 0;
    virtual void StopMusic() = 0;
    virtual void
    OpenMusic(const std::string& path) = 0;   // "sound/intro.mid"; throws IoError (world/io_error.h) if unplayable
    virtual void PlayMusicFile() = 0;         // start or resume the open file
    virtual void Pause(int milliseconds) = 0; // used by the waits of SwitchMusicTrack
    virtual int64_t Milliseconds() = 0;       // monotonic clock for the waits' time limit
    // 0 to 100 percent, heard at once, also by what is sounding; a device without loudness ignores it.
    virtual void SetVolume(VolumeChannel channel, uint8_t percent) { (void)channel, (void)percent; }
};

} // namespace ek
