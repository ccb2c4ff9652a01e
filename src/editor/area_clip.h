// Copying, cutting and pasting a rectangle of the map with the objects on it. Called by the editor
// window's select tool and the tests.
#pragma once
#include <vector>

#include "editor/edits.h"

namespace editor {

// Tiles row by row; the objects' rows and columns counted from the area's top-left field. The starts
// are never copied: a level has one of each.
struct AreaClip {
    int32_t rows = 0;
    int32_t cols = 0;
    std::vector<uint8_t> tiles;
    std::vector<ek::GameObject> objects;
};

AreaClip CopyArea(const LevelDocument& d, const Area& area);
// The area becomes nothing (tile 255) and its objects leave their slots.
EditStep CutArea(const LevelDocument& d, const Area& area);
// The clip with its top-left on (row, col); what falls off the map is left out, and objects beyond the
// free slots are dropped.
EditStep PasteClip(const LevelDocument& d, const AreaClip& clip, int32_t row, int32_t col);

} // namespace editor
