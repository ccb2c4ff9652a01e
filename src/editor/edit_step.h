// One undoable change of a level document: the fields, object slots and texts it changes, each with
// its value before and after. Made by the edits (edits.h, area_clip.h), applied and reverted by the
// editor window's undo stack; a paint stroke merges its steps into one.
#pragma once
#include <cstdint>
#include <vector>

#include "editor/level_document.h"

namespace editor {

struct FieldChange {
    int32_t index;
    uint8_t before;
    uint8_t after;
};

struct SlotChange {
    int slot;
    ek::GameObject before;
    ek::GameObject after;
};

struct EditStep {
    std::vector<FieldChange> fields;
    std::vector<SlotChange> slotChanges;
    bool textsChanged = false;
    ek::LevelInfo textsBefore = {};
    ek::LevelInfo textsAfter = {};

    bool Empty() const { return fields.empty() && slotChanges.empty() && !textsChanged; }
};

void ApplyStep(LevelDocument& d, const EditStep& step);
void RevertStep(LevelDocument& d, const EditStep& step);
// `next` taken after `into`: each field and slot keeps its first value before and its last after.
void MergeStep(EditStep& into, const EditStep& next);

} // namespace editor
