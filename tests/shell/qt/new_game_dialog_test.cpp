// The new-game dialog's rules: which controls are enabled, the map chooser, the name length, and what
// OK hands back to the game.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/qt/new_game_dialog.h"
#include "shell/qt/ui_fixture.h"

namespace ek {
namespace {

// Gives each test its own folder, game and dialog. The members are built from top to bottom, which
// the order relies on: the game takes the platform and the audio, and the dialog takes the game.
// They are destroyed the other way round, so the dialog goes before what it uses. The tests work
// the controls directly and never run the dialog as a modal window.
class NewGameDialogTest : public testing::Test {
protected:
    GameFolderCopy folder{GameFiles()};
    QtPlatform platform;
    SilentAudio audio;
    Game game{platform, audio};
    NewGameDialog dialog{game, nullptr};
};

// Qt reports a control as disabled while its group box is, so the name field and the radio button
// must follow the group. The way back to one player is checked too, since enabling alone would
// pass the first half.
TEST_F(NewGameDialogTest, GameTypeEnablesThePlayerTwoGroup)
{
    auto* group2 = Control<QGroupBox>(dialog, "player2Group");
    auto* edit2 = Control<QLineEdit>(dialog, "name2Edit");
    EXPECT_FALSE(group2->isEnabled());
    EXPECT_FALSE(edit2->isEnabled());

    Control<QRadioButton>(dialog, "cooperativeRadio")->click(); // "2 Spieler (Cooperative)"
    EXPECT_TRUE(group2->isEnabled());
    EXPECT_TRUE(edit2->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(dialog, "female2Radio")->isEnabled());

    Control<QRadioButton>(dialog, "deathmatchRadio")->click(); // "2 Spieler (Deathmatch)"
    EXPECT_TRUE(group2->isEnabled());

    Control<QRadioButton>(dialog, "onePlayerRadio")->click(); // "Ein Spieler"
    EXPECT_FALSE(group2->isEnabled());
    EXPECT_FALSE(edit2->isEnabled());
}

// The check box decides whether the map label and its button are enabled, and the button in turn
// opens and closes the chooser at the side of the dialog.
TEST_F(NewGameDialogTest, OwnLevelAndTheMapChooser)
{
    auto* label = Control<QLabel>(dialog, "mapNameLabel");
    auto* choose = Control<QPushButton>(dialog, "chooseMapButton");
    EXPECT_EQ(label->text(), QStringLiteral("Rivaver.map"));
    EXPECT_FALSE(label->isEnabled());
    EXPECT_FALSE(choose->isEnabled());

    // A click toggles: this one switches the own level on, and the one at the end switches it off
    // again.
    Control<QCheckBox>(dialog, "ownLevelCheck")->click();
    EXPECT_TRUE(label->isEnabled());
    EXPECT_TRUE(choose->isEnabled());

    EXPECT_EQ(dialog.width(), 320);
    // Qt ignores click() on a disabled button, so this works only while the own level is ticked.
    // The open chooser adds 129 pixels to the width, 320 to 449.
    choose->click();
    EXPECT_EQ(dialog.width(), 449);
    choose->click();
    EXPECT_EQ(dialog.width(), 320);
    // Opened once more, so that PrepareToShow has something to hide.
    choose->click();
    dialog.PrepareToShow(QString(), QString()); // every showing starts with the chooser hidden
    EXPECT_EQ(dialog.width(), 320);

    Control<QCheckBox>(dialog, "ownLevelCheck")->click();
    EXPECT_FALSE(label->isEnabled());
    EXPECT_FALSE(choose->isEnabled());
}

TEST_F(NewGameDialogTest, ChooserListsTheMapsOfTheCurrentFolder)
{
    // Created out of order and with one file of another kind, so that both the sorting and the
    // filter are put to the test. The files are empty: the list goes by their names.
    for (const char* name : {"b.map", "a.map", "notes.txt"}) {
        QFile f(QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The dialog was built before these files existed, so they can appear only if this call reads
    // the folder afresh.
    dialog.PrepareToShow(QString(), QString());
    auto* list = Control<QListWidget>(dialog, "mapList");
    // Asserted before the items are read, because item() returns null for a row that does not
    // exist.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("a.map"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("b.map"));

    // The second row is chosen, so that a list which falls back to its first entry after being
    // read again would be noticed.
    list->setCurrentRow(1);
    EXPECT_EQ(Control<QLabel>(dialog, "mapNameLabel")->text(), QStringLiteral("b.map"));
    dialog.PrepareToShow(QString(), QString()); // read again, the choice stays
    EXPECT_EQ(Control<QLabel>(dialog, "mapNameLabel")->text(), QStringLiteral("b.map"));
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("b.map"));
}

// A map name that is in both folders appears once, and the player's own maps come after the game's
// instead of being sorted in among them.
TEST_F(NewGameDialogTest, ChooserListsThePlayersOwnLevelsAfterTheGamesOnce)
{
    const QString own = QDir::current().filePath(QStringLiteral("own levels"));
    ASSERT_TRUE(QDir().mkpath(own));
    // b.map lies in both folders, a.map only in the player's own, and the text file must not be
    // listed.
    for (const QString& path : {QStringLiteral("b.map"), own + QStringLiteral("/b.map"), own + QStringLiteral("/a.map"),
                                own + QStringLiteral("/readme.txt")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Has to be set before PrepareToShow, which reads the folders.
    game.files.ownLevelFolder = own.toStdString();
    dialog.PrepareToShow(QString(), QString());
    auto* list = Control<QListWidget>(dialog, "mapList");
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    // With one sorted list, a.map would come first. Here b.map leads because it is the game's, its
    // double is dropped, and a.map follows.
    EXPECT_EQ(names, (QStringList{QStringLiteral("b.map"), QStringLiteral("a.map")}));
}

// The limit counts characters, not UTF-8 bytes: "Ä" takes two bytes but only one of the fifteen
// places.
TEST_F(NewGameDialogTest, NamesHoldFifteenCharacters)
{
    auto* edit1 = Control<QLineEdit>(dialog, "name1Edit");
    edit1->setFocus();
    // The final "1" is the sixteenth character, and the field refuses it.
    QTest::keyClicks(edit1, QStringLiteral("Ärgerlichlanger1")); // 16 characters
    EXPECT_EQ(edit1->text(), QStringLiteral("Ärgerlichlanger"));
    // A stored name that is too long is cut as well when it fills an empty field.
    dialog.PrepareToShow(QString(), QStringLiteral("Sechzehn Zeichen"));
    EXPECT_EQ(Control<QLineEdit>(dialog, "name2Edit")->text(), QStringLiteral("Sechzehn Zeiche"));
}

// RunNewGameDialog returns only when the dialog closes, so the closer's function plays the user
// while the call is running. Two runs in one shell show that the dialog keeps its state between
// games.
TEST(NewGameDialogRun, OkHandsBackTheSettingsAndKeepsThemForTheNextGame)
{
    GameFolderCopy folder(GameFiles());
    ModalCloser closer([](QDialog& d) {
        if (auto* dlg = qobject_cast<NewGameDialog*>(&d)) {
            // True only in the first run, since the choice is kept. The second run therefore
            // clicks nothing but OK and hands back what was kept; a second click on the check box
            // would switch the own level off again.
            if (!dlg->findChild<QRadioButton*>(QStringLiteral("deathmatchRadio"))->isChecked()) {
                dlg->findChild<QRadioButton*>(QStringLiteral("deathmatchRadio"))->click();
                dlg->findChild<QRadioButton*>(QStringLiteral("female1Radio"))->click();
                dlg->findChild<QRadioButton*>(QStringLiteral("male2Radio"))->click();
                dlg->findChild<QCheckBox*>(QStringLiteral("ownLevelCheck"))->click();
            }
            dlg->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            return;
        }
        d.accept();
    });
    Shell shell;
    // The shell's dialog exists before it is first run, so a name can be put into the field in
    // advance.
    auto* edit1 = shell.windows->NewGame().findChild<QLineEdit*>(QStringLiteral("name1Edit"));
    edit1->setText(QStringLiteral("Xaver"));

    NewGameSettings s;
    ASSERT_TRUE(shell.platform.RunNewGameDialog("Anna", "Bärbel", s));
    EXPECT_EQ(s.kind, NewGameSettings::Deathmatch);
    EXPECT_TRUE(s.ownLevel);
    EXPECT_EQ(s.mapLabel, "Rivaver.map");
    EXPECT_EQ(s.name1, "Xaver");  // a field that holds a name keeps it
    EXPECT_EQ(s.name2, "Bärbel"); // an empty one gets the last game's name
    EXPECT_FALSE(s.maleHero1);
    EXPECT_TRUE(s.maleHero2);
    // With an empty log, the index LogCount() - 1 below would be -1.
    ASSERT_GT(shell.audio.LogCount(), 0); // OK clicks at once
    EXPECT_EQ(shell.audio.LogEntry(shell.audio.LogCount() - 1).kind, AudioLogKind::Effect);
    // Compares the characters of the path; EXPECT_EQ would compare the two pointers.
    EXPECT_STREQ(shell.audio.LogEntry(shell.audio.LogCount() - 1).path, "sound/select.wav");

    // The same dialog again: every choice is still there.
    NewGameSettings again;
    ASSERT_TRUE(shell.platform.RunNewGameDialog("Anna", "Bert", again));
    EXPECT_EQ(again.kind, NewGameSettings::Deathmatch);
    EXPECT_TRUE(again.ownLevel);
    // "Bert" is offered this time, but the field still holds "Bärbel" from the first run.
    EXPECT_EQ(again.name2, "Bärbel");
    EXPECT_FALSE(again.maleHero1);
    EXPECT_TRUE(again.maleHero2);
}

// The keyboard starts in player 1's name field, its name chosen whole: typing replaces it, and the
// space inside a name is a space, not a press of "OK".
TEST(NewGameDialogRun, TypingGoesIntoPlayerOnesName)
{
    GameFolderCopy folder(GameFiles());
    QWidget* focused = nullptr;
    ModalCloser closer([&focused](QDialog& d) {
        if (!qobject_cast<NewGameDialog*>(&d)) {
            d.accept();
            return;
        }
        // Taken while the dialog is open, and compared after it has closed with the name field,
        // which the shell still holds.
        focused = d.focusWidget();
        // Typed as the keyboard sends it, one character per key (QTest's own table lacks "ü").
        for (QChar c : QStringLiteral("Jürgen Öß")) {
            // The line edit takes its letters from the event's text, so an unknown key code will
            // do for them. The space needs its real code, because that is what would press a
            // focused button.
            const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, focused, key, QString(c), Qt::NoModifier);
        }
        // Return in the field must press OK; the call below returns true only then.
        QTest::keyClick(focused, Qt::Key_Return);
    });
    Shell shell;
    NewGameSettings s;
    ASSERT_TRUE(shell.platform.RunNewGameDialog("Anna", "Bert", s));
    EXPECT_EQ(focused, shell.windows->NewGame().findChild<QLineEdit*>(QStringLiteral("name1Edit")));
    // The full match shows that "Anna" was replaced: had it not been selected, it would still be
    // part of the name.
    EXPECT_EQ(s.name1, "Jürgen Öß");
    EXPECT_EQ(s.name2, "Bert");
}

// The settings start with a name that neither the dialog nor the last game supplies, so that any
// write to it on cancelling would show.
TEST(NewGameDialogRun, CancelLeavesTheSettingsAlone)
{
    GameFolderCopy folder(GameFiles());
    ModalCloser closer([](QDialog& d) {
        if (auto* dlg = qobject_cast<NewGameDialog*>(&d)) {
            dlg->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
            return;
        }
        d.accept();
    });
    Shell shell;
    NewGameSettings s;
    s.name1 = "unberührt";
    EXPECT_FALSE(shell.platform.RunNewGameDialog("Anna", "Bert", s));
    EXPECT_EQ(s.name1, "unberührt");
    // Without this, a call that returned false before opening the dialog would pass as well.
    EXPECT_TRUE(closer.SawKind(QStringLiteral("ek::NewGameDialog")));
}

} // namespace
} // namespace ek
