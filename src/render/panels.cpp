#include "render/panels.h"

#include <algorithm>

#include "world/fixed_text.h"

namespace ek {
namespace {

constexpr uint32_t DarkRed = 0x000080;
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t DarkBlue = 0x800000;
constexpr uint32_t Blue = 0xFF0000;
constexpr int32_t BarBottom = 110;
constexpr int32_t FirstSpellIcon = 193;
constexpr int32_t KeyIcon = 198;
// "Score (" and the name together; longer names are cut so the line stays inside a half view.
constexpr size_t ScoreHeadChars = 22;

// A filled rectangle the way the canvas does it: the brush takes the colour and keeps it afterwards.
void FillWithBrush(OffscreenFrame& f, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour)
{
    f.brushColour = colour;
    FillRect(f, left, top, right, bottom, colour);
}

void DrawBars(const WorldState& w, OffscreenFrame& f, const GameObject& o, const PlayerState& p)
{
    // Below 20 the frame blinks, one tick red, one dark red, to warn of death.
    const bool blink = o.health > 0 && o.health < 20 && (w.FrameCounter & 1) != 0;
    FillWithBrush(f, 10, 9, 20, 112, blink ? Red : DarkRed);
    const int32_t h = std::max<int32_t>(0, o.health);
    FillWithBrush(f, 12, BarBottom - h, 18, BarBottom, Red);
    FillWithBrush(f, 25, 9, 35, 112, DarkBlue);
    FillWithBrush(f, 27, BarBottom - p.mana, 33, BarBottom, Blue);
}

void DrawScoreLine(const WorldState& w, OffscreenFrame& f, const PlayerState& p)
{
    constexpr std::string_view head = "Score (";
    const std::string_view name = p.name.View();
    FixedText<64> line;
    line.Append(head).AppendCp1252(name.substr(0, std::min(name.size(), ScoreHeadChars - head.size())));
    line.Append("):").AppendNumber(p.score);
    f.brushClear = true;
    f.fontSize = 12;
    f.fontColour = White;
    DrawText(f, 10, w.ViewHeight - 20, line.View());
}

// One pass over the six lines at an offset, in one colour.
void DrawMessagePass(const WorldState& w, OffscreenFrame& f, int32_t dx, int32_t dy, uint32_t colour)
{
    f.fontColour = colour;
    for (int k = 0; k < MessageLines; ++k) {
        FixedText<MessageText::Capacity * 3> line;
        DrawText(f, 40 + dx, 16 * k + dy, line.AppendCp1252(w.MessageLine[k].View()).View());
    }
}

void DrawCentredTwice(const WorldState& w, OffscreenFrame& f, int32_t y, int32_t size, std::string_view utf8,
                      uint32_t face)
{
    if (y <= -50 || y >= w.ViewHeight)
        return;
    f.brushClear = true;
    f.penClear = true;
    f.fontSize = size;
    const int32_t x = (w.ViewWidth - TextWidth(f, utf8)) / 2;
    f.fontColour = Black;
    DrawText(f, x + 1, y + 1, utf8);
    f.fontColour = face;
    DrawText(f, x, y, utf8);
}

} // namespace

void DrawStatusPanel(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, int player)
{
    if (!IsPlayer(player))
        return;
    const GameObject& o = w.ObjectTable[player];
    const PlayerState& p = w.Players[player];
    f.brushClear = false;
    f.penClear = true;
    DrawBars(w, f, o, p);
    DrawIcon(f, s, 5, 120, FirstSpellIcon + p.spell);
    if (p.hasKey == 1)
        DrawIcon(f, s, 5, 160, KeyIcon);
    DrawScoreLine(w, f, p);
}

void DrawMessages(const WorldState& w, OffscreenFrame& f)
{
    f.brushClear = true;
    f.fontSize = 12;
    // The shadow of every line first, so no face is darkened by the shadow of the line above it.
    DrawMessagePass(w, f, 1, 1, Black);
    DrawMessagePass(w, f, 0, 0, White);
}

void DrawCentredText(const WorldState& w, OffscreenFrame& f, int32_t y, int32_t size, std::string_view utf8)
{
    DrawCentredTwice(w, f, y, size, utf8, White);
}

void DrawCentredGreyText(const WorldState& w, OffscreenFrame& f, int32_t y, int32_t size, std::string_view utf8)
{
    DrawCentredTwice(w, f, y, size, utf8, Grey);
}

} // namespace ek
