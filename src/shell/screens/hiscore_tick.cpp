/*
 * Draws one frame of the hiscore screen: stone background first, then heading and subtitle, then
 * the table, and last the finished frame is presented. The order matters because later parts are
 * painted over earlier ones. The entries are only read here.
 */
#include <algorithm>

#include "world/fixed_text.h"
#include "render/panels.h"
#include "render/screen_parts.h"
#include "shell/screens/present.h"
#include "shell/screens/screen_texts.h"
#include "shell/screens/screen_ticks.h"

namespace ek {
namespace {

constexpr int32_t StoneSize = 128;
constexpr size_t NameCharsShown = 15; // the opening quote and the name hold at most 16 characters

void DrawStoneBackground(Game& g)
{
    // The row at the quotient covers the rest of the height: 600 pixels need rows 0 to 4, the last
    // one running past the edge.
    for (int32_t r = 0; r <= g.w.ViewHeight / StoneSize; ++r)
        DrawStoneRow(g.w, g.frame, g.sheets, StoneSize * r);
}

void DrawHiscoreRow(Game& g, int k, int32_t q)
{
    OffscreenFrame& f = g.frame;
    const HiscoreEntry& e = g.w.Hiscores[k];
    const int32_t y = 150 + 20 * k;
    DrawText(f, q - 30, y, FixedText<8>().AppendNumber(k + 1).Append(".").View());
    const std::string_view name = e.name.View();
    // Each of the 15 characters can take three bytes in UTF-8, plus the two quotes. The name is
    // cut while still one byte per character, so no character is split.
    FixedText<NameCharsShown * 3 + 2> quoted;
    quoted.Append("\"").AppendCp1252(name.substr(0, std::min<size_t>(name.size(), NameCharsShown))).Append("\"");
    DrawText(f, q, y, quoted.View());
    DrawText(f, 2 * q, y, FixedText<8>().AppendNumber(e.score).View());
    DrawText(f, 3 * q - 60, y, FixedText<16>().Append("Level: ").AppendNumber(e.level).View());
}

void DrawHiscoreTable(Game& g)
{
    OffscreenFrame& f = g.frame;
    f.brushClear = true;
    f.penClear = true;
    f.fontSize = 12;
    f.fontColour = White;
    // The columns hang on a quarter of the width: at 800, q is 200 and they start at 170, 200, 400
    // and 540.
    const int32_t q = g.w.ViewWidth / 4;
    // Entry 10 only catches the result pushed out of the ten; it is never shown.
    for (int k = 0; k < HiscoresShown; ++k)
        DrawHiscoreRow(g, k, q);
}

} // namespace

void HiscoreTick(Game& g)
{
    WorldState& w = g.w;
    DrawStoneBackground(g);
    AdvanceScreenCounter(w);
    DrawHeadingFigures(w, g.frame, g.sheets, 25, 48, HiscoreHeading);
    DrawCentredText(w, g.frame, 25, 48, HiscoreHeading);
    DrawCentredText(w, g.frame, 90, 12, HiscoreSubtitle);
    DrawHiscoreTable(g);
    PresentFrame(g);
}

} // namespace ek
