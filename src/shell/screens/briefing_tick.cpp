#include "world/fixed_text.h"
#include "render/map_renderer.h"
#include "render/panels.h"
#include "render/screen_parts.h"
#include "sim/deathmatch.h"
#include "shell/platform.h"
#include "shell/screens/present.h"
#include "shell/screens/screen_texts.h"
#include "shell/screens/screen_ticks.h"
#include "sim/spells.h"
#include "world/field.h"
#include "world/light_map.h"

namespace ek {
namespace {

constexpr int32_t StoneSize = 128;

// The light follows FollowedSlot while the view sits on player 1: between the levels of a two-player
// game that shows the start around player 2.
void LightBriefing(WorldState& w)
{
    ResetLightMap(w);
    UpdateTileLights(w);
    if (IsSlot(w.FollowedSlot))
        AddLight(w, w.ObjectTable[w.FollowedSlot].row, w.ObjectTable[w.FollowedSlot].col, CarriedLight);
    UpdateDoors(w);
    UpdateProjectiles(w);
}

// A stone band at the top and a double one at the bottom leave a strip of the dungeon between them.
void DrawStoneBands(Game& g)
{
    const int32_t r = g.w.ViewHeight / StoneSize;
    DrawStoneRow(g.w, g.frame, g.sheets, 0);
    DrawStoneRow(g.w, g.frame, g.sheets, StoneSize * (r - 1));
    DrawStoneRow(g.w, g.frame, g.sheets, StoneSize * r);
}

// A record text as the screens draw it.
FixedText<LevelText::Capacity * 3> Utf8Of(const LevelText& text)
{
    FixedText<LevelText::Capacity * 3> line;
    line.AppendCp1252(text.View());
    return line;
}

void DrawBriefingText(Game& g)
{
    const WorldState& w = g.w;
    OffscreenFrame& f = g.frame;
    if (w.Deathmatch == 0) {
        for (int k = 0; k < BriefingLines; ++k)
            DrawCentredText(w, f, 140 + 20 * k, 14, Utf8Of(w.LevelInfo.briefing[k]).View());
        return;
    }
    DrawCentredText(w, f, 140, 14, DeathmatchRules[0]);
    DrawCentredText(w, f, 160, 14, DeathmatchRules[1]);
    DrawCentredText(w, f, 180, 14, DeathmatchRules[2]);
    DrawCentredText(w, f, 220, 12, DeathmatchStanding(w).View());
}

void DrawTips(Game& g)
{
    const WorldState& w = g.w;
    DrawCentredGreyText(w, g.frame, 310, 10, "Tips");
    if (const BriefingTip* tip = TipForLevel(w.LevelNumber)) {
        DrawCentredGreyText(w, g.frame, 330, 10, tip->first);
        DrawCentredGreyText(w, g.frame, 345, 10, tip->second);
    }
}

} // namespace

void DrawBriefing(Game& g)
{
    WorldState& w = g.w;
    OffscreenFrame& f = g.frame;
    w.ViewWidth = g.platform.PaintWidth();
    CentreView(w, 0);
    LightBriefing(w);
    RenderMap(w, f, g.sheets, g.checks.manyDetails);
    DrawStoneBands(g);
    AdvanceScreenCounter(w);
    const auto name = Utf8Of(w.LevelInfo.name);
    DrawHeadingFigures(w, f, g.sheets, 10, 24, name.View());
    DrawCentredText(w, f, 25, 24, name.View());
    DrawCentredText(w, f, 60, 12, FixedText<16>().Append("Ebene ").AppendNumber(w.LevelNumber).View());
    DrawBriefingText(g);
    // The prompt pulses between 14 and 12 points, four ticks each.
    DrawCentredText(w, f, 280, (w.FrameCounter / 4) % 2 == 1 ? 12 : 14, BriefingPrompt);
    DrawTips(g);
    DrawCentredText(w, f, w.ViewHeight - 30, 8, Utf8Of(w.LevelInfo.footer).View());
    PresentFrame(g);
}

} // namespace ek
