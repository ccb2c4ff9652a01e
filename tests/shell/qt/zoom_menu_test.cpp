// The options kept between runs, driven through the real window's menu: "Vergrößerung" enlarges the
// picture pixel for pixel and the view shrinks with it; the zoom and "Direkte Steuerung" come back in
// the next run.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/qt/main_window.h"
#include "shell/qt/ui_fixture.h"

namespace ek {
namespace {

// The game's settings as the window keeps them (the tests' own folder, see ui_main.cpp).
QSettings KeptOptions() { return QSettings(); }

// Shown, past the about window, and the keys back with the main window.
void ShowPastAbout(MainWindow& window, ModalCloser& closer)
{
    window.show();
    ASSERT_TRUE(WaitForAboutWindow(closer));
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
}

// Opens "&Optionen", goes into "Vergrößerung" and takes the item with the caption, by the keyboard.
void ChooseInZoomMenu(MainWindow& window, const QString& caption)
{
    auto* optionen = window.menuBar()->findChild<QMenu*>(QStringLiteral("OptionsMenu"));
    auto* zoom = window.menuBar()->findChild<QMenu*>(QStringLiteral("ZoomMenu"));
    ASSERT_TRUE(optionen && zoom);
    ASSERT_EQ(zoom->menuAction()->text(), QStringLiteral("Vergrößerung"));
    ASSERT_TRUE(optionen->actions().contains(zoom->menuAction()));
    window.menuBar()->setActiveAction(optionen->menuAction());
    ASSERT_TRUE(WaitFor([&] { return optionen->isVisible(); }));
    optionen->setActiveAction(zoom->menuAction());
    QTest::keyClick(optionen, Qt::Key_Right);
    ASSERT_TRUE(WaitFor([&] { return zoom->isVisible(); }));
    QAction* item = nullptr;
    for (QAction* a : zoom->actions())
        if (a->text() == caption)
            item = a;
    ASSERT_TRUE(item) << caption.toStdString();
    zoom->setActiveAction(item);
    QTest::keyClick(zoom, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return !optionen->isVisible(); }));
}

QStringList CheckedZoomItems(MainWindow& window)
{
    QStringList checked;
    for (QAction* a : window.menuBar()->findChild<QMenu*>(QStringLiteral("ZoomMenu"))->actions())
        if (a->isChecked())
            checked << a->text();
    return checked;
}

TEST(ZoomMenu, ChoosesTheZoomThroughTheSubmenuAndKeepsItForTheNextRun)
{
    KeptOptions().clear();
    GameFolderCopy folder(GameFiles());
    ModalCloser closer;
    {
        Shell shell;
        MainWindow& window = *shell.mainWindow;
        ShowPastAbout(window, closer);
        EXPECT_EQ(CheckedZoomItems(window), QStringList{QStringLiteral("Automatisch")});
        QStringList captions;
        for (QAction* a : window.menuBar()->findChild<QMenu*>(QStringLiteral("ZoomMenu"))->actions())
            captions << a->text();
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Automatisch"), QStringLiteral("1×"), QStringLiteral("2×"),
                                         QStringLiteral("3×"), QStringLiteral("4×")}));

        ChooseInZoomMenu(window, QStringLiteral("2×"));
        EXPECT_EQ(shell.game->checks.zoom, 2);
        EXPECT_EQ(CheckedZoomItems(window), QStringList{QStringLiteral("2×")});
        PaintBox& box = *window.PaintArea();
        EXPECT_EQ(box.ZoomFactor(), 2);
        EXPECT_EQ(shell.game->w.ViewWidth, box.DeviceSize().width() / 2);
        EXPECT_EQ(shell.game->w.ViewHeight, box.DeviceSize().height() / 2);

        // The title, drawn and shown: every game pixel is two by two device pixels.
        for (int i = 0; i < 4; ++i)
            window.OnTimer();
        const QImage& picture = box.Picture();
        int lit = 0;
        for (int y = 0; y < picture.height() / 2 * 2; ++y)
            for (int x = 0; x < picture.width() / 2 * 2; ++x) {
                ASSERT_EQ(picture.pixel(x, y), picture.pixel(x & ~1, y & ~1)) << x << "," << y;
                lit += picture.pixel(x, y) != 0xFF000000u ? 1 : 0;
            }
        EXPECT_GT(lit, 0);

        window.findChild<QAction*>(QStringLiteral("DirectSteering"))->trigger();
        EXPECT_TRUE(shell.game->checks.directSteering);
        window.close();
    }
    EXPECT_EQ(KeptOptions().value(QStringLiteral("zoom")).toString(), QStringLiteral("2"));

    // The next run starts with both, shown in the menu.
    Shell shell;
    EXPECT_EQ(shell.game->checks.zoom, 2);
    EXPECT_TRUE(shell.game->checks.directSteering);
    EXPECT_EQ(CheckedZoomItems(*shell.mainWindow), QStringList{QStringLiteral("2×")});
    EXPECT_TRUE(shell.mainWindow->findChild<QAction*>(QStringLiteral("DirectSteering"))->isChecked());
    EXPECT_EQ(shell.mainWindow->PaintArea()->ZoomFactor(), 2);
    shell.mainWindow->close();
    KeptOptions().clear();
}

} // namespace
} // namespace ek
