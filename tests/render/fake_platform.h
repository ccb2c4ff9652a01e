// A platform without a window for the screen tests: a fixed paint box, a copy of the last presented
// frame, counters for presents and clock reads; and an audio device that plays nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "shell/platform.h"

namespace ek::test {

class FakePlatform : public Platform {
public:
    int32_t paintWidth = 640;
    int32_t paintHeight = 480;
    int presents = 0;
    int clockReads = 0;
    std::vector<uint32_t> presented;   // the paint box's area of the frame at the last present
    int32_t presentedWidth = 0;

    uint32_t PresentedAt(int32_t x, int32_t y) const { return presented[size_t(y) * size_t(presentedWidth) + size_t(x)]; }

    bool AskYesNo(std::string_view, std::string_view) override { return false; }
    void ShowMessage(std::string_view, std::string_view) override {}
    void ShowError(std::string_view) override {}
    std::string ChooseOpenFile(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string ChooseSaveFile(std::string_view, std::string_view, std::string_view) override { return {}; }
    bool RunNewGameDialog(const std::string&, const std::string&, NewGameSettings&) override { return false; }
    void ShowAbout() override {}
    void ShowHelp(const std::vector<std::string>&) override {}
    void SetCaption(std::string_view) override {}
    void SetAppTitle(std::string_view) override {}
    int32_t PaintWidth() override { return paintWidth; }
    int32_t PaintHeight() override { return paintHeight; }
    int32_t ScreenWidth() override { return paintWidth; }
    int32_t ScreenHeight() override { return paintHeight; }
    void ShowMenuChecks(const MenuChecks&) override {}
    bool IsFullScreen() override { return false; }
    void SetFullScreen(bool) override {}
    void CloseMainWindow() override {}
    void ProcessPendingEvents() override {}
    void StopTimer() override {}
    void StartTimer() override {}
    bool TimerRunning() override { return true; }
    void PresentFrame(const OffscreenFrame& f, int32_t width, int32_t height, int32_t, int32_t) override
    {
        ++presents;
        presentedWidth = width;
        presented.assign(size_t(width) * size_t(height), 0);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                presented[size_t(y) * size_t(width) + size_t(x)] = f.Row(y)[x];
    }
    uint64_t ClockSeed() override
    {
        ++clockReads;
        return 12345;
    }
};

// The music is always playing, so the keep-alive never switches tracks.
class QuietAudio : public AudioDevice {
public:
    void PlayEffect(std::string_view) override {}
    MusicMode GetMusicMode() override { return MusicMode::Playing; }
    void StopMusic() override {}
    void OpenMusic(const std::string&) override {}
    void PlayMusicFile() override {}
    void Pause(int) override {}
    int64_t Milliseconds() override { return 0; }
};

} // namespace ek::test
