// The scripted window toolkit: answers from its queues, records of what was shown, the paint box's
// picture and the repeatable clock.
#include <gtest/gtest.h>

#include "shell/headless/scripted_platform.h"

namespace ek {
namespace {

TEST(ScriptedPlatform, AnswersComeFromTheQueuesAndMissingOnesSayNoOrCancel)
{
    ScriptedPlatform p(1, 640, 480, 1024, 768);
    p.QueueAnswer(true);
    p.QueueFile("spiel.sav");
    p.QueueFile("");
    NewGameSettings queued;
    queued.kind = NewGameSettings::Cooperative;
    queued.name2 = "Anja";
    p.QueueNewGame(queued);

    p.SetTick(7);
    p.StopTimer(); // the first question comes under the modal pause, the second one does not
    EXPECT_TRUE(p.AskYesNo("Wirklich?", "Frage"));
    p.StartTimer();
    EXPECT_FALSE(p.AskYesNo("Noch einmal?", "Frage"));
    EXPECT_EQ(p.ChooseOpenFile("Laden", "Spielstand (*.sav)|*.sav", "sav"), "spiel.sav");
    EXPECT_EQ(p.ChooseSaveFile("Speichern", "Spielstand (*.sav)|*.sav", "sav"), "");
    EXPECT_EQ(p.ChooseSaveFile("Speichern", "Spielstand (*.sav)|*.sav", "sav"), "");
    NewGameSettings got;
    ASSERT_TRUE(p.RunNewGameDialog("Kai", "Bea", got));
    EXPECT_EQ(got.kind, NewGameSettings::Cooperative);
    EXPECT_EQ(got.name1, "Kai"); // empty field filled in, as the dialog does
    EXPECT_EQ(got.name2, "Anja");
    EXPECT_FALSE(p.RunNewGameDialog("Kai", "Bea", got));
    p.SetAppTitle("Emberkeep");
    p.ShowError("Die Datei fehlt.");

    ASSERT_EQ(p.windows.size(), 8u);
    EXPECT_EQ(p.UnansweredWindows(), 3);
    EXPECT_EQ(p.UnusedAnswers(), 0);
    const ShownWindow& second = p.windows[1];
    EXPECT_EQ(second.kind, WindowKind::Question);
    EXPECT_EQ(second.text, "Noch einmal?");
    EXPECT_EQ(second.caption, "Frage");
    EXPECT_EQ(second.tick, 7);
    EXPECT_FALSE(second.answered);
    EXPECT_FALSE(p.windows[0].timerRunning);
    EXPECT_TRUE(second.timerRunning);
    EXPECT_TRUE(p.windows[3].answered); // a queued cancel is an answer
    EXPECT_FALSE(p.windows[4].answered);
    EXPECT_FALSE(p.windows[6].answered);
    EXPECT_EQ(p.windows[7].kind, WindowKind::Error);
    EXPECT_EQ(p.windows[7].caption, "Emberkeep");
}

TEST(ScriptedPlatform, PresentCopiesTheRectangleToItsPlaceAndClipsToThePaintBox)
{
    ScriptedPlatform p(1, 60, 40, 100, 50);
    OffscreenFrame f;
    f.width = 100;
    f.height = 50;
    f.pixels.resize(100 * 50);
    for (int32_t y = 0; y < 50; ++y)
        for (int32_t x = 0; x < 100; ++x)
            f.Row(y)[x] = 0xFF000000u | uint32_t(y << 8 | x);

    // The right half of a two-player view: the frame's left 30 columns land at x 30.
    p.PresentFrame(f, 30, 40, 30, 0);
    EXPECT_EQ(p.PaintPixel(29, 5), 0xFF000000u);
    EXPECT_EQ(p.PaintPixel(30, 5), 0xFF000000u | (5 << 8 | 0));
    EXPECT_EQ(p.PaintPixel(59, 39), 0xFF000000u | (39 << 8 | 29));

    // Wider than what is left of the paint box, and taller than the frame: only the overlap is copied.
    p.PresentFrame(f, 100, 100, 50, 20);
    EXPECT_EQ(p.PaintPixel(50, 20), 0xFF000000u);
    EXPECT_EQ(p.PaintPixel(59, 39), 0xFF000000u | (19 << 8 | 9));
    p.PresentFrame(f, 30, 30, -10, -10);
    EXPECT_EQ(p.PaintPixel(0, 0), 0xFF000000u | (10 << 8 | 10));
    EXPECT_EQ(p.presents, 3);

    p.Resize(20, 10);
    EXPECT_EQ(p.PaintWidth(), 20);
    EXPECT_EQ(p.PaintPixels().size(), 200u);
}

TEST(ScriptedPlatform, ClockSeedsRepeatForTheSameSeedAndDifferFromReadToRead)
{
    ScriptedPlatform a(42, 640, 480, 640, 480);
    ScriptedPlatform b(42, 640, 480, 640, 480);
    ScriptedPlatform c(43, 640, 480, 640, 480);
    const uint64_t a1 = a.ClockSeed();
    const uint64_t a2 = a.ClockSeed();
    EXPECT_NE(a1, a2);
    EXPECT_EQ(b.ClockSeed(), a1);
    EXPECT_EQ(b.ClockSeed(), a2);
    EXPECT_NE(c.ClockSeed(), a1);
}

} // namespace
} // namespace ek
