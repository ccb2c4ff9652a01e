// The level the editor works on: the image as edited, and the source it came from, kept line by line so
// that a save changes only the lines whose meaning changed. Made by the editor window, the edit steps
// and the live checks; no toolkit.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "world/level_file.h"

namespace editor {

enum class LineKind { Other, Name, Brief, Footer, Legend, MapHeader, MapRow, Player, Object };

// `index` is the briefing line, the map row, the player or the slot the line stands for.
struct SourceLine {
    std::string text;
    LineKind kind = LineKind::Other;
    int index = 0;
};

struct SourceLayout {
    std::vector<SourceLine> lines;
    ek::LevelImage origin;                // what the lines compile to
    std::map<char32_t, uint8_t> legend;   // every character the source binds
    std::map<uint8_t, char32_t> charOf;   // for each bound tile value, its first character
    int slotsWritten = ek::FirstFreeSlot; // the first slot no object line fills
    bool finalNewline = true;
};

// A start record that is all zero is a start the maker has taken away; saved, its line is left out.
struct LevelDocument {
    ek::LevelImage image;
    SourceLayout layout;
};

// Throws levelc::SourceError (file:line: message) for a source the compiler refuses; a level still
// without a start, a key or the stairs opens (the checks name what it lacks).
LevelDocument OpenLevelSource(std::string_view text, const std::string& fileName);
// A level file of the game, as the decompiler writes it; throws ek::IoError for a broken file.
LevelDocument OpenLevelMap(const std::string& path);
// A small room with both starts, a key and the stairs: a level that can be finished.
LevelDocument NewLevelDocument();

// The source with every line whose meaning is unchanged kept as it was.
std::string WriteLevelSource(const LevelDocument& d);
// The level file the compiler makes of that source; throws levelc::SourceError when it refuses it.
std::vector<uint8_t> CompileDocument(const LevelDocument& d, const std::string& fileName);

bool HasStart(const LevelDocument& d, int player);

} // namespace editor
