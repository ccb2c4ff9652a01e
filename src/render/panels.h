// Everything written over the picture: the players' status panels, the message lines and the centred
// texts from which the screens build their titles, stories and credits.
#pragma once
#include <cstdint>
#include <string_view>

#include "render/frame.h"
#include "render/sheets.h"
#include "world/world_state.h"

namespace ek {

void DrawStatusPanel(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, int player);
void DrawMessages(const WorldState& w, OffscreenFrame& f);
// Centred in ViewWidth; drawn only while -50 < y < ViewHeight. Texts in UTF-8.
void DrawCentredText(const WorldState& w, OffscreenFrame& f, int32_t y, int32_t size, std::string_view utf8);
void DrawCentredGreyText(const WorldState& w, OffscreenFrame& f, int32_t y, int32_t size, std::string_view utf8);

} // namespace ek
