/*
 * Carries out what the game asks of the desktop: message boxes, file choosers, dialogs, the
 * window's title and zoom, the game timer and the presenting of frames. Calls that go to the main
 * window or the kept dialogs check for them first and do without them otherwise, answering false,
 * 0 or a zoom factor of 1 where a value is due. A modal call fills its dialog, runs it with exec
 * and then calls Reactivate; settings go back to the caller only after OK. ShowError alone also
 * holds the game timer while its box is open.
 */
#include "shell/qt/qt_platform.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <chrono>

#include "render/zoom.h"

#include "shell/qt/qt_shell.h"
#include "shell/qt/about_window.h"
#include "shell/qt/controls_dialog.h"
#include "shell/qt/kept_controls.h"
#include "shell/qt/volume_dialog.h"
#include "shell/qt/file_filter.h"
#include "shell/qt/help_window.h"
#include "shell/qt/kept_options.h"
#include "shell/qt/main_window.h"
#include "shell/qt/network_dialog.h"
#include "shell/qt/new_game_dialog.h"
#include "shell/qt/qt_text.h"
#include "shell/files/user_folders.h"
#include "world/io_error.h"

namespace ek {

bool QtPlatform::AskYesNo(std::string_view text, std::string_view caption)
{
    QMessageBox box(QMessageBox::Question, ToQString(caption), ToQString(text), QMessageBox::Yes | QMessageBox::No,
                    mainWindow_);
    // The labels are set by hand, so they are German whatever translation Qt has loaded.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the window's close button count as No, while Enter pressed at once means Yes.
    box.setEscapeButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    Reactivate();
    return yes;
}

void QtPlatform::ShowMessage(std::string_view text, std::string_view caption)
{
    // Unlike ShowError this leaves the game timer alone, so a running one can fire while the box
    // is open.
    QMessageBox box(QMessageBox::NoIcon, ToQString(caption), ToQString(text), QMessageBox::Ok, mainWindow_);
    box.exec();
    Reactivate();
}

void QtPlatform::ShowError(std::string_view text)
{
    // Stored before the early return, so an error met while a box is up still becomes the last
    // one.
    lastError_.assign(text);
    ++errorCount_;
    // The network timer runs on under the box: a failure it meets every time is counted, but opens no
    // second box inside the first.
    if (errorBoxUp_)
        return;
    // No tick may run under the box: a tick that fails every time would pile up boxes.
    const bool running = TimerRunning();
    StopTimer();
    // critical runs its own event loop, so ShowError can be entered again before it returns; the
    // flag has to be up by then.
    errorBoxUp_ = true;
    QMessageBox::critical(mainWindow_, QStringLiteral("Emberkeep"), ToQString(text));
    errorBoxUp_ = false;
    // Only a timer that ran before is started again; a game that stood still stays so.
    if (running)
        StartTimer();
    Reactivate();
}

QString QtPlatform::SaveFolderForDialog(std::string_view defaultExt) const
{
    // Only the exact text ekrep, without a dot, leads to the replay folder; any other ending gets
    // the save folder.
    const std::string& folder = defaultExt == "ekrep" ? replayFolder_ : saveFolder_;
    if (folder.empty())
        return QString();
    // A folder that cannot be made is no reason to refuse the dialog; it opens at its default then.
    try {
        // The folder is made when a dialog first wants it. Exceptions other than IoError go on to
        // the caller.
        MakeFolder(folder);
    } catch (const IoError&) {
        return QString();
    }
    return ToQString(folder);
}

namespace {

// Name, size, type and date: the last three as wide as what they hold, the name takes the rest.
void FitFileColumns(QFileDialog& dialog)
{
    dialog.resize(760, 460);
    // The tree views exist inside Qt's own dialog, so ChooseFile sets DontUseNativeDialog before
    // it calls this.
    for (QTreeView* view : dialog.findChildren<QTreeView*>()) {
        QHeaderView* header = view->header();
        // A tree view stretches its last column by default, which would take width meant for the
        // name.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Must follow the call for all columns, which would otherwise set column 0 back to the
        // width of its contents.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

} // namespace

std::string QtPlatform::ChooseFile(bool save, std::string_view title, std::string_view filter,
                                   std::string_view defaultExt)
{
    QFileDialog dialog(mainWindow_, ToQString(title), SaveFolderForDialog(defaultExt), QtFileFilter(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // QFileDialog adds this ending to a typed name that has none.
    dialog.setDefaultSuffix(DefaultSuffix(defaultExt));
    // Qt's own dialog, not the desktop's: it speaks the game's German, and its columns fit what they show.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    FitFileColumns(dialog);
    // An existing save is overwritten without a further question.
    if (save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Stays empty after Cancel, which tells the caller that no file was chosen.
    std::string chosen;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = ToUtf8(dialog.selectedFiles().first());
    Reactivate();
    return chosen;
}

std::string QtPlatform::ChooseOpenFile(std::string_view title, std::string_view filter, std::string_view defaultExt)
{
    return ChooseFile(false, title, filter, defaultExt);
}

std::string QtPlatform::ChooseSaveFile(std::string_view title, std::string_view filter, std::string_view defaultExt)
{
    return ChooseFile(true, title, filter, defaultExt);
}

bool QtPlatform::RunNewGameDialog(const std::string& name1Default, const std::string& name2Default,
                                  NewGameSettings& out)
{
    // Without the kept dialogs the answer is the same as after Cancel, and out is left untouched.
    if (!dialogs_)
        return false;
    NewGameDialog& dialog = dialogs_->NewGame();
    dialog.PrepareToShow(ToQString(name1Default), ToQString(name2Default));
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok)
        out = dialog.Settings();
    Reactivate();
    return ok;
}

// inout first fills the dialog and then takes the result; after Cancel it still holds what the
// caller passed in.
bool QtPlatform::RunNetworkDialog(NetworkSettings& inout)
{
    if (!dialogs_)
        return false;
    NetworkDialog& network = dialogs_->Network();
    network.PrepareToShow(inout);
    const bool ok = network.exec() == QDialog::Accepted;
    if (ok)
        inout = network.Settings();
    Reactivate();
    return ok;
}

void QtPlatform::ShowAbout()
{
    if (!dialogs_)
        return;
    dialogs_->About().exec();
    Reactivate();
}

void QtPlatform::ShowHelp(const std::vector<std::string>& lines)
{
    if (!dialogs_)
        return;
    HelpWindow& help = dialogs_->Help();
    // The window is kept from one call to the next, so its lines are set each time before it is
    // shown.
    help.SetLines(lines);
    help.exec();
    Reactivate();
}

void QtPlatform::SetCaption(std::string_view utf8)
{
    if (mainWindow_)
        mainWindow_->setWindowTitle(ToQString(utf8));
}

void QtPlatform::SetAppTitle(std::string_view utf8)
{
    // The desktop shows the window's caption in its task bar; the application title is kept for the
    // rare place that names the program rather than the window.
    appTitle_ = ToQString(utf8);
}

// 0 while there is no main window, so a caller that divides by the width must check it first.
int32_t QtPlatform::PaintWidth() { return mainWindow_ ? mainWindow_->PaintArea()->GameWidth() : 0; }

int32_t QtPlatform::PaintHeight() { return mainWindow_ ? mainWindow_->PaintArea()->GameHeight() : 0; }

// The primary screen in the paint box's game pixels: its device pixels over the zoom factor.
int32_t QtPlatform::ScreenWidth()
{
    // QScreen gives device-independent pixels, so they are turned into device pixels first. A
    // width of 1920 at ratio 1.5 is 2880 device pixels, and at zoom 2 that makes 1440 game pixels.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int32_t device = screen ? DevicePixels(screen->size().width(), screen->devicePixelRatio()) : 640;
    // The integer division drops a partial game pixel: 1366 device pixels at zoom 4 give 341.
    return device / (mainWindow_ ? mainWindow_->PaintArea()->ZoomFactor() : 1);
}

int32_t QtPlatform::ScreenHeight()
{
    // The same steps as in ScreenWidth, with 480 device pixels where no screen is known.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int32_t device = screen ? DevicePixels(screen->size().height(), screen->devicePixelRatio()) : 480;
    return device / (mainWindow_ ? mainWindow_->PaintArea()->ZoomFactor() : 1);
}

bool QtPlatform::RunControlsDialog(KeyMap& keys)
{
    if (!dialogs_)
        return false;
    ControlsDialog& controls = dialogs_->Controls();
    // The dialog is kept, so it gets the current keys before each run; otherwise it could still
    // show changes the player had cancelled.
    controls.SetKeys(keys);
    const bool ok = controls.exec() == QDialog::Accepted;
    Reactivate();
    if (ok)
        keys = controls.Keys();
    return ok;
}

bool QtPlatform::RunVolumeDialog(Volumes& volumes, const std::function<void(const Volumes&)>& hear)
{
    // Made anew for each call, so unlike the other settings dialogs it does not need dialogs_.
    VolumeDialog dialog(volumes, hear, mainWindow_);
    const bool ok = dialog.exec() == QDialog::Accepted;
    Reactivate();
    if (ok)
        volumes = dialog.Chosen();
    return ok;
}

void QtPlatform::KeepSettings(const KeyMap& keys, const Volumes& volumes) { KeepControls(keys, volumes); }

void QtPlatform::ShowMenuChecks(const MenuChecks& checks)
{
    if (mainWindow_)
        ShowChecks(mainWindow_->Checks(), checks);
    // The options are kept even while there is no window to show them in.
    KeepOptions(checks);
}

void QtPlatform::SetZoom(uint8_t choice)
{
    if (mainWindow_)
        mainWindow_->PaintArea()->SetZoom(choice);
}

bool QtPlatform::IsFullScreen() { return mainWindow_ && mainWindow_->IsFullScreen(); }

void QtPlatform::SetFullScreen(bool on)
{
    if (mainWindow_)
        mainWindow_->SetFullScreen(on);
}

void QtPlatform::CloseMainWindow()
{
    if (mainWindow_)
        mainWindow_->close();
}

void QtPlatform::ProcessPendingEvents()
{
    // repaint paints at once, where update would only queue it, so the last presented frame is on
    // the window before other events are handled.
    if (mainWindow_)
        mainWindow_->PaintArea()->repaint();
    // Timer events are handled here too, so a running game timer can fire inside this call.
    QCoreApplication::processEvents();
}

void QtPlatform::StopTimer()
{
    if (mainWindow_)
        mainWindow_->GameTimer().stop();
}

void QtPlatform::StartTimer()
{
    // 100 milliseconds make ten ticks a second. Starting a timer that already runs begins its
    // interval anew.
    if (mainWindow_)
        mainWindow_->GameTimer().start(100);
}

bool QtPlatform::TimerRunning() { return mainWindow_ && mainWindow_->GameTimer().isActive(); }

void QtPlatform::PresentFrame(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY)
{
    if (mainWindow_)
        mainWindow_->PaintArea()->Present(f, width, height, dstX, dstY);
}

void QtPlatform::PresentAndClearFrame(OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY)
{
    // The caller gets a black frame back either way, so without a window the frame still has to be
    // cleared.
    if (mainWindow_)
        mainWindow_->PaintArea()->PresentAndClear(f, width, height, dstX, dstY);
    else
        ClearFrame(f);
}

// The unit of the count depends on the standard library, so the number serves as a seed and not as
// a time.
uint64_t QtPlatform::ClockSeed() { return uint64_t(std::chrono::system_clock::now().time_since_epoch().count()); }

void QtPlatform::Reactivate()
{
    if (mainWindow_)
        mainWindow_->Reactivate();
}

} // namespace ek
