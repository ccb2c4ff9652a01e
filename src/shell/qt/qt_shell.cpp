#include "shell/qt/qt_shell.h"

#include "shell/qt/network_dialog.h"

namespace ek {

QtShell::QtShell(Game& g, QtPlatform& p) : platform(p), mainWindow(std::make_unique<MainWindow>(g, p))
{
    aboutWindow = new AboutWindow(g, mainWindow.get());
    newGame = new NewGameDialog(g, mainWindow.get());
    help = new HelpWindow(mainWindow.get());
    controls = new ControlsDialog(g, mainWindow.get());
    platform.AttachAbout(aboutWindow);
    platform.AttachNewGameDialog(newGame);
    platform.AttachHelp(help);
    platform.AttachControlsDialog(controls);
    platform.AttachNetworkDialogMaker([&g, window = mainWindow.get()] { return new NetworkDialog(g, window); });
}

QtShell::~QtShell()
{
    platform.AttachAbout(nullptr);
    platform.AttachNewGameDialog(nullptr);
    platform.AttachHelp(nullptr);
    platform.AttachControlsDialog(nullptr);
    platform.AttachNetworkDialogMaker(nullptr);
    mainWindow.reset();
}

} // namespace ek
