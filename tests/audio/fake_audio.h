// A scripted audio device for the music tests: a mode that can stay "not ready", a clock that only
// Pause moves, and a record of every call in order.
#pragma once
#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "world/io_error.h"

namespace ek {

class FakeAudio : public AudioDevice {
public:
    MusicMode mode = MusicMode::Stopped;
    int notReadyQueries = 0;       // the next queries report "not ready"; -1: never ready again
    bool clockStandsStill = false;
    bool openFails = false;
    int64_t clock = 0;
    std::vector<std::string> calls;

    void PlayEffect(std::string_view path) override { calls.push_back("effect " + std::string(path)); }
    MusicMode GetMusicMode() override
    {
        if (notReadyQueries != 0) {
            if (notReadyQueries > 0)
                --notReadyQueries;
            return MusicMode::NotReady;
        }
        return mode;
    }
    void StopMusic() override
    {
        calls.push_back("stop");
        mode = MusicMode::Stopped;
    }
    void OpenMusic(const std::string& path) override
    {
        calls.push_back("open " + path);
        if (openFails)
            throw IoError("Die Musikdatei \"" + path + "\" fehlt.");
        mode = MusicMode::Stopped;
    }
    void PlayMusicFile() override
    {
        calls.push_back("play");
        mode = MusicMode::Playing;
    }
    void Pause(int milliseconds) override
    {
        if (!clockStandsStill)
            clock += milliseconds;
    }
    int64_t Milliseconds() override { return clock; }
};

} // namespace ek
