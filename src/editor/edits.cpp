/*
 * Compares the document with the wanted state and returns the differences as an EditStep, so an
 * empty step means there is nothing to do. The before values and the choice of a free slot come
 * from the document as passed in. A step therefore has to be applied before a following edit is
 * computed: two PlaceObject calls in a row would otherwise pick the same slot.
 */
#include "editor/edits.h"

#include <algorithm>
#include <cstring>

#include "object_kinds.h"

namespace editor {

Area Normalised(const Area& a)
{
    return {std::min(a.row0, a.row1), std::min(a.col0, a.col1), std::max(a.row0, a.row1), std::max(a.col0, a.col1)};
}

bool InArea(const Area& a, int32_t row, int32_t col)
{
    const Area n = Normalised(a);
    return row >= n.row0 && row <= n.row1 && col >= n.col0 && col <= n.col1;
}

EditStep PaintFields(const LevelDocument& d, const std::vector<ek::Field>& fields, uint8_t tile)
{
    EditStep step;
    for (const ek::Field& f : fields) {
        if (!ek::InMap(f.row, f.col))
            continue;
        const int32_t k = ek::FieldIndex(f.row, f.col);
        // A stroke may name a field twice. The document still shows the old tile the second time,
        // so without this search the step would list the change twice.
        const bool seen =
            std::any_of(step.fields.begin(), step.fields.end(), [k](const FieldChange& c) { return c.index == k; });
        if (!seen && d.image.tiles[k] != tile)
            step.fields.push_back({k, d.image.tiles[k], tile});
    }
    return step;
}

EditStep PaintArea(const LevelDocument& d, const Area& area, uint8_t tile)
{
    const Area a = Normalised(area);
    EditStep step;
    for (int32_t row = std::max(a.row0, 0); row <= std::min(a.row1, ek::MapSize - 1); ++row)
        for (int32_t col = std::max(a.col0, 0); col <= std::min(a.col1, ek::MapSize - 1); ++col) {
            const int32_t k = ek::FieldIndex(row, col);
            if (d.image.tiles[k] != tile)
                step.fields.push_back({k, d.image.tiles[k], tile});
        }
    return step;
}

EditStep FillFrom(const LevelDocument& d, int32_t row, int32_t col, uint8_t tile)
{
    EditStep step;
    // Stopping when the field already has the new tile keeps old and tile different for the rest
    // of the fill.
    if (!ek::InMap(row, col) || d.image.tiles[ek::FieldIndex(row, col)] == tile)
        return step;
    const uint8_t old = d.image.tiles[ek::FieldIndex(row, col)];
    std::vector<bool> seen(ek::MapFields, false);
    std::vector<ek::Field> open{{row, col}};
    seen[size_t(ek::FieldIndex(row, col))] = true;
    constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        const ek::Field f = open.back();
        open.pop_back();
        step.fields.push_back({ek::FieldIndex(f.row, f.col), old, tile});
        for (const auto& s : Steps) {
            const int32_t r = f.row + s[0], c = f.col + s[1];
            if (!ek::InMap(r, c) || seen[size_t(ek::FieldIndex(r, c))] || d.image.tiles[ek::FieldIndex(r, c)] != old)
                continue;
            // Marked when pushed, not when popped, so a field reached from two neighbours enters
            // the open list, and thus the step, only once.
            seen[size_t(ek::FieldIndex(r, c))] = true;
            open.push_back({r, c});
        }
    }
    return step;
}

std::optional<int> FreeSlotAfter(const LevelDocument& d, int afterSlot)
{
    // The lower bound keeps the start slots out of the search even for a negative afterSlot. A
    // slot is free when SameRecord matches it with a default GameObject; active being 0 is not
    // enough.
    for (int slot = std::max(afterSlot + 1, int(ek::FirstFreeSlot)); slot < ek::ObjectSlots; ++slot)
        if (levelc::SameRecord(d.image.objects[slot], ek::GameObject{}))
            return slot;
    return std::nullopt;
}

std::optional<int> FreeSlot(const LevelDocument& d) { return FreeSlotAfter(d, ek::FirstFreeSlot - 1); }

std::optional<int> SlotAt(const LevelDocument& d, int32_t row, int32_t col)
{
    for (int p = 0; p < 2; ++p)
        if (HasStart(d, p) && d.image.objects[p].row == row && d.image.objects[p].col == col)
            return p;
    // Walks down from the top so that the first match is the highest slot.
    for (int slot = ek::ObjectSlots - 1; slot >= ek::FirstFreeSlot; --slot) {
        const ek::GameObject& o = d.image.objects[slot];
        if (o.active != 0 && o.row == row && o.col == col)
            return slot;
    }
    return std::nullopt;
}

EditStep SetSlot(const LevelDocument& d, int slot, const ek::GameObject& o)
{
    EditStep step;
    // A slot number out of range or an unchanged record gives an empty step. Passing a default
    // GameObject clears the slot.
    if (slot >= 0 && slot < ek::ObjectSlots && !levelc::SameRecord(d.image.objects[slot], o))
        step.slotChanges.push_back({slot, d.image.objects[slot], o});
    return step;
}

EditStep PlaceObject(const LevelDocument& d, const ek::GameObject& o)
{
    const std::optional<int> slot = FreeSlot(d);
    return slot ? SetSlot(d, *slot, o) : EditStep{};
}

ek::GameObject MovedTo(const ek::GameObject& o, int32_t row, int32_t col)
{
    ek::GameObject m = o;
    // The position is not checked against the map here. CopyArea relies on the record taking any
    // row and column, as it stores offsets from its corner.
    const ek::Point p = ek::FieldToWorld(row, col);
    m.row = row;
    m.col = col;
    m.x = p.x;
    m.y = p.y;
    // The destination moves along, so the record keeps no target from its old field.
    m.destX = p.x;
    m.destY = p.y;
    return m;
}

EditStep SetTexts(const LevelDocument& d, const ek::LevelInfo& info)
{
    EditStep step;
    // Compares the whole record byte by byte, so a difference in any byte makes a step, even one
    // that does not show in the texts.
    if (std::memcmp(&d.image.info, &info, sizeof info) == 0)
        return step;
    step.textsChanged = true;
    step.textsBefore = d.image.info;
    step.textsAfter = info;
    return step;
}

} // namespace editor
