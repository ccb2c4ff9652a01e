// Entry point of the test programs that draw text: fonts need a QGuiApplication, which runs on the
// offscreen platform so that no display is required.
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
