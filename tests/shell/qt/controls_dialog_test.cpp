// "Steuerung..." and "Lautstärke..." through the real window: a key chosen in the dialog by clicking and
// pressing it plays in the next tick, the choice and the loudness come back in the next run, and a
// damaged settings file neither stops the start nor loses the values that can still be read.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "shell/qt/controls_dialog.h"
#include "shell/qt/kept_controls.h"
#include "shell/qt/main_window.h"
#include "shell/qt/ui_fixture.h"
#include "shell/qt/volume_dialog.h"
#include "shell/screens/load_level.h"

namespace ek {
namespace {

void ShowPastAbout(MainWindow& window, ModalCloser& closer)
{
    window.show();
    ASSERT_TRUE(WaitForAboutWindow(closer));
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
}

// Clicks player 2's "Schwert", presses X for it, and takes the dialog with OK.
void ChooseXForPlayerTwosSword(QDialog& d)
{
    auto* controls = qobject_cast<ControlsDialog*>(&d);
    if (!controls) {
        d.accept();
        return;
    }
    CaptureButton* sword = controls->findChild<CaptureButton*>(QStringLiteral("key2_sword"));
    ASSERT_TRUE(sword);
    QTest::mouseClick(sword, Qt::LeftButton);
    ASSERT_TRUE(sword->Capturing());
    QTest::keyClick(sword, Qt::Key_X);
    ASSERT_FALSE(sword->Capturing());
    EXPECT_EQ(sword->text(), QStringLiteral("X"));
    controls->accept();
}

TEST(ControlsDialog, AKeyChosenForPlayerTwosSwordStrikesInTheNextTickAndIsKept)
{
    QSettings().clear();
    std::vector<QString> files = GameFiles();
    files.push_back(QStringLiteral("level/level1.map"));
    GameFolderCopy folder(files);
    {
        ModalCloser closer(ChooseXForPlayerTwosSword);
        Shell shell;
        MainWindow& window = *shell.mainWindow;
        ShowPastAbout(window, closer);
        Game& g = *shell.game;
        LoadLevel(g, 1);
        g.w.GameState = StatePlayingTwo;
        GameObject& hero2 = g.w.ObjectTable[1];
        hero2.active = 1;
        hero2.health = 100;
        hero2.cooldown = 0;
        window.GameTimer().stop();

        window.Checks().Item("ChooseControls")->trigger();
        ASSERT_TRUE(closer.SawKind(QStringLiteral("ek::ControlsDialog")));
        EXPECT_EQ(g.keyMap.keys[1][int(PlayerAction::Sword)], 'X');
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == window.PaintArea(); }));

        QTest::keyPress(window.PaintArea(), Qt::Key_X);
        EXPECT_EQ(g.w.KeyState[89], 1); // player 2's sword in the table the tick reads
        window.OnTimer();
        // The blow's pose holds him three ticks, one of which this tick has counted down.
        EXPECT_EQ(hero2.cooldown, 2) << "player 2 did not strike";
        QTest::keyRelease(window.PaintArea(), Qt::Key_X);
    }
    // The next run reads the choice back.
    KeyMap keys = DefaultKeyMap();
    Volumes volumes;
    LoadKeptControls(keys, volumes);
    EXPECT_EQ(keys.keys[1][int(PlayerAction::Sword)], 'X');
    EXPECT_EQ(keys.keys[0][int(PlayerAction::Sword)], 17);
}

TEST(ControlsDialog, EscapeCancelsAndBareModifiersAreTaken)
{
    Shell shell;
    ControlsDialog& d = shell.windows->Controls();
    d.SetKeys(DefaultKeyMap());
    d.show();
    CaptureButton* forward = d.KeyButton(1, PlayerAction::Forward);
    QTest::mouseClick(forward, Qt::LeftButton);
    QTest::keyClick(forward, Qt::Key_Escape);
    EXPECT_FALSE(forward->Capturing());
    EXPECT_TRUE(d.isVisible()); // Esc gave up the capture, not the dialog
    EXPECT_EQ(d.Keys().keys[1][int(PlayerAction::Forward)], 82);
    // Shift is free; bare Shift becomes player 2's forward key.
    QTest::mouseClick(forward, Qt::LeftButton);
    QTest::keyClick(forward, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(d.Keys().keys[1][int(PlayerAction::Forward)], 16);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("defaultsButton")), Qt::LeftButton);
    EXPECT_TRUE(d.Keys() == DefaultKeyMap());
    d.hide();
}

TEST(VolumeDialog, SlidersAreHeardWhileTheyMoveAndTheChoiceIsKept)
{
    QSettings().clear();
    GameFolderCopy folder(GameFiles());
    ModalCloser closer([](QDialog& d) {
        auto* v = qobject_cast<VolumeDialog*>(&d);
        if (!v) {
            d.accept();
            return;
        }
        v->Slider(VolumeChannel::Music)->setValue(40);
        v->Slider(VolumeChannel::Effects)->setValue(70);
        v->accept();
    });
    {
        Shell shell;
        ShowPastAbout(*shell.mainWindow, closer);
        shell.mainWindow->Checks().Item("ChooseVolumes")->trigger();
        ASSERT_TRUE(closer.SawKind(QStringLiteral("ek::VolumeDialog")));
        EXPECT_EQ(shell.audio.AskedVolumes().music, 40);
        EXPECT_EQ(shell.audio.AskedVolumes().effects, 70);
    }
    // The next run sets the kept loudness on its sound device at once.
    Shell next;
    EXPECT_EQ(next.audio.AskedVolumes().music, 40);
    EXPECT_EQ(next.game->volumes.effects, 70);
}

// A file broken half way, with values of another version of the game: what can be read is read, the
// rest stays as the game defines it, and the window starts.
TEST(KeptControls, ADamagedFileIsReadAsFarAsItGoes)
{
    QSettings().clear();
    const QString path = QSettings().fileName();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[keys]\nplayer1\\sword=88\nplayer1\\cast=Strg\nplayer2\\forward=999\n[volume]\nmusic=35\n"
               "effects=-4\n[pads]\npad1\\cast=2\npad2\\sword=77\n\x01\x02garbage [[[ = =\n\xff\xfe");
    file.close();
    KeyMap keys = DefaultKeyMap();
    Volumes volumes;
    LoadKeptControls(keys, volumes);
    EXPECT_EQ(keys.keys[0][int(PlayerAction::Sword)], 'X');
    EXPECT_EQ(keys.keys[0][int(PlayerAction::Cast)], 18);
    EXPECT_EQ(keys.keys[1][int(PlayerAction::Forward)], 82);
    EXPECT_EQ(keys.padButtons[0][1], uint8_t(PadButton::X));
    EXPECT_EQ(keys.padButtons[1][0], uint8_t(PadButton::A));
    EXPECT_EQ(volumes.music, 35);
    EXPECT_EQ(volumes.effects, FullVolume);

    GameFolderCopy folder(GameFiles());
    ModalCloser closer;
    Shell shell;
    ShowPastAbout(*shell.mainWindow, closer);
    EXPECT_EQ(shell.game->keyMap.keys[0][int(PlayerAction::Sword)], 'X');
    QSettings().clear();
}

} // namespace
} // namespace ek
