#include "audio/sounds.h"
#include "render/panels.h"
#include "render/screen_parts.h"
#include "shell/game_music.h"
#include "shell/screens/present.h"
#include "shell/screens/screen_texts.h"
#include "shell/screens/screen_ticks.h"

namespace ek {
namespace {

constexpr int32_t StoneSize = 128;
constexpr int32_t TitleRest = 2;  // where the rising title comes to rest
constexpr int32_t StoryMoves = 3; // the story scrolls once the title is this close to the top
constexpr int32_t StoryEnd = -300;

void RaiseTitle(WorldState& w)
{
    if (w.TextScrollY > TitleRest)
        w.TextScrollY -= 2;
    if (w.TextScrollY <= StoryMoves) {
        w.StoryScrollY -= 1;
        if (w.StoryScrollY > w.ViewHeight)
            w.StoryScrollY = w.ViewHeight;
    }
}

// The prisoner's picture gives way to the free one once the story has climbed past the middle.
void DrawTitlePicture(Game& g)
{
    const WorldState& w = g.w;
    const Picture p = w.ViewHeight / 2 < w.StoryScrollY ? Picture::Picture1 : Picture::Picture2;
    DrawPicture(g.frame, g.sheets, w.ViewWidth / 2 - 75, (w.ViewHeight - StoneSize) / 2 + 43, p);
}

// Stone from above the view down to TextScrollY + 128; story lines that climb into it vanish behind it.
void DrawStoneHeader(Game& g)
{
    const int32_t top = g.w.TextScrollY;
    for (int32_t i = -(top / StoneSize) - 1; i <= 0; ++i)
        DrawStoneRow(g.w, g.frame, g.sheets, StoneSize * i + top);
}

void DrawTitleBlock(Game& g)
{
    const WorldState& w = g.w;
    const int32_t top = w.TextScrollY;
    DrawCentredText(w, g.frame, top - 300, 24, AuthorName);
    DrawCentredText(w, g.frame, top - 260, 12, PresentsLine);
    DrawCentredText(w, g.frame, top + 60, 12, GameSubtitle);
    DrawCentredText(w, g.frame, top, 48, GameTitle);
    DrawHeadingFigures(w, g.frame, g.sheets, top + 10, 48, GameTitle);
}

void HandOverToCredits(WorldState& w)
{
    w.TextScrollY = w.ViewHeight - 100;
    w.StoryScrollY = 0;
    w.GameState = StateCredits;
    w.FrameCounter = 0;
}

} // namespace

void TitleTick(Game& g)
{
    WorldState& w = g.w;
    KeepMusicAlive(g, IntroMusic);
    RaiseTitle(w);
    AdvanceScreenCounter(w);
    DrawTitlePicture(g);
    if (w.TextScrollY <= StoryMoves)
        DrawScreenLines(w, g.frame, w.StoryScrollY, TitleStoryLines());
    DrawStoneHeader(g);
    DrawTitleBlock(g);
    if (w.StoryScrollY == StoryEnd)
        HandOverToCredits(w);
    PresentFrame(g);
}

} // namespace ek
