// The main window as a player meets it: start, about window, title state, menu, timer and closing.
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

#include "headless_runner.h"
#include "shell/commands/menu_commands.h"
#include "shell/qt/main_window.h"
#include "shell/qt/qt_text_painter.h"
#include "shell/qt/ui_fixture.h"
#include "world/world_state.h"

namespace ek {
namespace {

// Follows one start to its end: the constructed shell is still in StateStart, showing the window
// brings up the about window, the ticks lead to StateTitle, and closing writes the hiscore file
// and stops the timer.
TEST(MainWindow, StartsReachesTheTitleAndWritesTheHiscoresOnClose)
{
    GameFolderCopy folder(GameFiles());
    // The closer has to exist before the shell, because building the shell can already open a
    // modal box, as the missing-sheet test shows. Locals are destroyed in reverse order, so the
    // shell also goes first at the end.
    ModalCloser closer;
    Shell shell;
    MainWindow& window = *shell.mainWindow;
    EXPECT_EQ(shell.game->w.GameState, StateStart);
    EXPECT_EQ(shell.platform.ErrorCount(), 0) << shell.platform.LastError();

    window.show();
    ASSERT_TRUE(WaitForAboutWindow(closer));
    EXPECT_EQ(shell.game->w.AboutPending, 0);
    // The about window ran under the modal pause and handed the timer back.
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(window.GameTimer().isActive());
    // 100 ms means ten ticks a second. Qt's default coarse timer may be off by five percent, hence
    // the check for a precise one.
    EXPECT_EQ(window.GameTimer().interval(), 100);
    EXPECT_EQ(window.GameTimer().timerType(), Qt::PreciseTimer);

    // The ticks are called directly, so that reaching the title does not hang on how many timer
    // events have come in so far.
    for (int i = 0; i < 3; ++i)
        window.OnTimer();
    EXPECT_EQ(shell.game->w.GameState, StateTitle);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Emberkeep"));
    EXPECT_EQ(shell.platform.AppTitle(), QStringLiteral("Emberkeep"));
    // The view is the paint box, and the paint box is the whole client area.
    EXPECT_EQ(shell.game->w.ViewWidth, window.PaintArea()->width());
    EXPECT_EQ(shell.game->w.ViewHeight, window.PaintArea()->height());
    EXPECT_EQ(window.PaintArea(), window.centralWidget());

    window.close();
    // The path is relative, so it is looked up in the current folder. Only the presence and the
    // exact size of the file are checked, not its contents.
    const QFileInfo hiscores(QStringLiteral("hiscore.ek"));
    EXPECT_TRUE(hiscores.exists());
    EXPECT_EQ(hiscores.size(), 252);
    EXPECT_FALSE(window.GameTimer().isActive());
}

// The real start: the window is maximised only once it is shown, after the game has measured its paint
// box. The title still starts below the view and the story at its bottom edge, and the first frames are
// those of a run without a window at the size the paint box really got.
TEST(MainWindow, FirstTitleFramesSeeTheMaximisedPaintBox)
{
    GameFolderCopy folder(GameFiles());
    ModalCloser closer;
    Shell shell;
    MainWindow& window = *shell.mainWindow;
    window.GameTimer().stop(); // the ticks are run by hand below
    // A reference, not a copy: the reads below see what the ticks and the resizing have changed
    // since.
    const WorldState& w = shell.game->w;
    window.show();
    ASSERT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
    ASSERT_TRUE(WaitForAboutWindow(closer));
    // The maximised size arrives through the event loop, so the view catches up with the paint box
    // some time after show(). The second condition keeps the wait from ending while both agree on
    // a height of 30 or less.
    ASSERT_TRUE(WaitFor([&] { return window.PaintArea()->height() == w.ViewHeight && w.ViewHeight > 30; }));
    const int32_t width = window.PaintArea()->width();
    const int32_t height = window.PaintArea()->height();
    EXPECT_EQ(w.ViewWidth, width);
    // Both start positions follow the final height: with a paint box 700 high, the title starts at
    // 900 and the story at 700. A position left over from the size before maximising would fail
    // here, as no tick has been run by hand yet.
    EXPECT_EQ(w.TextScrollY, height + 200);
    EXPECT_EQ(w.StoryScrollY, height);

    // The run without a window gets the same paint box size, screen size and kind of text painter.
    // A difference in one of these could show up as differing pixels below without any fault in
    // the window.
    HeadlessOptions options;
    options.width = width;
    options.height = height;
    options.screenWidth = shell.platform.ScreenWidth();
    options.screenHeight = shell.platform.ScreenHeight();
    options.lenientMusic = true;
    options.text = MakeQtTextPainter;
    const auto headless = MakeHeadlessGame(options);
    StartHeadlessGame(*headless);
    constexpr int Ticks = 6;
    struct Frame {
        int32_t textScrollY;
        std::vector<uint32_t> pixels;
    };
    // All the expected frames are collected first; then the window is stepped through the same
    // number of ticks and compared frame by frame. Each frame owns its pixels, so later ticks
    // cannot change those already stored.
    std::vector<Frame> expected;
    RunHeadlessScript(*headless, Script{}, Ticks, [&](int32_t) {
        expected.push_back({headless->game.w.TextScrollY, headless->platform.PaintPixels()});
    });
    // The loop below indexes expected by tick, so a script that called back fewer than six times
    // must stop the test here.
    ASSERT_EQ(expected.size(), size_t(Ticks));
    for (int tick = 0; tick < Ticks; ++tick) {
        SCOPED_TRACE(tick);
        window.OnTimer();
        EXPECT_EQ(w.TextScrollY, expected[size_t(tick)].textScrollY);
        const QImage& shown = window.PaintArea()->Picture();
        // The size is asserted before the copy: a smaller picture would make the memcpy below read
        // past its rows.
        ASSERT_EQ(shown.width(), width);
        ASSERT_EQ(shown.height(), height);
        std::vector<uint32_t> pixels(size_t(width) * size_t(height));
        // Copied row by row, because a QImage gives access by scan line and may keep a gap between
        // lines. Each pixel takes 4 bytes: at width 1000, row 2 starts at element 2000 and 4000
        // bytes are copied.
        for (int32_t y = 0; y < height; ++y)
            std::memcpy(pixels.data() + size_t(y) * size_t(width), shown.constScanLine(y), size_t(width) * 4);
        // Compared as a plain bool; the trace names the tick, which helps more than a dump of
        // pixel values.
        EXPECT_TRUE(pixels == expected[size_t(tick)].pixels);
    }
    EXPECT_EQ(w.GameState, StateTitle);
}

// The error box comes up while the shell is being built, so the closer has a record of it before
// the window is shown. The test then checks that the start still reaches the about window and a
// running timer.
TEST(MainWindow, MissingSheetIsNamedInTheErrorBoxAndTheWindowOpensAnyway)
{
    GameFolderCopy folder(GameFiles(false));
    ModalCloser closer;
    Shell shell;
    ASSERT_FALSE(closer.Seen().empty());
    // The first window seen must be the error box, ahead of the about window that only follows
    // show().
    const SeenWindow& box = closer.Seen().front();
    EXPECT_EQ(box.kind, QStringLiteral("QMessageBox"));
    EXPECT_EQ(box.title, QStringLiteral("Emberkeep"));
    EXPECT_TRUE(box.text.contains(QStringLiteral("gfx256.bmp"))) << box.text.toStdString();
    EXPECT_NE(shell.platform.LastError().find("gfx256.bmp"), std::string::npos);

    // The start goes on past the missing sheet: the window opens with the about window over it.
    shell.mainWindow->show();
    EXPECT_TRUE(shell.mainWindow->isVisible());
    EXPECT_TRUE(WaitForAboutWindow(closer));
    EXPECT_EQ(shell.mainWindow->windowTitle(), QStringLiteral("Emberkeep"));
    EXPECT_TRUE(shell.mainWindow->GameTimer().isActive());
}

// Goes from single key presses to the Alt key and then to a menu shortcut, with the table of held
// keys read after each step. The focus is checked in between, because keys sent to another widget
// would not show what a player gets.
TEST(MainWindow, KeysReachTheGameAndShortcutsWorkDuringPlay)
{
    GameFolderCopy folder(GameFiles());
    ModalCloser closer;
    Shell shell;
    MainWindow& window = *shell.mainWindow;
    window.show();
    ASSERT_TRUE(WaitForAboutWindow(closer));
    // Activation comes back asynchronously once the about window has gone.
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &window; }));
    // Points into the game's own table, indexed by virtual key code, so each read gives the
    // current state: 38 is the up arrow, 18 Alt and 17 Control.
    const uint8_t* keys = shell.game->w.KeyState;

    QTest::keyPress(&window, Qt::Key_Up);
    EXPECT_EQ(keys[38], 1);
    // Built by hand because QTest's keyRelease sends an ordinary release, without the auto-repeat
    // flag. sendEvent delivers at once, so the table can be read on the next line.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeatRelease);
    EXPECT_EQ(keys[38], 1); // the key is still held
    QTest::keyRelease(&window, Qt::Key_Up);
    EXPECT_EQ(keys[38], 0);

    // Alt alone is the spell key: it marks the table and leaves the menu bar alone.
    EXPECT_EQ(QApplication::focusWidget(), window.PaintArea());
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(keys[18], 1);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
    EXPECT_EQ(keys[18], 0);
    // On many platforms, pressing and releasing Alt alone puts the keyboard into the menu bar. An
    // active action here, or a lost focus on the next line, would mean that the spell key does
    // this too.
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), window.PaintArea());

    // A menu shortcut in play: F1 opens the help window, and the game's keys still arrive afterwards.
    shell.game->w.GameState = StatePlaying;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // The closer's record is asked, since the help window may be gone again by the time the
    // condition is tested.
    EXPECT_TRUE(WaitFor([&] { return closer.SawKind(QStringLiteral("ek::HelpWindow")); }));
    // The focus comes back only through the event loop. Without this wait, the Control press below
    // could go to another widget or to none.
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == window.PaintArea(); }));
    EXPECT_TRUE(window.GameTimer().isActive());
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(keys[17], 1);
}

