// A sound device that plays nothing and keeps time in ticks: records every effect and every track
// started and the latest calls in order, lets tracks end after a fixed length, and has a clock that moves
// only when waited on. Used by the headless runner and by the scenario and music tests.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "audio/audio_device.h"
#include "shell/headless/capped_record.h"

namespace ek {

// A path as the game gave it ("sound/heal.wav"), cut to fit. Kept in place, so that recording the
// effect of a tick allocates nothing and the tick's own allocations can be counted.
struct SoundPath {
    static constexpr size_t Capacity = 47;
    char text[Capacity + 1] = {};

    SoundPath() = default;
    explicit SoundPath(std::string_view path);
    std::string_view View() const { return text; }
    operator std::string_view() const { return text; }
    friend bool operator==(const SoundPath& a, std::string_view b) { return a.View() == b; }
};

// A sound asked for and the tick it came in.
struct PlayedSound {
    SoundPath file;
    int32_t tick = 0;
};

// One call the game made of the device; the path for effects and opens.
struct AudioCall {
    enum class Kind : uint8_t { Effect, Stop, Open, Play };
    Kind kind = Kind::Stop;
    SoundPath file;
};

class ScriptedAudio : public AudioDevice {
public:
    // A device that answers "not ready" to every question of its mode, as a hung player would.
    static constexpr int NeverReady = -1;
    // How many of the latest calls the log keeps (a fixed ring, so logging a tick allocates nothing).
    static constexpr int CallLogSize = 16;

    // How long a track plays, in ticks, unless TrackTicks says otherwise.
    static constexpr int32_t DefaultTrackTicks = 600;
    static constexpr int32_t BriefingTrackTicks = 300;

    // A strict device refuses tracks that are missing from the working directory, like the real one; a
    // lenient one plays any name, so runs do not depend on which music has been generated. After every
    // open the device is not ready for notReadyQueries questions of its mode, or never again (NeverReady).
    explicit ScriptedAudio(bool lenient = false, int notReadyQueries = 0);

    // The runner's tick: playing tracks run out as it advances.
    void SetTick(int32_t tick) { tick_ = tick; }
    static int32_t TrackTicks(std::string_view path);
    void SetLenient(bool lenient) { lenient_ = lenient; }
    // From now on waiting moves the clock no more: the waits of SwitchMusicTrack must end all the same.
    void FreezeClock() { clockFrozen_ = true; }
    // From now on every track is refused, also one that is there, as a player without its soundfont does.
    void RefuseEveryTrack() { refuseEvery_ = true; }

    void PlayEffect(std::string_view path) override;
    MusicMode GetMusicMode() override;
    void StopMusic() override;
    void OpenMusic(const std::string& path) override;
    void PlayMusicFile() override;
    void Pause(int milliseconds) override;
    int64_t Milliseconds() override { return clockMs_; }
    void SetVolume(VolumeChannel channel, uint8_t percent) override { VolumeOf(volumes, channel) = percent; }

    const std::string& OpenTrack() const { return open_; }
    // The latest calls, oldest first: "stop, open sound/intro.mid, play, effect sound/heal.wav".
    std::string CallLog() const;
    void ClearCallLog() { loggedCalls_ = 0; }

    // How many effects and track starts are kept; past them the records only count.
    static constexpr size_t EffectRecordSize = 1024;
    static constexpr size_t MusicRecordSize = 64;

    CappedRecord<PlayedSound, EffectRecordSize> effects;
    CappedRecord<PlayedSound, MusicRecordSize> music; // every start of a track, also a resume
    int musicStops = 0;
    Volumes volumes; // the loudness last asked for
    int musicOpens = 0;

private:
    void Log(AudioCall::Kind kind, std::string_view path = {});

    bool lenient_;
    bool refuseEvery_ = false;
    int notReadyQueries_;
    int notReadyLeft_ = 0;
    int32_t tick_ = 0;
    int64_t clockMs_ = 0;
    bool clockFrozen_ = false;
    std::string open_;
    bool playing_ = false;
    int32_t endTick_ = 0;   // while playing: the tick at which the track has run out
    int32_t ticksLeft_ = 0; // while stopped: what is left of the open track
    std::array<AudioCall, CallLogSize> calls_{};
    int64_t loggedCalls_ = 0; // calls since the last clear; the ring holds the latest of them
};

} // namespace ek
