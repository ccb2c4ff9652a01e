// An audio device without hardware: plays nothing, keeps a log of what the game asked to hear. Used when
// no sound device opens, during start-up and by the window tests; its clock advances only through Pause.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "audio/audio_device.h"

namespace ek {

enum class AudioLogKind : uint8_t { Effect, MusicOpen, MusicPlay, MusicStop };

struct AudioLogEntry {
    int32_t tick = 0; // the caller's clock tick when it was asked for
    AudioLogKind kind = AudioLogKind::Effect;
    char path[40] = {}; // "sound/heal.wav"; cut to fit
};

class SilentAudio : public AudioDevice {
public:
    static constexpr int LogCapacity = 256;

    // A started track reports playing for this many mode queries, then stopped (it has ended);
    // 0 keeps every track playing until it is stopped.
    explicit SilentAudio(int trackQueries = 0) : trackQueries_(trackQueries) {}

    void PlayEffect(std::string_view path) override;
    MusicMode GetMusicMode() override;
    void StopMusic() override;
    void OpenMusic(const std::string& path) override;
    void PlayMusicFile() override;
    void Pause(int milliseconds) override;
    int64_t Milliseconds() override { return clockMs_; }
    void SetVolume(VolumeChannel channel, uint8_t percent) override { VolumeOf(volumes_, channel) = percent; }
    // What the game last asked for, handed on to the real device when it takes over.
    const Volumes& AskedVolumes() const { return volumes_; }

    // Stamp for the entries logged from now on (the runner passes its tick number).
    void SetClockTick(int tick) { tick_ = tick; }
    // The most recent entries, oldest first; older ones are overwritten once the log is full.
    int LogCount() const { return logCount_ < LogCapacity ? logCount_ : LogCapacity; }
    const AudioLogEntry& LogEntry(int index) const;
    int64_t TotalLogged() const { return logCount_; }
    void ClearLog() { logCount_ = 0; }
    std::string_view OpenedMusic() const { return opened_; }

private:
    void Log(AudioLogKind kind, std::string_view path);

    int trackQueries_;
    Volumes volumes_;
    int queriesLeft_ = 0;
    MusicMode mode_ = MusicMode::Stopped;
    std::string opened_;
    int64_t clockMs_ = 0;
    int32_t tick_ = 0;
    int64_t logCount_ = 0;
    AudioLogEntry log_[LogCapacity];
};

} // namespace ek
