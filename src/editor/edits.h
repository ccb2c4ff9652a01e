// The edits of a level document, each made as a step from the document as it stands (nothing is
// changed until the step is applied): painting fields, rectangles and fills, placing, changing and
// removing objects, the level's texts. Called by the editor window's tools and the tests.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/edit_step.h"
#include "world/field.h"

namespace editor {

// Corners in any order; both inclusive. Clipped to the map where it is used.
struct Area {
    int32_t row0 = 0, col0 = 0, row1 = 0, col1 = 0;
};
Area Normalised(const Area& a);
bool InArea(const Area& a, int32_t row, int32_t col);

EditStep PaintFields(const LevelDocument& d, const std::vector<ek::Field>& fields, uint8_t tile);
EditStep PaintArea(const LevelDocument& d, const Area& area, uint8_t tile);
// Every field joined to (row, col) through sides by the same tile becomes `tile`.
EditStep FillFrom(const LevelDocument& d, int32_t row, int32_t col, uint8_t tile);

// The first free slot from 2 up; none when all are taken.
std::optional<int> FreeSlot(const LevelDocument& d);
std::optional<int> FreeSlotAfter(const LevelDocument& d, int afterSlot);
// The object standing on a field: a start first, else the highest slot (the one drawn last).
std::optional<int> SlotAt(const LevelDocument& d, int32_t row, int32_t col);
EditStep SetSlot(const LevelDocument& d, int slot, const ek::GameObject& o);
// Places o in the first free slot; empty when there is none.
EditStep PlaceObject(const LevelDocument& d, const ek::GameObject& o);
// The record moved to another field, its pixel position with it.
ek::GameObject MovedTo(const ek::GameObject& o, int32_t row, int32_t col);
EditStep SetTexts(const LevelDocument& d, const ek::LevelInfo& info);

} // namespace editor
