// Untrusted sources and level files: a shipped level with bytes changed, dropped or doubled at random
// either fails with the compiler's or loader's reason or opens as a document that saves and opens again
// as the same level.
#include <gtest/gtest.h>

#include <random>

#include "editor_files.h"
#include "level_source.h"
#include "world/io_error.h"

namespace editor {
namespace {

// Makes one to four changes on its own copy: overwrites a byte, drops up to 40 bytes, or doubles
// up to 120 in place. Near the end erase and substr stop at the last byte. The loop ends once the
// text is empty, as the modulo needs a size above zero.
std::string Mutated(std::string text, std::mt19937& random)
{
    const int changes = 1 + int(random() % 4);
    for (int i = 0; i < changes && !text.empty(); ++i) {
        const size_t at = random() % text.size();
        switch (random() % 3) {
        case 0: text[at] = char(random() % 256); break;
        case 1: text.erase(at, 1 + random() % 40); break;
        default: text.insert(at, text.substr(at, 1 + random() % 120)); break;
        }
    }
    return text;
}

TEST(BrokenInput, MutatedSourcesFailOrRoundTrip)
{
    const std::string text = test::ReadText(std::filesystem::path(EK_SOURCE_DIR) / "levels" / "level05.lvl");
    // A fixed seed gives the same mutations on each run, so a failure can be repeated.
    std::mt19937 random(5);
    int opened = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string source = Mutated(text, random);
        try {
            const LevelDocument d = OpenLevelSource(source, "m.lvl");
            ++opened;
            EXPECT_EQ(WriteLevelSource(d), source);
            const LevelDocument again = OpenLevelSource(WriteLevelSource(d), "m.lvl");
            EXPECT_TRUE(test::SameLevel(again.image, d.image));
        } catch (const levelc::SourceError& e) {
            // The reason must start with the file name passed in. An exception of another type is
            // not caught here and fails the test.
            EXPECT_EQ(std::string(e.what()).rfind("m.lvl:", 0), 0u) << e.what();
        }
    }
    // At least one mutated source has to open, or the round trip above was never tried.
    EXPECT_GT(opened, 0);
}

TEST(BrokenInput, MutatedLevelFilesFailOrRoundTrip)
{
    const auto path = std::filesystem::temp_directory_path() / "ek-editor-mutated.map";
    const std::vector<uint8_t> good = ek::EncodeLevelFile(ek::ReadLevelFile("level/level4.map"));
    std::mt19937 random(4);
    for (int i = 0; i < 200; ++i) {
        std::vector<uint8_t> bytes = good;
        for (int k = 0; k < 1 + int(random() % 8); ++k)
            bytes[random() % bytes.size()] = uint8_t(random());
        // About one file in four is also cut to a random shorter length, which may be zero.
        if (random() % 4 == 0)
            bytes.resize(random() % bytes.size());
        test::WriteText(path, std::string(bytes.begin(), bytes.end()));
        try {
            const LevelDocument d = OpenLevelMap(path.string());
            EXPECT_TRUE(test::SameLevel(OpenLevelSource(WriteLevelSource(d), "m.lvl").image, d.image));
        } catch (const ek::IoError&) {
        }
    }
    std::filesystem::remove(path);
}

} // namespace
} // namespace editor
