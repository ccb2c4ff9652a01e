// Opening and saving: a shipped source saved unchanged is the same file and compiles to the same level
// file; the game's level files open through the decompiler; an edit rewrites only the lines it touches;
// a broken source or level file fails with the compiler's or loader's words.
#include <gtest/gtest.h>

#include "editor/edits.h"
#include "editor_files.h"
#include "level_check.h"
#include "level_source.h"
#include "object_kinds.h"
#include "world/cp1252.h"
#include "world/io_error.h"

namespace editor {
namespace {

// Each test opens a level as a LevelDocument, from source text, from a game level file or as a new
// one, and compares what is saved or compiled from it with a result reached another way. An edit
// function only returns an EditStep; the document changes when ApplyStep runs, so tests apply
// first and save afterwards. Lines cuts the old and the saved text at their newlines so that
// differing lines can be counted; text after the last newline is left out, so "a\nb" gives just
// "a".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(SourceRoundTrip, ShippedLevelsSaveAndCompileUnchanged)
{
    const auto sources = test::ShippedSources();
    // An empty folder would let the loop below pass without checking a single level.
    ASSERT_GE(sources.size(), 16u);
    for (const auto& path : sources) {
        SCOPED_TRACE(path.filename().string());
        const std::string text = test::ReadText(path);
        const LevelDocument d = OpenLevelSource(text, path.string());
        EXPECT_EQ(WriteLevelSource(d), text);
        // The document's own compile must give the same bytes as the compiler run straight on the
        // text.
        EXPECT_EQ(CompileDocument(d, path.string()),
                  ek::EncodeLevelFile(levelc::CompileLevelSource(text, path.string())));
    }
}

TEST(SourceRoundTrip, GameLevelFilesOpenDecompiled)
{
    for (const std::string name : {"level/level1.map", "level/level15.map", "Rivaver.map"}) {
        SCOPED_TRACE(name);
        const LevelDocument d = OpenLevelMap(name);
        // The expected bytes are the loaded level encoded again, not the raw contents of the file.
        EXPECT_EQ(CompileDocument(d, "x.lvl"), ek::EncodeLevelFile(ek::ReadLevelFile(name)));
    }
}

// Each edit, saved and opened again, gives the edited level; and only the lines it concerns change.
TEST(SourceRoundTrip, EditsRewriteOnlyTheirLines)
{
    const std::filesystem::path path = std::filesystem::path(EK_SOURCE_DIR) / "levels" / "level01.lvl";
    const std::string text = test::ReadText(path);
    const struct {
        const char* label;
        // A plain function pointer, so the lambdas capture nothing and take everything from the
        // document they are given.
        EditStep (*edit)(const LevelDocument&);
        size_t changedLines; // lines that differ, with the line count unchanged; 0: lines were added or left out
    } cases[] = {
        {"one field",
         [](const LevelDocument& d) {
             return PaintFields(d, {{50, 50}}, ek::TileWater);
         },
         1},
        {"a tile the legend lacks",
         [](const LevelDocument& d) {
             // The legend needs a new entry for this tile, so the saved text grows.
             return PaintFields(d, {{50, 50}}, 77);
         },
         0},
        {"an orc's health",
         [](const LevelDocument& d) {
             ek::GameObject o = d.image.objects[12];
             // Added to the old value rather than set, so the step is a real change whatever the
             // source says.
             o.health += 5;
             return SetSlot(d, 12, o);
         },
         1},
        {"an object removed", [](const LevelDocument& d) { return SetSlot(d, 3, ek::GameObject{}); }, 1},
        {"an object added",
         [](const LevelDocument& d) { return PlaceObject(d, levelc::MakeItem(ek::TypeGold50, 78, 52)); }, 0},
        {"player 2's start taken away", [](const LevelDocument& d) { return SetSlot(d, 1, ek::GameObject{}); }, 0},
        {"the name",
         [](const LevelDocument& d) {
             ek::LevelInfo info = d.image.info;
             // Quotes and letters outside ASCII have to survive both the saving and the reading
             // back.
             info.name.Set(ek::Utf8ToCp1252("Die Zelle \"Größe\""));
             return SetTexts(d, info);
         },
         1},
        {"the last briefing line",
         [](const LevelDocument& d) {
             ek::LevelInfo info = d.image.info;
             info.briefing[4].Set("Noch eine Zeile");
             return SetTexts(d, info);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Opened afresh for each case, so the edits don't add up and every count is against the
        // shipped text.
        LevelDocument d = OpenLevelSource(text, path.string());
        const EditStep step = c.edit(d);
        // An edit without effect would pass the round trip and prove nothing.
        ASSERT_FALSE(step.Empty());
        ApplyStep(d, step);
        const std::string saved = WriteLevelSource(d);
        // With player 2's start gone, the check is that the word appears nowhere in the saved
        // text; the comparisons below are skipped.
        if (!HasStart(d, 1)) {
            EXPECT_EQ(saved.find("player2"), std::string::npos);
            continue;
        }
        const LevelDocument again = OpenLevelSource(saved, "saved.lvl");
        EXPECT_TRUE(test::SameLevel(again.image, d.image));
        const auto before = Lines(text), after = Lines(saved);
        // Added lines shift all that follow, so comparing by index would count them too; only the
        // growth is checked.
        if (c.changedLines == 0) {
            EXPECT_GT(after.size(), before.size());
            continue;
        }
        // Fatal on a mismatch, because the loop indexes both lists with the same i.
        ASSERT_EQ(after.size(), before.size());
        size_t changed = 0;
        for (size_t i = 0; i < before.size(); ++i)
            changed += before[i] != after[i];
        EXPECT_EQ(changed, c.changedLines);
    }
}

// A level saved half done opens again, as it was; only compiling it for the game refuses it.
TEST(SourceRoundTrip, UnfinishedLevelsOpen)
{
    LevelDocument d = NewLevelDocument();
    // Each SetSlot is worked out from the document as the step before left it, so the two are
    // applied one by one.
    ApplyStep(d, SetSlot(d, 2, ek::GameObject{}));
    ApplyStep(d, SetSlot(d, 1, ek::GameObject{}));
    const std::string saved = WriteLevelSource(d);
    const LevelDocument again = OpenLevelSource(saved, "halb.lvl");
    EXPECT_TRUE(test::SameLevel(again.image, d.image));
    EXPECT_FALSE(HasStart(again, 1));
    // Saving a second time must not alter the text any further.
    EXPECT_EQ(WriteLevelSource(again), saved);
    EXPECT_THROW(CompileDocument(again, "halb.lvl"), levelc::SourceError);
}

TEST(SourceRoundTrip, NewLevelCanBeFinished)
{
    const LevelDocument d = NewLevelDocument();
    // Goes through the saved text and the compiler, so it also proves that a new level's source is
    // complete.
    const ek::LevelImage image = levelc::CompileLevelSource(WriteLevelSource(d), "neu.lvl");
    EXPECT_EQ(levelc::CheckLevel(image), "");
}

TEST(SourceRoundTrip, BrokenInputFailsWithTheReason)
{
    const std::string text = test::ReadText(std::filesystem::path(EK_SOURCE_DIR) / "levels" / "level01.lvl");
    std::string broken = text;
    // The 14 characters of "player1 row 77" become row 700. If the source no longer has them, find
    // gives npos and replace throws out_of_range, so the test fails instead of opening an unbroken
    // level.
    broken.replace(broken.find("player1 row 77"), 14, "player1 row 700");
    try {
        OpenLevelSource(broken, "kaputt.lvl");
        FAIL() << "a row off the map opened";
    } catch (const levelc::SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("kaputt.lvl:"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("außerhalb der Karte"), std::string::npos) << e.what();
    }
    const auto shortMap = std::filesystem::temp_directory_path() / "ek-editor-short.map";
    test::WriteText(shortMap, "nur ein paar Bytes");
    // A non-fatal check, so the temporary file is removed even when it fails.
    EXPECT_THROW(OpenLevelMap(shortMap.string()), ek::IoError);
    std::filesystem::remove(shortMap);
}

} // namespace
} // namespace editor
