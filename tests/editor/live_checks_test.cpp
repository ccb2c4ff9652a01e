// The editor's check list against emberkeep-levelc --check itself: on every shipped level both find
// nothing; on planted faults the compiler's lines are the editor's, and every fault names its field.
#include <gtest/gtest.h>

#include <cstdio>

#include "editor/edits.h"
#include "editor/live_checks.h"
#include "editor_files.h"
#include "object_kinds.h"

namespace editor {
namespace {

// What emberkeep-levelc --check prints for the file, one line per element.
std::vector<std::string> LevelcCheck(const std::filesystem::path& path)
{
    // popen reads only standard output, so 2>&1 brings in what the compiler writes to its error
    // stream as well.
    const std::string command = std::string(EK_LEVELC) + " --check '" + path.string() + "' 2>&1";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) {
        std::string line = buffer;
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        // A level without faults is told so in one line; the editor's list is then empty.
        if (line.find(": in Ordnung") == std::string::npos)
            lines.push_back(line);
    }
    if (pipe)
        pclose(pipe);
    return lines;
}

// The editor's list as the compiler words it: a checker's fault after the file's name.
std::vector<std::string> EditorLines(const LevelDocument& d, const std::string& fileName)
{
    // A text that already begins with the file's name and a colon stays as it is; another gets the
    // name in front. With a.lvl, "a.lvl:2: x" is kept and "x" becomes "a.lvl: x".
    std::vector<std::string> lines;
    for (const levelc::LevelProblem& p : CheckDocument(d, fileName))
        lines.push_back(p.text.rfind(fileName + ":", 0) == 0 ? p.text : fileName + ": " + p.text);
    return lines;
}

TEST(LiveChecks, ShippedLevelsPassAsInTheCompiler)
{
    // The full path serves as the file name on the editor's side, the same path the compiler is
    // given.
    for (const auto& path : test::ShippedSources()) {
        SCOPED_TRACE(path.filename().string());
        const LevelDocument d = OpenLevelSource(test::ReadText(path), path.string());
        EXPECT_TRUE(CheckDocument(d, path.string()).empty());
        EXPECT_TRUE(LevelcCheck(path).empty());
    }
}

// Each case starts from a freshly opened level01, plants one fault as an edit step and writes the
// result to a temporary file. The editor checks the document in memory, the compiler checks that
// file, and the two lists must agree.
TEST(LiveChecks, PlantedFaultsAsInTheCompiler)
{
    const auto shipped = std::filesystem::path(EK_SOURCE_DIR) / "levels" / "level01.lvl";
    const auto planted = std::filesystem::temp_directory_path() / "ek-editor-planted.lvl";
    // The lambdas capture nothing and so convert to plain function pointers. They get the document
    // as const and only return a step; the loop below applies it.
    const struct {
        const char* label;
        EditStep (*plant)(const LevelDocument&);
        bool hasField;
    } cases[] = {
        {"start in the rock", [](const LevelDocument& d) { return SetSlot(d, 1, MovedTo(d.image.objects[1], 0, 0)); },
         true},
        {"orc in a wall",
         [](const LevelDocument& d) { return PlaceObject(d, levelc::MakeCreature(ek::TypeOrc, 1, 1, 0, 80, 6)); },
         true},
        {"key walled in",
         [](const LevelDocument& d) {
             // Water covers the 3 by 3 square around the key, then the middle goes back to floor.
             // The key thus stands on a free field inside a ring of eight blocked ones. The order
             // matters: painted first, the floor would be covered by the water.
             const ek::GameObject& key = d.image.objects[2];
             EditStep step = PaintArea(d, {key.row - 1, key.col - 1, key.row + 1, key.col + 1}, ek::TileWater);
             MergeStep(step, PaintFields(d, {{key.row, key.col}}, ek::TileFloor0));
             return step;
         },
         true},
        {"stairs walled off",
         [](const LevelDocument& d) {
             // The tile index k is row * MapSize + column, so adding 1 to the row walls the field
             // just below each stairs tile. The stairs themselves stay on the map.
             EditStep step;
             for (int32_t k = 0; k < ek::MapFields; ++k)
                 if (d.image.tiles[k] == ek::TileStairs)
                     MergeStep(step, PaintFields(d, {{k / ek::MapSize + 1, k % ek::MapSize}}, ek::TileWallA));
             return step;
         },
         true},
        {"no stairs",
         [](const LevelDocument& d) {
             // Here the stairs tiles themselves turn into wall. No stairs field is left to point
             // at, so this fault names none.
             EditStep step;
             for (int32_t k = 0; k < ek::MapFields; ++k)
                 if (d.image.tiles[k] == ek::TileStairs)
                     MergeStep(step, PaintFields(d, {{k / ek::MapSize, k % ek::MapSize}}, ek::TileWallA));
             return step;
         },
         false},
        {"no start for player 1", [](const LevelDocument& d) { return SetSlot(d, 0, ek::GameObject{}); }, false},
        {"no key", [](const LevelDocument& d) { return SetSlot(d, 2, ek::GameObject{}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LevelDocument d = OpenLevelSource(test::ReadText(shipped), shipped.string());
        // The key cases work on object slot 2, so the test stops if the shipped level no longer
        // keeps its key there.
        ASSERT_EQ(d.image.objects[2].type, ek::TypeKey);
        const EditStep step = c.plant(d);
        // An empty step would plant nothing, and the level would pass the checks for the wrong
        // reason.
        ASSERT_FALSE(step.Empty());
        ApplyStep(d, step);
        test::WriteText(planted, WriteLevelSource(d));
        const std::vector<std::string> editor = EditorLines(d, planted.string());
        ASSERT_FALSE(editor.empty());
        // The whole lists are compared: the same wording, the same number and the same order.
        EXPECT_EQ(editor, LevelcCheck(planted));
        // A negative row marks a fault that belongs to no single field. The copy stays valid after
        // the returned list is gone.
        const levelc::LevelProblem first = CheckDocument(d, planted.string()).front();
        EXPECT_EQ(first.row >= 0, c.hasField);
    }
    std::filesystem::remove(planted);
}

// Slot 1's start moves to (10, 10), the only field painted there, while slot 0's start stays in
// the new level's room. A field reached from slot 0 reads 1, one reached from slot 1 reads 2, and
// one reached from neither reads 0.
TEST(LiveChecks, ReachableFieldsOfEachStart)
{
    LevelDocument d = NewLevelDocument();
    ApplyStep(d, SetSlot(d, 1, MovedTo(d.image.objects[1], 10, 10)));
    ApplyStep(d, PaintFields(d, {{10, 10}}, ek::TileFloor0));
    const std::vector<uint8_t> reach = ReachableByStarts(d);
    EXPECT_EQ(reach[size_t(ek::FieldIndex(52, 52))], 1);
    EXPECT_EQ(reach[size_t(ek::FieldIndex(10, 10))], 2);
    EXPECT_EQ(reach[size_t(ek::FieldIndex(30, 30))], 0);
}

} // namespace
} // namespace editor
