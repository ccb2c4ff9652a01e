#include "editor/level_document.h"

#include <cstring>

#include "level_source.h"
#include "object_kinds.h"
#include "source_words.h"
#include "world/cp1252.h"
#include "world/field.h"

namespace editor {
namespace {

using levelc::SplitWords;
using levelc::Trim;

std::vector<std::string> SplitLines(std::string_view text, bool& finalNewline)
{
    std::vector<std::string> lines;
    // The bound is <= so that text ending in a newline gives one last empty piece, which marks the
    // final newline and is then dropped: "a\nb\n" gives a, b and true, "a\nb" gives a, b and
    // false. Empty text gives no lines and true.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    finalNewline = !lines.empty() && lines.back().empty();
    if (finalNewline)
        lines.pop_back();
    return lines;
}

void BindLegend(SourceLayout& layout, const std::vector<std::string_view>& words)
{
    size_t i = 0;
    const char32_t ch = ek::NextCodePoint(words[1], i);
    const auto value = uint8_t(std::stoi(std::string(words[2])));
    // When a character or value is bound twice, the two maps differ: here the last value for a
    // character wins, while emplace below keeps a value's first character.
    layout.legend[ch] = value;
    layout.charOf.emplace(value, ch);
}

// The same walk over the lines as the compiler's, on a source it has accepted.
void ClassifyLines(SourceLayout& layout, const std::vector<std::string>& texts)
{
    int briefs = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        SourceLine line{texts[i], LineKind::Other, 0};
        const std::string_view trimmed = Trim(texts[i]);
        if (trimmed.empty() || trimmed.front() == '#') {
            layout.lines.push_back(line);
            continue;
        }
        if (trimmed == "map") {
            line.kind = LineKind::MapHeader;
            layout.lines.push_back(line);
            // Rows are taken raw, before any trimming or comment test, so a row starting with '#'
            // or a blank stays a row. The index is unchecked: an accepted source must have MapSize
            // lines after the header.
            for (int row = 0; row < ek::MapSize; ++row)
                layout.lines.push_back({texts[i + 1 + size_t(row)], LineKind::MapRow, row});
            i += ek::MapSize;
            continue;
        }
        const std::vector<std::string_view> words = SplitWords(trimmed);
        const std::string_view head = words[0];
        if (head == "name") {
            line.kind = LineKind::Name;
        } else if (head == "brief") {
            line = {texts[i], LineKind::Brief, briefs++};
        } else if (head == "footer") {
            line.kind = LineKind::Footer;
        } else if (head == "legend") {
            line.kind = LineKind::Legend;
            BindLegend(layout, words);
        } else if (head == "player1" || head == "player2") {
            line = {texts[i], LineKind::Player, head == "player1" ? 0 : 1};
        } else {
            // Object slots go by position, so any other head word, "empty" included, uses up the
            // next one.
            line = {texts[i], LineKind::Object, layout.slotsWritten++};
        }
        layout.lines.push_back(line);
    }
}

// The layout of a text whose level is already known.
LevelDocument Lay(std::string_view text, const ek::LevelImage& origin)
{
    LevelDocument d;
    d.layout.origin = origin;
    bool finalNewline = true;
    const std::vector<std::string> lines = SplitLines(text, finalNewline);
    d.layout.finalNewline = finalNewline;
    ClassifyLines(d.layout, lines);
    // Image and origin start equal; a later difference is what makes a line be rewritten.
    d.image = d.layout.origin;
    return d;
}

} // namespace

LevelDocument OpenLevelSource(std::string_view text, const std::string& fileName)
{
    return Lay(text, levelc::CompileLevelSource(text, fileName, false));
}

// The decompiler writes every record so that it compiles back to the same bytes.
LevelDocument OpenLevelMap(const std::string& path)
{
    const ek::LevelImage image = ek::ReadLevelFile(path);
    // The image read serves as origin without compiling the text again, so a mismatch between the
    // two would go unnoticed on saving.
    return Lay(levelc::DecompileLevel(image), image);
}

LevelDocument NewLevelDocument()
{
    ek::LevelImage image;
    std::memset(image.tiles, ek::TileNoField, sizeof image.tiles);
    constexpr int32_t First = 44, Last = 56;
    for (int32_t row = First; row <= Last; ++row)
        for (int32_t col = First; col <= Last; ++col) {
            // Only the two sides at row 44 and column 44 get walls, leaving 12 by 12 floor fields;
            // the stairs and torches then replace wall tiles in row 44.
            const bool wall = row == First || col == First;
            image.tiles[ek::FieldIndex(row, col)] = wall ? ek::TileWallA : ek::TileFloor0;
        }
    image.tiles[ek::FieldIndex(First, 50)] = ek::TileStairs;
    image.tiles[ek::FieldIndex(First, 47)] = ek::TileTorchWall;
    image.tiles[ek::FieldIndex(First, 53)] = ek::TileTorchWall;
    image.objects[0] = levelc::MakePlayerStart(50, 50, 1, 10);
    image.objects[1] = levelc::MakePlayerStart(50, 51, 1, 10);
    image.objects[2] = levelc::MakeItem(ek::TypeKey, 54, 54);
    image.info.name.Set(ek::Utf8ToCp1252("Neues Level"));
    image.info.footer.Set(ek::Utf8ToCp1252("Ein eigenes Level"));
    // Going through source text gives the new level its lines; the local image is only the
    // template.
    return OpenLevelSource(levelc::DecompileLevel(image), "neu.lvl");
}

bool HasStart(const LevelDocument& d, int player)
{
    // The mask keeps the index within the two start slots, 0 and 1.
    return !levelc::SameRecord(d.image.objects[player & 1], ek::GameObject{});
}

std::vector<uint8_t> CompileDocument(const LevelDocument& d, const std::string& fileName)
{
    // Compiles the text a save would write instead of encoding the image directly, so the
    // compiler's refusals apply here too.
    return ek::EncodeLevelFile(levelc::CompileLevelSource(WriteLevelSource(d), fileName));
}

} // namespace editor
