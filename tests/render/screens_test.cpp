// The screens that are not play, tick by tick: the title's rise and hand-over, the credits' dungeons
// and their end, the briefing's bands and pulsing prompt, the ending's loop and the hiscore columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/colour.h"
#include "render/panels.h"
#include "screen_game.h"
#include "shell/screens/screen_texts.h"
#include "shell/screens/screen_ticks.h"
#include "support/text_frame.h"
#include "world/field.h"
#include "world/tiles.h"

namespace ek {
namespace {

using test::IsInk;
using test::PicturePixel;
using test::ScreenGame;
using test::StonePixel;

// Both ends are inclusive columns; -1 in both means that no ink was found.
struct InkSpan {
    int32_t left = -1;
    int32_t right = -1;
};

// The pixel source is a callable, so the same search works on the presented picture and on a bare
// frame. The bottom row is excluded, and the width is fixed at 640.
template <class PixelAt>
InkSpan InkInRows(PixelAt at, int32_t top, int32_t bottom)
{
    InkSpan span;
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = 0; x < 640; ++x)
            if (IsInk(at(x, y))) {
                // The first hit has to replace the -1, since std::min would keep it for good. The
                // right end needs no such case because every column is greater than -1.
                span.left = span.left < 0 ? x : std::min(span.left, x);
                span.right = std::max(span.right, x);
            }
    return span;
}

InkSpan InkInRows(const ScreenGame& s, int32_t top, int32_t bottom)
{
    return InkInRows([&](int32_t x, int32_t y) { return s.Shown(x, y); }, top, bottom);
}

// Where the ink of one centred line alone falls, in the rows between its neighbours' descenders and
// ascenders.
InkSpan InkOfCentredLine(const WorldState& w, int32_t y, int32_t size, std::string_view text)
{
    // The line is drawn alone on a fresh frame with the view of the given world, so it is centred
    // just as on the real screen, provided that ViewWidth already has its final value.
    OffscreenFrame alone;
    test::CreateTextFrame(alone, 640, 480);
    DrawCentredText(w, alone, y, size, text);
    return InkInRows([&](int32_t x, int32_t row) { return alone.Row(row)[x]; }, y + 3, y + 16);
}

TEST(TitleScreen, TitleRisesThenStoryScrollsThenCreditsFollow)
{
    struct Case {
        int32_t text, story;
        int32_t textAfter, storyAfter;
        uint8_t state;
    };
    // clang-format off
    const Case cases[] = {
        {6, 100, 4, 100, StateTitle},        // the title still rises, the story waits
        {5, 100, 3, 99, StateTitle},         // the title arrives and the story starts on the same tick
        {2, 100, 2, 99, StateTitle},
        {2, 600, 2, 480, StateTitle},        // the story never hangs below the view
        {2, -298, 2, -299, StateTitle},
        {2, -299, 380, 0, StateCredits},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScreenGame s;
        s.w.GameState = StateTitle;
        s.w.TextScrollY = c.text;
        s.w.StoryScrollY = c.story;
        // A start at 20 makes the expected 0 meaningful; from 0, a tick that never touched the
        // counter would pass too.
        s.w.FrameCounter = 20;
        TitleTick(s.g);
        SCOPED_TRACE(testing::Message() << c.text << "/" << c.story);
        EXPECT_EQ(s.w.TextScrollY, c.textAfter);
        EXPECT_EQ(s.w.StoryScrollY, c.storyAfter);
        EXPECT_EQ(s.w.GameState, c.state);
        EXPECT_EQ(s.w.FrameCounter, 0);
        EXPECT_EQ(s.platform.presents, 1);
    }
}

TEST(TitleScreen, StoneHeaderAndThePictureThatChangesHalfway)
{
    struct Case {
        int32_t text, story;
        uint32_t picture;
    };
    // The switch lies at half the 480-pixel view and is judged after the story has moved. With the
    // title at 200 the story still waits, so 241 and 240 are used as they stand; with the title at
    // 5, 241 first becomes 240 and already shows the second picture.
    const Case cases[] = {
        {200, 241, PicturePixel(Picture::Picture1)},
        {200, 240, PicturePixel(Picture::Picture2)},
        {5, 242, PicturePixel(Picture::Picture1)}, // moves to 241 first
        {5, 241, PicturePixel(Picture::Picture2)},
    };
    for (const Case& c : cases) {
        ScreenGame s;
        s.w.TextScrollY = c.text;
        s.w.StoryScrollY = c.story;
        TitleTick(s.g);
        // Read after the tick, because the tick moves the title: 200 becomes 198, and the stone
        // then ends at row 326. That hides the upper part of the picture's place, which is why its
        // bottom row, 388, is the one checked.
        const int32_t bandBottom = s.w.TextScrollY + 128;
        SCOPED_TRACE(testing::Message() << c.text << "/" << c.story);
        EXPECT_EQ(s.Shown(639, 0), StonePixel());
        EXPECT_EQ(s.Shown(639, bandBottom - 1), StonePixel());
        EXPECT_NE(s.Shown(639, bandBottom), StonePixel());
        // The picture stands centred below the 128-pixel header: (245, 219) to (394, 388).
        EXPECT_EQ(s.Shown(245, 388), c.picture);
        EXPECT_EQ(s.Shown(394, 388), c.picture);
        EXPECT_NE(s.Shown(244, 388), c.picture);
    }
}

TEST(CreditsScreen, NewDungeonEveryTwentyOneTicks)
{
    ScreenGame s;
    s.w.GameState = StateCredits;
    s.w.TextScrollY = 380;
    s.w.FrameCounter = 0;
    s.w.ObjectTable[0].active = 1;
    int counterZeroAfter = 0;
    // 43 ticks are two full rounds of 21 and the first tick of a third, so both the wrap of the
    // counter and the new dungeon after it are seen twice. The clock reads stand for the dungeons
    // made. Slot 0 begins active to show that the credits switch the player off.
    for (int tick = 1; tick <= 43; ++tick) {
        CreditsTick(s.g);
        counterZeroAfter += s.w.FrameCounter == 0;
        EXPECT_EQ(s.w.ObjectTable[0].active, 0) << tick;
    }
    EXPECT_EQ(s.platform.clockReads, 3); // ticks 1, 22 and 43
    EXPECT_EQ(counterZeroAfter, 2);      // after ticks 21 and 42
    EXPECT_EQ(s.platform.presents, 43);
    EXPECT_EQ(s.w.TextScrollY, 380 - 2 * 43);
    EXPECT_EQ(s.w.GameState, StateCredits);
}

TEST(CreditsScreen, HandsBackToTheTitleAtMinus980)
{
    struct Case {
        int32_t text;
        uint8_t state;
        int32_t textAfter;
    };
    // A step of two takes -976 to -978, still credits, and -978 to -980, where the title takes
    // over with its text at 680, below the 480-pixel view. The tick that hands over still presents
    // its picture once.
    for (const Case c : {Case{-976, StateCredits, -978}, Case{-978, StateTitle, 680}}) {
        ScreenGame s;
        s.w.GameState = StateCredits;
        s.w.TextScrollY = c.text;
        s.w.StoryScrollY = 77;
        s.w.FrameCounter = 5;
        CreditsTick(s.g);
        EXPECT_EQ(s.w.GameState, c.state) << c.text;
        EXPECT_EQ(s.w.TextScrollY, c.textAfter) << c.text;
        EXPECT_EQ(s.platform.presents, 1);
        if (c.state == StateTitle) {
            EXPECT_EQ(s.w.FrameCounter, 0);
            EXPECT_EQ(s.w.StoryScrollY, 0);
        }
    }
}

// The title, the credits and the ending start "intro.mid" again when the music has stopped, unless a
// switch is under way or the music is off; the briefing and the hiscores never touch the music.
TEST(Screens, ScrollingScreensKeepTheIntroMusicGoing)
{
    struct Case {
        const char* label;
        void (*tick)(Game&);
        bool music;
        uint8_t switching;
        bool starts;
    };
    const Case cases[] = {
        {"title", TitleTick, true, 0, true},
        {"credits", CreditsTick, true, 0, true},
        {"ending", EndingTick, true, 0, true},
        {"title, music off", TitleTick, false, 0, false},
        {"ending, switching", EndingTick, true, 1, false},
        {"briefing", DrawBriefing, true, 0, false},
        {"hiscores", HiscoreTick, true, 0, false},
    };
    for (const Case& c : cases) {
        ScreenGame s;
        s.g.checks.music = c.music;
        s.w.MusicSwitching = c.switching;
        // 300 is far from every turning point of the three scrolling screens, so no hand-over or
        // restart mixes into the result.
        s.w.TextScrollY = 300;
        c.tick(s.g);
        // An assertion that ends the test, because the next check reads the first entry and must
        // not run on an empty list.
        ASSERT_EQ(s.audio.music.size(), c.starts ? 1u : 0u) << c.label;
        if (c.starts) {
            EXPECT_EQ(std::string_view(s.audio.music[0].file), "sound/intro.mid") << c.label;
        }
    }
}

// With a single creature that qualifies, the choice does not depend on chance.
TEST(CreditsScreen, FollowsACreatureOfAnotherKindThanTheOldSlotNowHolds)
{
    struct Placed {
        int slot;
        uint8_t active;
        int32_t health;
        uint8_t type;
    };
    struct Case {
        const char* label;
        uint8_t followedBefore;
        std::vector<Placed> objects;
        uint8_t followedAfter;
    };
    // The kind to avoid is read from the object now in the old slot, so in the first case slot 6
    // is passed over along with slot 5. An active value of 2 does not qualify, while a health of 1
    // is enough.
    const Case cases[] = {
        {"the kind in the old slot is passed over",
         5,
         {{5, 1, 50, TypeOrc}, {6, 1, 50, TypeOrc}, {9, 1, 50, TypeShaman}},
         9},
        {"dead, inactive and non-creatures are passed over",
         50,
         {{3, 1, 0, TypeOrc}, {4, 2, 50, TypeOrc}, {5, 1, 50, 7}, {6, 1, 50, TypeKey}, {7, 1, 1, TypeShaman}},
         7},
        {"the players' slots are not candidates",
         50,
         {{0, 1, 50, TypeOrc}, {1, 1, 50, TypeOrc}, {100, 1, 9, TypeOrc}},
         100},
        {"nobody qualifies: the view keeps its slot", 12, {{12, 1, 50, TypeOrc}, {13, 1, 50, TypeOrc}}, 12},
        {"a stray old slot excludes no kind", 200, {{40, 1, 50, TypeHero}}, 40},
    };
    for (const Case& c : cases) {
        ScreenGame s;
        for (const Placed& p : c.objects) {
            GameObject& o = s.w.ObjectTable[p.slot];
            o.active = p.active;
            o.health = p.health;
            o.type = p.type;
        }
        s.w.FollowedSlot = c.followedBefore;
        ChooseFollowedCreature(s.w);
        EXPECT_EQ(s.w.FollowedSlot, c.followedAfter) << c.label;
    }
}

// Player 1 on a lit floor at field (50, 50); the briefing centres on it and lights around it.
void StartBriefing(ScreenGame& s)
{
    s.w.GameState = StateBriefing;
    s.w.ViewWidth = 320; // as the two-player tick leaves it
    s.w.LevelNumber = 3;
    // An 11 x 11 patch of floor around the player; the rest of the map keeps the NoField that
    // ScreenGame filled in.
    for (int r = 45; r <= 55; ++r)
        for (int c = 45; c <= 55; ++c)
            SetTile(s.w, r, c, TileFloor0);
    GameObject& p = s.w.ObjectTable[0];
    // The position in the world and the row and column describe the same place and are set
    // together, so that centring the view and lighting the floor agree.
    const Point at = FieldToWorld(50, 50);
    p.active = 1;
    p.health = 100;
    p.x = at.x;
    p.y = at.y;
    p.row = 50;
    p.col = 50;
    p.frame = 0;
}

TEST(BriefingScreen, StoneBandsLeaveAStripOfTheDungeon)
{
    ScreenGame s;
    StartBriefing(s);
    DrawBriefing(s.g);
    EXPECT_EQ(s.w.ViewWidth, 640);
    // The probes are the first and last rows of the stone bands: 0 to 127 above the strip, 256 to
    // 383 and 384 to 479 below it. Column 5 keeps clear of the centred text.
    for (int32_t y : {0, 127, 256, 383, 384, 479})
        EXPECT_EQ(s.Shown(5, y), StonePixel()) << y;
    for (int32_t y : {128, 255})
        EXPECT_NE(s.Shown(5, y), StonePixel()) << y;
    // Player 1's figure at (ViewWidth div 2 - 20, ViewHeight div 2 - 40), over its lit floor.
    EXPECT_EQ(s.Shown(300, 200), test::CellPixel(0));
    EXPECT_EQ(s.Shown(290, 250), test::TilePixel(0, 1));
}

TEST(BriefingScreen, PromptPulsesEveryFourTicks)
{
    struct Case {
        uint8_t counterBefore;
        int32_t size;
    };
    // The counter advances before the size is chosen, and each block of four counts has one size,
    // beginning with 14. Thus 2 becomes 3 and stays in the first block, 3 becomes 4 and gives 12,
    // 7 becomes 8 and gives 14 again. 19 becomes 20, in the sixth block, with 12; 20 goes round to
    // 0, with 14.
    for (const Case c : {Case{20, 14}, Case{2, 14}, Case{3, 12}, Case{7, 14}, Case{11, 12}, Case{19, 12}}) {
        ScreenGame s;
        StartBriefing(s);
        s.w.FrameCounter = c.counterBefore;
        DrawBriefing(s.g);
        // TextWidth measures with the size set on the frame, so the expected size replaces
        // whatever the briefing drew last.
        s.g.frame.fontSize = c.size;
        const int32_t width = TextWidth(s.g.frame, BriefingPrompt);
        const InkSpan ink = InkInRows(s, 280, 305);
        // Three pixels of tolerance allow for the empty margins of the outer letters and for the
        // shadow, which reaches one pixel further right.
        EXPECT_NEAR(ink.left, (640 - width) / 2, 3) << int(c.counterBefore);
        EXPECT_NEAR(ink.right, (640 + width) / 2, 3) << int(c.counterBefore);
    }
}

// The five lines of the level file, or in a deathmatch the rules and the standing at 12 points.
TEST(BriefingScreen, LevelLinesOrTheDeathmatchRulesAndStanding)
{
    struct Case {
        uint8_t deathmatch;
        int32_t y, size;
        std::string text;
    };
    const Case cases[] = {
        {0, 140, 14, "Finde den Schlüssel."},
        {0, 220, 14, "Und dann nichts wie weg!"},
        {1, 140, 14, "Dies ist der DEATHMATCHMODUS."},
        {1, 180, 14, "gibts, wenn man das Level beendet. Möge der Bessere gewinnen!"},
        {1, 220, 12, "DEATHMATCH-Stand: 2:2 Gleichstand."},
    };
    for (const Case& c : cases) {
        ScreenGame s;
        StartBriefing(s);
        s.w.Deathmatch = c.deathmatch;
        // Equal scores select the line for a tie. The level's own lines are filled in for every
        // case, so in a deathmatch they would spoil the ink if they were drawn as well.
        s.w.Players[0].score = 2;
        s.w.Players[1].score = 2;
        s.w.LevelInfo.briefing[0].Set("Finde den Schl\xFCssel.");
        s.w.LevelInfo.briefing[4].Set("Und dann nichts wie weg!");
        DrawBriefing(s.g);
        // Has to follow DrawBriefing, which widens the view from 320 to 640; before that, the line
        // would be centred in the narrow view.
        const InkSpan expected = InkOfCentredLine(s.w, c.y, c.size, c.text);
        const InkSpan ink = InkInRows(s, c.y + 3, c.y + 16);
        // Without this, two empty spans of -1 would count as equal and a missing line would pass.
        ASSERT_GE(expected.left, 0);
        EXPECT_EQ(ink.left, expected.left) << c.text;
        EXPECT_EQ(ink.right, expected.right) << c.text;
    }
}

TEST(EndingScreen, TextStartsAgainFromTheBottomAfterMinus980)
{
    ScreenGame s;
    s.w.GameState = StateEnding;
    // One step brings the text to -980. It is drawn there before the position returns to 470, so
    // the last line still shows at the top of this picture although TextScrollY already holds the
    // new value.
    s.w.TextScrollY = -978;
    s.w.FrameCounter = 9;
    EndingTick(s.g);
    EXPECT_EQ(s.w.TextScrollY, 470);
    EXPECT_EQ(s.platform.presents, 1);
    EXPECT_EQ(s.Shown(245, 165), PicturePixel(Picture::Picture1));
    EXPECT_EQ(s.Shown(394, 334), PicturePixel(Picture::Picture1));
    EXPECT_GE(InkInRows(s, 0, 10).left, 0); // the last line, "Schönen Tag noch!", at y = -10
    EndingTick(s.g);
    EXPECT_EQ(s.w.TextScrollY, 468);
    // The ending leaves the counter alone, unlike the title and the hiscores, which bring 20 back
    // to 0.
    EXPECT_EQ(s.w.FrameCounter, 9);
}

TEST(HiscoreScreen, TenEntriesInFourColumns)
{
    ScreenGame s;
    s.w.GameState = StateHiscores;
    s.w.FrameCounter = 20;
    s.w.Hiscores[0].name.Set("Siegfried Stahl");
    s.w.Hiscores[0].score = 65535;
    s.w.Hiscores[0].level = 15;
    s.w.Hiscores[3].name.Set("J\xF6rg");
    s.w.Hiscores[3].score = 1250;
    s.w.Hiscores[3].level = 4;
    // The eleventh entry must not appear; if it did, it would differ from the bare stone expected
    // below the tenth row.
    s.w.Hiscores[10].name.Set("Nicht zu sehen");
    s.w.Hiscores[10].score = 9;
    HiscoreTick(s.g);
    EXPECT_EQ(s.w.FrameCounter, 0);

    OffscreenFrame expected;
    test::CreateTextFrame(expected, 640, 480);
    // Six by four tiles of 128 pixels span 768 x 512 and so cover the whole frame. They are laid
    // before the text, which would otherwise vanish under them.
    for (int32_t r = 0; r <= 3; ++r)
        for (int32_t c = 0; c <= 5; ++c)
            DrawPicture(expected, s.g.sheets, 128 * c, 128 * r, Picture::StoneTexture);
    expected.brushClear = true;
    auto row = [&](int k, const char* name, const char* score, const char* level) {
        const int32_t y = 150 + 20 * k;
        DrawText(expected, 130, y, std::to_string(k + 1) + ".");
        DrawText(expected, 160, y, name);
        DrawText(expected, 320, y, score);
        DrawText(expected, 420, y, level);
    };
    row(0, "\"Siegfried Stahl\"", "65535", "Level: 15");
    // Unused entries are still listed, with empty quotation marks and zeros, so all ten rows are
    // filled.
    row(1, "\"\"", "0", "Level: 0");
    row(2, "\"\"", "0", "Level: 0");
    row(3, "\"Jörg\"", "1250", "Level: 4");
    for (int k = 4; k < 10; ++k)
        row(k, "\"\"", "0", "Level: 0");
    // Compared from row 140, just above the first entry at 150, because nothing but stone was
    // drawn higher up on the expected frame.
    for (int32_t y = 140; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x)
            ASSERT_EQ(s.Shown(x, y), expected.Row(y)[x]) << x << "," << y;
}

} // namespace
} // namespace ek