// Hold a key, let something else take the keyboard, let go of the key there: the hero must not turn or
// walk on once the main window has the keyboard back.
TEST(MainWindow, HeldKeysAreReleasedWhenTheKeyboardGoesElsewhere)
{
    GameFolderCopy folder(GameFiles());
    // Rejecting ends the question, the file dialog and the error box, so that the calls which open
    // them return to the test.
    ModalCloser closer([](QDialog& d) { d.reject(); });
    Shell shell;
    MainWindow& window = *shell.mainWindow;
    window.show();
    ASSERT_TRUE(WaitForAboutWindow(closer));
    // Has no parent, so it is a window of its own that can take the activation from the main
    // window.
    QWidget elsewhere;
    struct Case {
        const char* name;
        // An ASSERT inside one of these functions leaves only that function, not the test, so the
        // key checks after it still run.
        std::function<void()> takeKeyboard;
    };
    const Case cases[] = {
        {"another window",
         [&] {
             elsewhere.show();
             elsewhere.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
             elsewhere.hide();
         }},
        {"a menu",
         [&] {
             QMenu* spiel = window.menuBar()->actions().at(0)->menu();
             spiel->popup(window.mapToGlobal(QPoint(10, 10)));
             ASSERT_TRUE(WaitFor([&] { return spiel->isVisible(); }));
             spiel->close();
         }},
        {"a question", [&] { shell.platform.AskYesNo("Wirklich?", "Frage"); }},
        {"a file dialog", [&] { shell.platform.ChooseOpenFile("Spielstand laden", "Alle (*.*)|*.*", "*.sav"); }},
        {"the error box", [&] { shell.platform.ShowError("Kaputt."); }},
    };
    const uint8_t* keys = shell.game->w.KeyState;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left the keyboard somewhere else, so each one starts by
        // fetching it back and waiting for the paint area to have the focus.
        window.activateWindow();
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == window.PaintArea(); }));
        QTest::keyPress(window.PaintArea(), Qt::Key_Left);
        QTest::keyPress(window.PaintArea(), Qt::Key_Up);
        // Both keys must be down first, otherwise the zeros below would prove nothing.
        ASSERT_EQ(keys[37], 1);
        ASSERT_EQ(keys[38], 1);
        c.takeKeyboard();
        // No release was sent for either key, so the zero can only come from the window clearing
        // its keys when it lost the keyboard.
        EXPECT_EQ(keys[37], 0);
        EXPECT_EQ(keys[38], 0);
    }
}

