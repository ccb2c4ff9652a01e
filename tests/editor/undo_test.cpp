// Undo and redo: a long random run of edits (strokes, rectangles, fills, pastes, cuts, objects, texts),
// undone step by step, gives the opened level back byte for byte; redone, the level as it was.
#include <gtest/gtest.h>

#include <random>

#include "editor/area_clip.h"
#include "editor/edits.h"
#include "editor/palette.h"
#include "editor_files.h"

namespace editor {
namespace {

// Compares a level after undo and redo with snapshots taken earlier, each holding the saved source
// and the encoded image, so a leftover in either one shows. RandomEdits makes each step from the
// document's present state and hands it over unapplied; the test applies it before asking for the
// next. The finished steps stay in order, are reverted from the last to the first and then applied
// again from the first.
struct Snapshot {
    std::string source;
    std::vector<uint8_t> image;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const LevelDocument& d) { return {WriteLevelSource(d), ek::EncodeLevelFile(d.image)}; }

struct RandomEdits {
    // The fixed seed repeats the same run each time, so a failure can be reproduced.
    std::mt19937 random{20261218};
    // Gives 0 to n - 1; n must be above zero. Below(3) - 1 is thus -1, 0 or 1.
    int32_t Below(int32_t n) { return int32_t(random() % uint32_t(n)); }
    uint8_t Tile() { return TilePalette[size_t(Below(int32_t(std::size(TilePalette))))].tile; }
    ek::Field Field() { return {Below(ek::MapSize), Below(ek::MapSize)}; }
    Area SomeArea()
    {
        const ek::Field a = Field();
        // The second corner lies -3 to +8 from the first, so it can come before it or fall off the
        // map.
        return {a.row, a.col, a.row + Below(12) - 3, a.col + Below(12) - 3};
    }

    // One step of the kinds the tools make; a stroke is several merged into one.
    EditStep Next(LevelDocument& d)
    {
        switch (Below(8)) {
        case 0: {
            const uint8_t tile = Tile();
            EditStep stroke;
            ek::Field f = Field();
            for (int i = 0; i < 6; ++i) {
                const EditStep dab = PaintFields(d, {f}, tile);
                // Each dab is applied at once, so the next one sees the tiles already painted when
                // the stroke crosses itself.
                ApplyStep(d, dab);
                MergeStep(stroke, dab);
                f = {f.row + Below(3) - 1, f.col + Below(3) - 1};
            }
            // Takes the dabs back, because the caller applies the merged stroke itself.
            RevertStep(d, stroke);
            return stroke;
        }
        case 1: return PaintArea(d, SomeArea(), Tile());
        case 2: {
            const ek::Field f = Field();
            return FillFrom(d, f.row, f.col, Tile());
        }
        case 3: {
            const AreaClip clip = CopyArea(d, SomeArea());
            const ek::Field f = Field();
            return PasteClip(d, clip, f.row, f.col);
        }
        case 4: return CutArea(d, SomeArea());
        case 5: {
            const ObjectEntry& e = ObjectPalette[size_t(Below(int32_t(std::size(ObjectPalette))))];
            const ek::Field f = Field();
            const ek::GameObject o = MakePaletteObject(e, f.row, f.col, Below(8), 1 + Below(200), Below(20));
            const int slot = SlotOfKind(e.kind);
            // A kind with a slot of its own replaces what is there; for the others the slot is
            // negative and PlaceObject finds the place.
            return slot >= 0 ? SetSlot(d, slot, o) : PlaceObject(d, o);
        }
        case 6: {
            const int slot = Below(ek::ObjectSlots);
            ek::GameObject o = d.image.objects[slot];
            if (Below(3) == 0)
                o = ek::GameObject{};
            else
                o.health = 1 + Below(300);
            return SetSlot(d, slot, o);
        }
        default: {
            ek::LevelInfo info = d.image.info;
            // Round brackets are needed here: they mean a count and a letter, giving 0 to 29
            // copies, where braces would make a list of characters.
            const std::string text(size_t(Below(30)), char('a' + Below(26)));
            info.briefing[Below(ek::BriefingLines)].Set(text);
            return SetTexts(d, info);
        }
        }
    }
};

TEST(Undo, RandomEditsUndoToTheStartAndRedoToTheEnd)
{
    const auto path = std::filesystem::path(EK_SOURCE_DIR) / "levels" / "level07.lvl";
    LevelDocument d = OpenLevelSource(test::ReadText(path), path.string());
    const Snapshot start = Take(d);
    RandomEdits edits;
    std::vector<EditStep> done;
    for (int i = 0; i < 300; ++i) {
        EditStep step = edits.Next(d);
        ApplyStep(d, step);
        done.push_back(std::move(step));
    }
    const Snapshot end = Take(d);
    // If the run had changed nothing, the undo check below would pass without meaning.
    ASSERT_NE(end, start);
    // Backwards, since a later step may have overwritten what an earlier one wrote.
    for (auto step = done.rbegin(); step != done.rend(); ++step)
        RevertStep(d, *step);
    EXPECT_TRUE(Take(d) == start);
    for (const EditStep& step : done)
        ApplyStep(d, step);
    EXPECT_TRUE(Take(d) == end);
}

// A stroke that crosses a field twice undoes to the field's first tile.
TEST(Undo, MergedStrokeKeepsTheFirstTile)
{
    LevelDocument d = NewLevelDocument();
    const uint8_t first = d.image.tiles[ek::FieldIndex(50, 50)];
    EditStep stroke;
    for (const uint8_t tile : {ek::TileWater, ek::TileLava, ek::TileWater}) {
        const EditStep dab = PaintFields(d, {{50, 50}, {50, 51}}, tile);
        ApplyStep(d, dab);
        MergeStep(stroke, dab);
    }
    // Three dabs over two fields touch six fields in all, but the merged stroke keeps one entry
    // for each field.
    EXPECT_EQ(stroke.fields.size(), 2u);
    RevertStep(d, stroke);
    EXPECT_EQ(d.image.tiles[ek::FieldIndex(50, 50)], first);
}

} // namespace
} // namespace editor
