// The windows of a run, made as the program starts them: the main window (its creation runs at once),
// then the about window, the new-game dialog, the help window and the controls dialog, attached to the
// platform until the shell goes; the network dialog is made on first use. Built by main and by the UI tests.
#pragma once
#include <memory>

#include "shell/game.h"
#include "shell/qt/about_window.h"
#include "shell/qt/controls_dialog.h"
#include "shell/qt/help_window.h"
#include "shell/qt/main_window.h"
#include "shell/qt/new_game_dialog.h"
#include "shell/qt/qt_platform.h"

namespace ek {

struct QtShell {
    // g must already have its platform and sound device.
    QtShell(Game& g, QtPlatform& platform);
    ~QtShell();
    QtShell(const QtShell&) = delete;
    QtShell& operator=(const QtShell&) = delete;

    QtPlatform& platform;
    std::unique_ptr<MainWindow> mainWindow;
    // The dialogs belong to the main window and are destroyed with it.
    AboutWindow* aboutWindow = nullptr;
    NewGameDialog* newGame = nullptr;
    HelpWindow* help = nullptr;
    ControlsDialog* controls = nullptr;
};

} // namespace ek
