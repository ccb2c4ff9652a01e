// QtPlatform: the game's Platform realised with Qt Widgets — message boxes, file dialogs, the game's
// own dialogs, the main window's caption, paint box, menu marks, timer and frame presentation. Made by
// main before the windows, which attach themselves to it as they are created.
#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "shell/platform.h"

namespace ek {

class MainWindow;
class QtShell;

class QtPlatform : public Platform {
public:
    void AttachMainWindow(MainWindow* window) { mainWindow_ = window; }
    // Where the about window, the new-game dialog and the help window come from.
    void AttachDialogs(QtShell* shell) { dialogs_ = shell; }
    // Where the save dialogs open (made when a dialog first needs it); empty: the dialog's default.
    void SetSaveFolder(const std::string& folder) { saveFolder_ = folder; }
    // The file dialogs for replays open here.
    void SetReplayFolder(const std::string& folder) { replayFolder_ = folder; }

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
    bool RunControlsDialog(KeyMap& keys) override;
    bool RunVolumeDialog(Volumes& volumes, const std::function<void(const Volumes&)>& hear) override;
    void KeepSettings(const KeyMap& keys, const Volumes& volumes) override;

    void SetCaption(std::string_view utf8) override;
    void SetAppTitle(std::string_view utf8) override;
    int32_t PaintWidth() override;
    int32_t PaintHeight() override;
    int32_t ScreenWidth() override;
    int32_t ScreenHeight() override;
    void ShowMenuChecks(const MenuChecks& checks) override;
    void SetZoom(uint8_t choice) override;
    bool IsFullScreen() override;
    void SetFullScreen(bool on) override;
    void CloseMainWindow() override;
    void ProcessPendingEvents() override;

    void StopTimer() override;
    void StartTimer() override;
    bool TimerRunning() override;

    void PresentFrame(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY) override;
    void PresentAndClearFrame(OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY) override;
    uint64_t ClockSeed() override;

    // What the error box said last, and how often it came up: the box is modal, so this is what a
    // test (or a bug report) can look at afterwards.
    const std::string& LastError() const { return lastError_; }
    int ErrorCount() const { return errorCount_; }
    const QString& AppTitle() const { return appTitle_; }

private:
    QString SaveFolderForDialog(std::string_view defaultExt) const;
    std::string ChooseFile(bool save, std::string_view title, std::string_view filter, std::string_view defaultExt);
    void Reactivate();

    MainWindow* mainWindow_ = nullptr;
    QtShell* dialogs_ = nullptr;
    std::string lastError_;
    int errorCount_ = 0;
    bool errorBoxUp_ = false;
    QString appTitle_;
    std::string saveFolder_;
    std::string replayFolder_;
};

} // namespace ek
