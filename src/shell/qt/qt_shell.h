// The windows of a run: the main window (its creation runs at once), and the about window, the new-game
// dialog, the help window, the controls dialog and the network dialog, each made the first time it is
// wanted, so that none of them stands between the start and the first frame. Attached to the platform
// until the shell goes. Built by main and by the UI tests.
#pragma once
#include <memory>

#include "shell/game.h"
#include "shell/qt/about_window.h"
#include "shell/qt/controls_dialog.h"
#include "shell/qt/held_key_guard.h"
#include "shell/qt/help_window.h"
#include "shell/qt/main_window.h"
#include "shell/qt/network_dialog.h"
#include "shell/qt/new_game_dialog.h"
#include "shell/qt/qt_platform.h"

namespace ek {

class QtShell {
public:
    // g must already have its platform and sound device.
    QtShell(Game& g, QtPlatform& platform);
    ~QtShell();
    QtShell(const QtShell&) = delete;
    QtShell& operator=(const QtShell&) = delete;

    // Each made on the first call; they belong to the main window and are destroyed with it.
    AboutWindow& About();
    NewGameDialog& NewGame();
    HelpWindow& Help();
    ControlsDialog& Controls();
    NetworkDialog& Network();

    Game& game;
    QtPlatform& platform;
    HeldKeyGuard heldKeys;
    std::unique_ptr<MainWindow> mainWindow;

private:
    AboutWindow* about_ = nullptr;
    NewGameDialog* newGame_ = nullptr;
    HelpWindow* help_ = nullptr;
    ControlsDialog* controls_ = nullptr;
    NetworkDialog* network_ = nullptr;
};

} // namespace ek
