/*
 * Builds the main window, attaches itself to the platform for the dialogs, and puts one key filter
 * on the whole application. Each getter makes its window on first use with the main window as
 * parent, so the raw pointers own nothing.
 */
#include "shell/qt/qt_shell.h"

#include <QCoreApplication>

namespace ek {

QtShell::QtShell(Game& g, QtPlatform& p) : game(g), platform(p), mainWindow(std::make_unique<MainWindow>(g, p))
{
    platform.AttachDialogs(this);
    QCoreApplication::instance()->installEventFilter(&heldKeys);
}

QtShell::~QtShell()
{
    // Filter and platform link go before the windows, so neither reaches a half-destroyed shell
    // while the main window takes its children down.
    QCoreApplication::instance()->removeEventFilter(&heldKeys);
    platform.AttachDialogs(nullptr);
    mainWindow.reset();
}

AboutWindow& QtShell::About()
{
    if (!about_)
        about_ = new AboutWindow(game, mainWindow.get());
    return *about_;
}

NewGameDialog& QtShell::NewGame()
{
    if (!newGame_)
        newGame_ = new NewGameDialog(game, mainWindow.get());
    return *newGame_;
}

HelpWindow& QtShell::Help()
{
    if (!help_)
        help_ = new HelpWindow(mainWindow.get());
    return *help_;
}

ControlsDialog& QtShell::Controls()
{
    if (!controls_)
        controls_ = new ControlsDialog(game, mainWindow.get());
    return *controls_;
}

NetworkDialog& QtShell::Network()
{
    if (!network_)
        network_ = new NetworkDialog(game, mainWindow.get());
    return *network_;
}

} // namespace ek
