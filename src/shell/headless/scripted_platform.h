// A window toolkit without a window: answers questions, file dialogs and the new-game dialog from queues,
// records every window it was asked to show, and keeps the paint box's picture. Used by the headless
// runner and by the scenario tests.
#pragma once
#include <cstdint>
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "render/zoom.h"
#include "shell/platform.h"

namespace ek {

enum class WindowKind : uint8_t { Message, Question, Error, OpenFile, SaveFile, NewGame, About, Help, Network };

const char* WindowKindName(WindowKind kind);

// One modal window as the game showed it. File dialogs keep their title as text and their filter as
// caption, the new-game dialog the two names it was offered for empty fields, the network dialog the
// one name. `answered` is false where
// the window waited for an answer that nobody had queued (it then said no or was cancelled);
// `timerRunning` tells whether the game's timer was running while it was up (the modal pause stops it).
struct ShownWindow {
    WindowKind kind = WindowKind::Message;
    std::string text;
    std::string caption;
    int32_t tick = 0;
    bool answered = true;
    bool timerRunning = false;
};

class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform(uint64_t seed, int32_t paintWidth, int32_t paintHeight, int32_t screenWidth, int32_t screenHeight);

    // Stamp for every record made from now on.
    void SetTick(int32_t tick) { tick_ = tick; }
    int32_t Tick() const { return tick_; }
    // The window was resized: the paint box takes the new size in device pixels (the caller then runs
    // OnWindowResize).
    void Resize(int32_t paintWidth, int32_t paintHeight);
    // The paint box in device pixels, and the factor its game pixels are shown at.
    int32_t ClientWidth() const { return paintWidth_; }
    int32_t ClientHeight() const { return paintHeight_; }
    int ZoomFactor() const { return zoom_.factor; }

    // Answers for the next modal windows of each kind, first queued first used. An empty path cancels.
    void QueueAnswer(bool yes) { answers_.push_back(yes); }
    void QueueFile(const std::string& path) { files_.push_back(path); }
    void QueueNewGame(const NewGameSettings& settings) { newGames_.push_back({true, settings}); }
    void QueueNewGameCancel() { newGames_.push_back({false, {}}); }
    // An empty name takes the one offered.
    void QueueNetworkGame(const NetworkSettings& settings) { networkGames_.push_back({true, settings}); }
    void QueueNetworkGameCancel() { networkGames_.push_back({false, {}}); }
    int UnusedAnswers() const { return int(answers_.size() + files_.size() + newGames_.size() + networkGames_.size()); }
    // The yes/no answers another platform has queued, in place of this one's (the sync check's twin).
    void CopyAnswersFrom(const ScriptedPlatform& other) { answers_ = other.answers_; }
    int UnansweredWindows() const;

    // The paint box as the last present left it, in device pixels 0xFFRRGGBB, row-major.
    const std::vector<uint32_t>& PaintPixels() const { return paint_; }
    uint32_t PaintPixel(int32_t x, int32_t y) const;

    // "caption: text" of every window of that kind shown so far.
    std::vector<std::string> Shown(WindowKind kind) const;
    // For every modal window shown so far (error boxes are no part of the game's modal pause): was the
    // timer running while it was up?
    std::vector<bool> TimerDuringModal() const;

    // Platform
    bool AskYesNo(std::string_view text, std::string_view caption) override;
    void ShowMessage(std::string_view text, std::string_view caption) override;
    void ShowError(std::string_view text) override;
    std::string ChooseOpenFile(std::string_view title, std::string_view filter, std::string_view defaultExt) override;
    std::string ChooseSaveFile(std::string_view title, std::string_view filter, std::string_view defaultExt) override;
    bool RunNewGameDialog(const std::string& name1Default, const std::string& name2Default,
                          NewGameSettings& out) override;
    bool RunNetworkDialog(NetworkSettings& inout) override;
    void ShowAbout() override;
    void ShowHelp(const std::vector<std::string>& lines) override;
    void SetCaption(std::string_view utf8) override { caption.assign(utf8); }
    void SetAppTitle(std::string_view utf8) override { appTitle.assign(utf8); }
    int32_t PaintWidth() override { return zoom_.width; }
    int32_t PaintHeight() override { return zoom_.height; }
    int32_t ScreenWidth() override { return screenWidth_ / zoom_.factor; }
    int32_t ScreenHeight() override { return screenHeight_ / zoom_.factor; }
    void ShowMenuChecks(const MenuChecks& c) override;
    void SetZoom(uint8_t choice) override;
    bool IsFullScreen() override { return fullScreen; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    void CloseMainWindow() override { closeRequested = true; }
    void ProcessPendingEvents() override;
    void StopTimer() override;
    void StartTimer() override { timerRunning = true; }
    bool TimerRunning() override { return timerRunning; }
    void PresentFrame(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY) override;
    void PresentAndClearFrame(OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY) override;
    uint64_t ClockSeed() override;

    // What the game showed and set, for the runner's dump and the tests' assertions.
    std::vector<ShownWindow> windows;
    std::string caption;
    std::string appTitle;
    MenuChecks checks;
    int checksShown = 0;
    bool timerRunning = true;
    int timerStops = 0;
    bool fullScreen = false;
    bool closeRequested = false;
    int pendingEventRuns = 0;
    std::vector<std::string> helpLines; // the lines of the last help window
    int aboutShown = 0;
    int presents = 0;
    // Where the first presents put their pictures in the paint box (x), fixed room so that a tick
    // allocates nothing.
    std::array<int32_t, 8> presentXs{};
    // Runs (once) when the game lets pending window messages be handled.
    std::function<void()> pendingEvents;
    int clockReads = 0;

private:
    struct NewGameAnswer {
        bool ok = false;
        NewGameSettings settings;
    };
    struct NetworkAnswer {
        bool ok = false;
        NetworkSettings settings;
    };

    void Record(WindowKind kind, std::string_view text, std::string_view caption, bool answered);
    std::string TakeFile(WindowKind kind, std::string_view title, std::string_view filter);
    void CountPresent(int32_t dstX);
    DevicePicture Picture();

    uint64_t seed_;
    int32_t tick_ = 0;
    int32_t paintWidth_;
    int32_t paintHeight_;
    int32_t screenWidth_;
    int32_t screenHeight_;
    uint8_t zoomChoice_ = ZoomAuto;
    ZoomedBox zoom_;
    std::vector<uint32_t> paint_;
    std::deque<bool> answers_;
    std::deque<std::string> files_;
    std::deque<NewGameAnswer> newGames_;
    std::deque<NetworkAnswer> networkGames_;
};

} // namespace ek
