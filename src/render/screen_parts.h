// The pieces the non-play screens are built from: columns of centred text lines hanging from a scroll
// position, stone texture laid as tiles, the two flying demons beside a heading, the screens' counter.
// Called by the title, credits, briefing, ending and hiscore ticks.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "render/frame.h"
#include "render/sheets.h"
#include "world/world_state.h"

namespace ek {

// One line of a scrolling text: its distance below the column's top, its point size and its text.
struct ScreenLine {
    int16_t offset;
    int16_t size;
    const char* utf8;
};

// Each line centred at y = top + offset; lines outside the view are skipped by DrawCentredText.
void DrawScreenLines(const WorldState& w, OffscreenFrame& f, int32_t top, std::span<const ScreenLine> lines);
// Stone texture tiles at (128 c, y) for every column c from 0 to ViewWidth div 128 inclusive.
void DrawStoneRow(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, int32_t y);
// The demon's flight on both sides of a heading of the given size and text, one cell per counter step.
void DrawHeadingFigures(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, int32_t y, int32_t size,
                        std::string_view utf8);
// The screens' FrameCounter: one step per tick, 0 again after 20.
void AdvanceScreenCounter(WorldState& w);

} // namespace ek
