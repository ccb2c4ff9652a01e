/*
 * Carries rectangles of the map between a document and a clip whose objects have coordinates
 * relative to the top-left corner. CopyArea subtracts that corner and PasteClip adds the target
 * field. Cutting and pasting only return steps, and a cut yields no clip, so the copy has to be
 * taken before the cut is applied.
 */
#include "editor/area_clip.h"

#include <algorithm>

#include "world/tiles.h"

namespace editor {
namespace {

Area Clipped(const Area& area)
{
    const Area a = Normalised(area);
    return {std::max(a.row0, 0), std::max(a.col0, 0), std::min(a.row1, ek::MapSize - 1),
            std::min(a.col1, ek::MapSize - 1)};
}

} // namespace

AreaClip CopyArea(const LevelDocument& d, const Area& area)
{
    const Area a = Clipped(area);
    AreaClip clip;
    // An area wholly off the map clips to crossed corners: rows -5 to -2 become 0 to -2, which
    // gives an empty clip.
    if (a.row1 < a.row0 || a.col1 < a.col0)
        return clip;
    clip.rows = a.row1 - a.row0 + 1;
    clip.cols = a.col1 - a.col0 + 1;
    for (int32_t row = a.row0; row <= a.row1; ++row)
        for (int32_t col = a.col0; col <= a.col1; ++col)
            clip.tiles.push_back(d.image.tiles[ek::FieldIndex(row, col)]);
    for (int slot = ek::FirstFreeSlot; slot < ek::ObjectSlots; ++slot) {
        const ek::GameObject& o = d.image.objects[slot];
        if (o.active != 0 && InArea(a, o.row, o.col))
            clip.objects.push_back(MovedTo(o, o.row - a.row0, o.col - a.col0));
    }
    return clip;
}

EditStep CutArea(const LevelDocument& d, const Area& area)
{
    EditStep step = PaintArea(d, Clipped(area), ek::TileNoField);
    for (int slot = ek::FirstFreeSlot; slot < ek::ObjectSlots; ++slot) {
        const ek::GameObject& o = d.image.objects[slot];
        if (o.active != 0 && InArea(area, o.row, o.col))
            step.slotChanges.push_back({slot, o, ek::GameObject{}});
    }
    return step;
}

EditStep PasteClip(const LevelDocument& d, const AreaClip& clip, int32_t row, int32_t col)
{
    EditStep step;
    for (int32_t r = 0; r < clip.rows; ++r)
        for (int32_t c = 0; c < clip.cols; ++c) {
            if (!ek::InMap(row + r, col + c))
                continue;
            const int32_t k = ek::FieldIndex(row + r, col + c);
            // In a clip 3 columns wide, row 1 and column 2 read tiles[5].
            const uint8_t tile = clip.tiles[size_t(r) * size_t(clip.cols) + size_t(c)];
            if (d.image.tiles[k] != tile)
                step.fields.push_back({k, d.image.tiles[k], tile});
        }
    int slot = ek::FirstFreeSlot - 1;
    for (const ek::GameObject& o : clip.objects) {
        if (!ek::InMap(row + o.row, col + o.col))
            continue;
        // The document does not change while the step is built, so each search starts behind the
        // slot just taken; otherwise every object would land in the same one.
        const std::optional<int> free = FreeSlotAfter(d, slot);
        if (!free)
            break;
        slot = *free;
        step.slotChanges.push_back({slot, d.image.objects[slot], MovedTo(o, row + o.row, col + o.col)});
    }
    return step;
}

} // namespace editor
