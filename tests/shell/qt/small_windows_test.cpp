// The about window's logo and the help window's text.
#include <QApplication>
#include <QLabel>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "shell/commands/help_texts.h"
#include "shell/qt/about_window.h"
#include "shell/qt/help_window.h"
#include "shell/qt/ui_fixture.h"
#include "shell/version.h"

namespace ek {
namespace {

TEST(AboutWindow, LogoRunsThroughSixteenFramesAndStartsAgain)
{
    GameFolderCopy folder(GameFiles());
    QtPlatform platform;
    SilentAudio audio;
    Game game(platform, audio);
    AboutWindow about(game, nullptr);
    EXPECT_EQ(about.AboutFrame(), 0);
    for (int tick = 1; tick <= 15; ++tick)
        about.OnTimer();
    EXPECT_EQ(about.AboutFrame(), 15);
    about.OnTimer();
    EXPECT_EQ(about.AboutFrame(), 0);
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// The about window tells the version the programs report, inside its frame; it and the help window
// are of fixed size and offer no maximise button.
TEST(AboutWindow, ShowsTheVersionAndNeitherSmallWindowMaximises)
{
    GameFolderCopy folder(GameFiles());
    QtPlatform platform;
    SilentAudio audio;
    Game game(platform, audio);
    AboutWindow about(game, nullptr);
    auto* version = about.findChild<QLabel*>(QStringLiteral("versionLabel"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Version ") + QString::fromUtf8(GameVersion));
    EXPECT_LE(version->geometry().bottom(), 8 + 217);
    HelpWindow help(nullptr);
    for (QDialog* d : {static_cast<QDialog*>(&about), static_cast<QDialog*>(&help)}) {
        EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << d->objectName().toStdString();
        EXPECT_EQ(d->minimumSize(), d->maximumSize()) << d->objectName().toStdString();
    }
}

TEST(HelpWindow, EachCommandShowsOnlyItsOwnLines)
{
    HelpWindow help(nullptr);
    auto* keysNote = help.findChild<QLabel*>(QStringLiteral("keysNote"));
    ASSERT_NE(keysNote, nullptr);
    help.SetLines({"Tastaturbelegung für Spieler 1:", "", "Bewegung mit den Cursortasten"});
    EXPECT_EQ(help.Text(), QStringLiteral("Tastaturbelegung für Spieler 1:\n\nBewegung mit den Cursortasten"));
    // Under the controls text only: the keys can be changed.
    EXPECT_FALSE(keysNote->isHidden());
    EXPECT_TRUE(keysNote->text().contains(QStringLiteral("Optionen / Steuerung...")));
    help.SetLines({"           Hopzt zu angegebenen Level", ""});
    EXPECT_EQ(help.Text(), QStringLiteral("           Hopzt zu angegebenen Level\n"));
    EXPECT_TRUE(keysNote->isHidden());
    auto* memo = help.findChild<QPlainTextEdit*>(QStringLiteral("textView"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Every help text fits the window's width: no line wraps.
TEST(HelpWindow, NoLineOfAnyHelpTextWraps)
{
    HelpWindow help(nullptr);
    help.show();
    auto* memo = help.findChild<QPlainTextEdit*>(QStringLiteral("textView"));
    ASSERT_NE(memo, nullptr);
    for (const std::span<const char* const> lines :
         {ControlsHelpLines(), TipsHelpLines(), TechnicalHelpLines(), AuthorHelpLines()}) {
        help.SetLines(std::vector<std::string>(lines.begin(), lines.end()));
        QApplication::processEvents();
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
            EXPECT_LE(memo->fontMetrics().horizontalAdvance(b.text()), room) << b.text().toStdString();
    }
    EXPECT_LE(help.height(), 768);
}

} // namespace
} // namespace ek
