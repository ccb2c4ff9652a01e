// The real sound hardware: effects on one mixer channel, MIDI music through the FluidSynth backend with
// the system's General MIDI soundfont. Made by OpenAudioDevice; the only code that knows SDL.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "audio/audio_device.h"

namespace ek {

class SdlMixerAudio : public AudioDevice {
public:
    // Null when the device cannot be opened; `failure` then says why.
    static std::unique_ptr<SdlMixerAudio> Open(std::string& failure);
    ~SdlMixerAudio() override;

    void PlayEffect(std::string_view path) override;
    MusicMode GetMusicMode() override;
    void StopMusic() override;
    void OpenMusic(const std::string& path) override;
    void PlayMusicFile() override;
    void Pause(int milliseconds) override;
    int64_t Milliseconds() override;
    // Mix_Volume of the effect channel and Mix_VolumeMusic, both linear in amplitude.
    void SetVolume(VolumeChannel channel, uint8_t percent) override;

private:
    struct Backend;
    explicit SdlMixerAudio(std::unique_ptr<Backend> backend);
    std::unique_ptr<Backend> backend_;
};

} // namespace ek