// One expected menu entry. For a separator, only the caption is looked at.
struct ItemRow {
    const char* caption; // "-" for a separator
    // An empty sequence means no shortcut and compares equal to that of an action without one.
    QKeySequence shortcut;
    bool checkable;
    bool checked;
};

TEST(MainWindow, MenuTreeHasItsCaptionsShortcutsAndMarks)
{
    GameFolderCopy folder(GameFiles());
    ModalCloser closer;
    Shell shell;
    const std::vector<std::pair<const char*, std::vector<ItemRow>>> expected = {
        {"&Spiel",
         {{"&Neu...", QKeySequence(Qt::Key_F2), false, false},
          {"Ne&tzwerkspiel...", {}, false, false},
          {"-", {}, false, false},
          {"&Laden...", QKeySequence(Qt::Key_F5), false, false},
          {"&Speichern unter...", QKeySequence(Qt::Key_F6), false, false},
          {"&Wiederholung ansehen...", QKeySequence(), false, false},
          {"-", {}, false, false},
          {"&Abbrechen zum Intro", {}, false, false},
          {"&Hiscores ansehen", {}, false, false},
          {"&Beenden", {}, false, false}}},
        {"&Optionen",
         {{"&Vollbild an/aus", QKeySequence(Qt::Key_F4), false, false},
          {"Vergrößerung", {}, false, false},
          {"-", {}, false, false},
          {"Viele Details", {}, true, true},
          {"Wenige Details", {}, true, false},
          {"-", {}, false, false},
          {"&Sound", QKeySequence(Qt::CTRL | Qt::Key_S), true, true},
          {"&Musik", QKeySequence(Qt::CTRL | Qt::Key_M), true, true},
          {"-", {}, false, false},
          {"Direkte Steuerung", {}, true, false},
          {"Helden hinter Mauern zeigen", {}, true, false},
          {"S&teuerung...", {}, false, false},
          {"&Lautstärke...", {}, false, false}}},
        {"&Hilfe",
         {{"&Steuerung...", QKeySequence(Qt::Key_F1), false, false},
          {"Tips...", {}, false, false},
          {"Technisches...", {}, false, false},
          {"Autor...", {}, false, false},
          {"-", {}, false, false},
          {"&Info...", {}, false, false}}},
    };
    const QList<QAction*> menus = shell.mainWindow->menuBar()->actions();
    // The counts are asserted here and for each menu, because the loops index both lists side by
    // side.
    ASSERT_EQ(size_t(menus.size()), expected.size());
    for (size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(menus[m]->text(), QString::fromUtf8(expected[m].first));
        const QList<QAction*> items = menus[m]->menu()->actions();
        ASSERT_EQ(size_t(items.size()), expected[m].second.size()) << expected[m].first;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const ItemRow& row = expected[m].second[size_t(i)];
            SCOPED_TRACE(row.caption);
            // A separator is recognised by its kind, and the rest of the row is skipped for it.
            if (QString::fromUtf8(row.caption) == u"-") {
                EXPECT_TRUE(items[i]->isSeparator());
                continue;
            }
            EXPECT_EQ(items[i]->text(), QString::fromUtf8(row.caption));
            EXPECT_EQ(items[i]->shortcut(), row.shortcut);
            EXPECT_EQ(items[i]->isCheckable(), row.checkable);
            EXPECT_EQ(items[i]->isChecked(), row.checked);
        }
    }

    // The marks follow the game's settings, also to both details off and back.
    const CheckedItems& marks = shell.mainWindow->Checks();
    for (const MenuChecks c : {MenuChecks{false, true, false, true}, MenuChecks{false, false, true, false},
                               MenuChecks{true, false, true, true}}) {
        shell.platform.ShowMenuChecks(c);
        // Each set is compared with all four marks, so one that can be switched on but not off
        // again would fail.
        EXPECT_EQ(marks.Item("ManyDetails")->isChecked(), c.manyDetails);
        EXPECT_EQ(marks.Item("FewDetails")->isChecked(), c.fewDetails);
        EXPECT_EQ(marks.Item("Sound")->isChecked(), c.sound);
        EXPECT_EQ(marks.Item("Music")->isChecked(), c.music);
    }
}

// Two toggles must cancel out. The window stays maximised and visible throughout, so full screen
// shows only in the platform's own flag and in the empty title.
TEST(MainWindow, FullScreenTwiceGivesBackTheCaptionedMaximisedWindow)
{
    GameFolderCopy folder(GameFiles());
    ModalCloser closer;
    Shell shell;
    MainWindow& window = *shell.mainWindow;
    window.show();
    ASSERT_TRUE(WaitForAboutWindow(closer));

    // F4, the menu's "&Vollbild an/aus", as a player presses it.
    ToggleFullScreen(*shell.game);
    EXPECT_TRUE(shell.platform.IsFullScreen());
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(window.windowTitle().isEmpty());
    EXPECT_TRUE(window.isVisible());

    ToggleFullScreen(*shell.game);
    EXPECT_FALSE(shell.platform.IsFullScreen());
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
    // The title was emptied by the first toggle, so the second has to set it again.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Emberkeep"));
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace ek
