// Watching a replay in the main window: the bar appears with it, the keys steer the bar and not the
// heroes, "Hier weiterspielen" hands the game back, and a file that is no replay is refused in words.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <memory>
#include <gtest/gtest.h>

#include "headless_runner.h"
#include "shell/qt/main_window.h"
#include "shell/qt/replay_bar.h"
#include "shell/qt/ui_fixture.h"
#include "shell/replay/replay_playback.h"

namespace ek {
namespace {

// Plays a scripted game without a window and leaves its recording at path. The recording has to
// reach past tick 107, the furthest the bar test goes, so cutting the walk short could break that
// test.
void RecordAWalk(const std::string& path)
{
    Script script;
    std::string error;
    EXPECT_TRUE(ParseScript("1 newgame players=1 name1=Wanderer class1=krieger\n2 menu Neu1\n8 char space\n"
                            "12 keydown up\n80 keyup up\n90 keydown left\n120 keyup left\n",
                            script, error))
        << error;
    HeadlessOptions o;
    o.lenientMusic = true;
    const auto h = MakeHeadlessGame(o);
    h->game.recording.path = path;
    StartHeadlessGame(*h);
    RunHeadlessScript(*h, script, 250);
    EndRecording(h->game);
    // Read only after EndRecording, so a failure while the recording is being finished counts too.
    EXPECT_EQ(h->game.recording.lastError, "");
}

// Looks a button up by its exact visible caption, so a reworded caption gives nullptr, which the
// caller has to check before clicking.
QPushButton* BarButton(MainWindow& window, const QString& text)
{
    for (QPushButton* b : window.Bar()->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// A walk recorded in the game folder the tests run in (which holds the levels), then the window shown
// in a copy of it, past its about window.
class ReplayWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // A file of each test's own: the tests may run side by side.
        replay = testing::TempDir() + "replay-window-" + testing::UnitTest::GetInstance()->current_test_info()->name() +
                 ".ekrep";
        // The temporary directory outlives a run, so a recording left by an earlier one must not
        // pass for the new one.
        std::remove(replay.c_str());
        RecordAWalk(replay);
        // Has to follow the recording, because it moves the working directory to a copy that holds
        // bitmaps but no levels.
        folder = std::make_unique<GameFolderCopy>(GameFiles());
        shell = std::make_unique<Shell>();
        shell->mainWindow->show();
        ASSERT_TRUE(WaitForAboutWindow(closer));
        // The closer notes the about window before accepting it, so having seen it does not yet
        // mean it is gone.
        ASSERT_TRUE(WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    }

    // Members are destroyed in reverse order: the shell goes first, and only later does the folder
    // copy restore the working directory and delete its files.
    std::string replay;
    std::unique_ptr<GameFolderCopy> folder;
    ModalCloser closer;
    std::unique_ptr<Shell> shell;
};

// The playback tick proves each key. Five timer calls give 5, a paused call leaves it at 5, Right
// adds 100 even while paused and gives 105, and at double speed a single timer call adds 2, giving
// 107.
TEST_F(ReplayWindow, ShowsTheBarTakesItsKeysAndPlaysOnFromAnyTick)
{
    MainWindow& window = *shell->mainWindow;
    Game& g = *shell->game;
    EXPECT_FALSE(window.Bar()->isVisible());

    window.OpenReplayFile(replay);
    ASSERT_TRUE(IsWatchingReplay(g)) << shell->platform.LastError();
    EXPECT_TRUE(WaitFor([&] { return window.Bar()->isVisible(); }));
    for (int i = 0; i < 5; ++i)
        window.OnTimer();
    EXPECT_EQ(g.playback.tick, 5);

    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(g.playback.paused);
    window.OnTimer();
    EXPECT_EQ(g.playback.tick, 5) << "paused";
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_EQ(g.playback.tick, 105);
    QTest::keyClick(&window, Qt::Key_Up);
    EXPECT_EQ(ReplaySpeeds[g.playback.speedIndex], 8) << "2×";
    QTest::keyClick(&window, Qt::Key_Space);
    window.OnTimer();
    EXPECT_EQ(g.playback.tick, 107);
    // Up is compared with its value just before the press, not with zero, so the check holds
    // whatever the replay itself has left in that key.
    const uint8_t heldUp = g.w.KeyState[38];
    QTest::keyPress(&window, Qt::Key_Left);
    EXPECT_EQ(g.w.KeyState[37], 0) << "the player's keys steer the bar, not the hero";
    EXPECT_EQ(g.w.KeyState[38], heldUp);

    QPushButton* playOn = BarButton(window, QStringLiteral("Hier weiterspielen"));
    ASSERT_NE(playOn, nullptr);
    playOn->click();
    EXPECT_FALSE(IsWatchingReplay(g));
    EXPECT_TRUE(IsPlayState(g.w.GameState));
    // The click alone already ends the replay, but the bar is given one more timer call and some
    // event loop time to disappear.
    window.OnTimer();
    EXPECT_TRUE(WaitFor([&] { return !window.Bar()->isVisible(); }));
    QTest::keyPress(&window, Qt::Key_Up);
    EXPECT_EQ(g.w.KeyState[38], 1) << "the game is the player's again";
    QTest::keyRelease(&window, Qt::Key_Up);
}

TEST_F(ReplayWindow, OpensAReplayDroppedOntoIt)
{
    MainWindow& window = *shell->mainWindow;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(replay))});
    // No real drag is running, so both events are built by hand and share the one data object. A
    // drag enter event starts out ignored, so acceptance can only come from the window.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(IsWatchingReplay(*shell->game)) << shell->platform.LastError();
}

TEST_F(ReplayWindow, RefusesAFileThatIsNoReplayInWords)
{
    const std::string path = QDir(folder->Path()).filePath(QStringLiteral("no.ekrep")).toStdString();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // window opens the file. The name has the usual ending, which leaves the content as the reason
    // for refusal.
    std::ofstream(path) << "not a replay";
    shell->mainWindow->OpenReplayFile(path);
    EXPECT_FALSE(IsWatchingReplay(*shell->game));
    EXPECT_NE(shell->platform.LastError().find("keine Emberkeep-Wiederholung"), std::string::npos)
        << shell->platform.LastError();
}

} // namespace
} // namespace ek
