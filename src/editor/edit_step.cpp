/*
 * Plays recorded changes into the document by copying their after values, or takes them out by
 * copying the before values. Neither direction checks what the document holds, so steps must be
 * reverted in the reverse of the order they were applied in. MergeStep joins two consecutive steps
 * so that one revert undoes both.
 */
#include "editor/edit_step.h"

#include <unordered_map>

namespace editor {

void ApplyStep(LevelDocument& d, const EditStep& step)
{
    for (const FieldChange& c : step.fields)
        d.image.tiles[c.index] = c.after;
    for (const SlotChange& c : step.slotChanges)
        d.image.objects[c.slot] = c.after;
    if (step.textsChanged)
        d.image.info = step.textsAfter;
}

// Backwards, so that a step which changed one thing twice ends at its first value.
void RevertStep(LevelDocument& d, const EditStep& step)
{
    for (auto c = step.fields.rbegin(); c != step.fields.rend(); ++c)
        d.image.tiles[c->index] = c->before;
    for (auto c = step.slotChanges.rbegin(); c != step.slotChanges.rend(); ++c)
        d.image.objects[c->slot] = c->before;
    if (step.textsChanged)
        d.image.info = step.textsBefore;
}

void MergeStep(EditStep& into, const EditStep& next)
{
    // Maps a field index to its position in into.fields, sparing a scan for each field of a long
    // stroke.
    std::unordered_map<int32_t, size_t> fieldAt;
    for (size_t i = 0; i < into.fields.size(); ++i)
        fieldAt[into.fields[i].index] = i;
    for (const FieldChange& c : next.fields) {
        if (const auto it = fieldAt.find(c.index); it != fieldAt.end()) {
            // Field 7 going 1 to 2 and then 2 to 1 stays listed as 1 to 1, so a merged step
            // without effect is still not Empty.
            into.fields[it->second].after = c.after;
        } else {
            fieldAt[c.index] = into.fields.size();
            into.fields.push_back(c);
        }
    }
    for (const SlotChange& c : next.slotChanges) {
        bool merged = false;
        for (SlotChange& old : into.slotChanges)
            if (old.slot == c.slot) {
                old.after = c.after;
                merged = true;
            }
        if (!merged)
            into.slotChanges.push_back(c);
    }
    if (next.textsChanged) {
        if (!into.textsChanged)
            into.textsBefore = next.textsBefore;
        into.textsChanged = true;
        into.textsAfter = next.textsAfter;
    }
}

} // namespace editor
