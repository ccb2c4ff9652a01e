// Entry point of the test programs that draw text: fonts need a QGuiApplication, which runs on the
// offscreen platform so that no display is required.
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_user_folders.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    UseTestUserFolders();
    // A private runtime folder keeps Qt from complaining about a missing or foreign one.
    if (!getenv("XDG_RUNTIME_DIR")) {
        const std::string folder = "/tmp/ek-xdg-" + std::to_string(getuid());
        mkdir(folder.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
