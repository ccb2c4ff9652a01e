// Fixtures of the window tests: a private copy of the game folder as working directory, a closer that
// answers every modal window and records what it showed, and the whole window shell as main builds it.
#pragma once
#include <QDialog>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

#include "audio/silent_audio.h"
#include "shell/game.h"
#include "shell/qt/qt_platform.h"
#include "shell/qt/qt_shell.h"

namespace ek {

class MainWindow;
class AboutWindow;
class NewGameDialog;
class HelpWindow;

// Copies the named files of the built game folder into a temporary folder and works there, so that
// hiscore.ek and missing files concern nobody else.
class GameFolderCopy {
public:
    explicit GameFolderCopy(const std::vector<QString>& files);
    ~GameFolderCopy();
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString before_;
};

// Everything but the sheet files: the pictures of the windows.
std::vector<QString> GameFiles(bool withColourSheet = true);

struct SeenWindow {
    QString kind; // the class name: "QMessageBox", "ek::AboutWindow", ...
    QString title;
    QString text; // the message of a message box
};

// Polls for the topmost modal window, records it and answers it: by default it accepts, a test may
// answer otherwise (fill in a dialog, click a button).
class ModalCloser {
public:
    using Answer = std::function<void(QDialog&)>;
    explicit ModalCloser(Answer answer = nullptr);
    const std::vector<SeenWindow>& Seen() const { return seen_; }
    bool SawKind(const QString& kind) const;

private:
    void Poll();
    QTimer timer_;
    Answer answer_;
    std::vector<SeenWindow> seen_;
};

// The window shell as main builds it, with a silent audio device.
struct Shell {
    Shell();
    SilentAudio audio;
    QtPlatform platform;
    std::unique_ptr<Game> game = std::make_unique<Game>(platform, audio);
    std::unique_ptr<QtShell> windows;
    MainWindow* mainWindow = nullptr;
};

// A dialog's control by its object name; a missing one fails the test.
template <typename T>
T* Control(QWidget& dialog, const char* name)
{
    T* c = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Lets the event loop run until the condition holds (or a generous limit passes).
bool WaitFor(const std::function<bool()>& condition);
// Every start shows the about window first; true once the closer has answered it.
bool WaitForAboutWindow(const ModalCloser& closer);

} // namespace ek
