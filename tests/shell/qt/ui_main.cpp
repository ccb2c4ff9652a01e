// Entry point of the window tests: a QApplication on the offscreen platform (unless a display is asked
// for), with the game's own style, as the program runs, and the kept options in a settings folder of
// the tests' own, never the player's.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>

#include "shell/qt/no_alt_menu_style.h"
#include "support/test_user_folders.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    UseTestUserFolders();
    setenv("XDG_RUNTIME_DIR", EK_UI_RUNTIME_DIR, 0);
    const QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the tests open and close many main windows
    QApplication::setStyle(new ek::NoAltMenuStyle);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
