// The level makers' source format (levels/*.lvl, described in levels/README.md): compiling a source text
// into a level image, and writing any level image back as source. Used by ek-levelc and the level tests.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "world/level_file.h"

namespace levelc {

// Its text starts with "file:line: ", so editors can jump to the mistake.
class SourceError : public std::runtime_error {
public:
    explicit SourceError(const std::string& text) : std::runtime_error(text) {}
};

// A complete level has both start records, a key and the stairs; an editor also reads levels that are
// still missing some of them (complete = false).
ek::LevelImage CompileLevelSource(std::string_view text, const std::string& fileName, bool complete = true);
std::string DecompileLevel(const ek::LevelImage& image);

// The pieces of a source the decompiler writes, for writers that keep the rest of a source as it is:
// a text in double quotes with its escapes, and an object's line after its name ("row 3 col 4 ...").
std::string QuoteText(std::string_view cp1252);
std::string PlayerLine(const ek::GameObject& o);
std::string ObjectLine(const ek::GameObject& o);

} // namespace levelc
