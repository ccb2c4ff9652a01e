// Fixtures of the level tests: level images made in code, a temporary game folder that the loader
// reads from, and a platform that only records what the loader asks of the window.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/platform.h"
#include "world/level_file.h"

namespace ek::test {

// A level image of floor style 0 inside a frame of `nothing`, the two start records at (10, 10) and
// (10, 11), a key at (12, 12) and stairs at (5, 20) above floor.
LevelImage SmallLevel();
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// A fresh folder that becomes the working directory for the test and is removed afterwards.
class TempGameDir {
public:
    TempGameDir();
    ~TempGameDir();
    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

class RecordingPlatform : public Platform {
public:
    std::vector<std::string> captions;
    int32_t paintWidth = 640;
    int32_t paintHeight = 480;

    bool AskYesNo(std::string_view, std::string_view) override { return false; }
    void ShowMessage(std::string_view, std::string_view) override {}
    void ShowError(std::string_view) override {}
    std::string ChooseOpenFile(std::string_view, std::string_view, std::string_view) override { return {}; }
    std::string ChooseSaveFile(std::string_view, std::string_view, std::string_view) override { return {}; }
    bool RunNewGameDialog(const std::string&, const std::string&, NewGameSettings&) override { return false; }
    void ShowAbout() override {}
    void ShowHelp(const std::vector<std::string>&) override {}
    void SetCaption(std::string_view utf8) override { captions.emplace_back(utf8); }
    void SetAppTitle(std::string_view) override {}
    int32_t PaintWidth() override { return paintWidth; }
    int32_t PaintHeight() override { return paintHeight; }
    int32_t ScreenWidth() override { return 1024; }
    int32_t ScreenHeight() override { return 768; }
    void ShowMenuChecks(const MenuChecks&) override {}
    bool IsFullScreen() override { return false; }
    void SetFullScreen(bool) override {}
    void CloseMainWindow() override {}
    void ProcessPendingEvents() override {}
    void StopTimer() override {}
    void StartTimer() override {}
    bool TimerRunning() override { return true; }
    void PresentFrame(const OffscreenFrame&, int32_t, int32_t, int32_t, int32_t) override {}
    uint64_t ClockSeed() override { return 1; }
};

} // namespace ek::test
