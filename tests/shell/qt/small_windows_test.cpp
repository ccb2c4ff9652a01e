// The about window's logo and the help window's text.
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "shell/qt/about_window.h"
#include "shell/qt/help_window.h"
#include "shell/qt/ui_fixture.h"

namespace ek {
namespace {

// The frame starts at 0 and moves on by one per timer call, so fifteen calls reach 15 and the
// sixteenth wraps back to 0.
TEST(AboutWindow, LogoRunsThroughSixteenFramesAndStartsAgain)
{
    // Comes before the window, so that the logo pictures lie in the working directory when it is
    // built, and is destroyed after it.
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
    // A second call replaces the earlier text. Lines are joined by line breaks with none added at
    // the end, so the single break expected below comes from the empty second line.
    help.SetLines({"           Hopzt zu angegebenen Level", ""});
    EXPECT_EQ(help.Text(), QStringLiteral("           Hopzt zu angegebenen Level\n"));
    // The help window is never shown here, so isVisible would be false in both cases; isHidden
    // tells whether the note itself was hidden.
    EXPECT_TRUE(keysNote->isHidden());
    auto* memo = help.findChild<QPlainTextEdit*>(QStringLiteral("textView"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

} // namespace
} // namespace ek
