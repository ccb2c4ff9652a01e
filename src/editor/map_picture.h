// The world the editor's canvas draws with the game's own renderer: the document's tiles and objects
// as the level loader seats them (player 1 as "Krieger", player 2 as "Kriegerin"), lit as the first
// frame of play lights them, or every field fully lit. Called by the canvas and the tests.
#pragma once
#include <cstdint>

#include "editor/level_document.h"
#include "world/world_state.h"

namespace editor {

// The flicker of torches and lava is drawn from this seed, so the picture stays still while one edits.
inline constexpr uint64_t PictureSeed = 1;

// Keeps the world's view (ViewX, ViewY, ViewWidth, ViewHeight).
void FillPictureWorld(ek::WorldState& w, const LevelDocument& d, bool fullyLit);
// The view's top-left pixel that puts the field's centre in the middle of a view of that size.
void CentreViewOnField(ek::WorldState& w, int32_t row, int32_t col);
// The field under a pixel of the view, by the fields' diamonds on the floor; may lie off the map.
void FieldAtPixel(const ek::WorldState& w, int32_t x, int32_t y, int32_t& row, int32_t& col);
// The pixel in the view of a field's centre on the floor.
void FieldCentrePixel(const ek::WorldState& w, int32_t row, int32_t col, int32_t& x, int32_t& y);

} // namespace editor
