// The sound device the game holds for the whole run: the silent device stands in during start-up, and
// once the window is up the real one takes over, playing the track that start-up asked for. Made by
// main; the Game holds it from the start, so it never has to change devices.
#pragma once
#include <memory>

#include "audio/audio_device.h"
#include "audio/silent_audio.h"
#include "shell/game.h"

namespace ek {

class AudioHandover : public AudioDevice {
public:
    // From now on every call goes to the real device; the track the silent device was playing starts
    // on it. g must hold this device.
    void HandOver(Game& g, std::unique_ptr<AudioDevice> real);

    void PlayEffect(std::string_view path) override { current_->PlayEffect(path); }
    MusicMode GetMusicMode() override { return current_->GetMusicMode(); }
    void StopMusic() override { current_->StopMusic(); }
    void OpenMusic(const std::string& path) override { current_->OpenMusic(path); }
    void PlayMusicFile() override { current_->PlayMusicFile(); }
    void Pause(int milliseconds) override { current_->Pause(milliseconds); }
    int64_t Milliseconds() override { return current_->Milliseconds(); }
    void SetVolume(VolumeChannel channel, uint8_t percent) override { current_->SetVolume(channel, percent); }

private:
    SilentAudio start_;
    std::unique_ptr<AudioDevice> real_;
    AudioDevice* current_ = &start_;
};

} // namespace ek
