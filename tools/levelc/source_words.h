// The words of a level source line: blanks and tabs between them, a carriage return at the end ignored.
// Used by the level compiler and by the level editor, which reads the same lines.
#pragma once
#include <string_view>
#include <vector>

namespace levelc {

std::string_view Trim(std::string_view s);
std::vector<std::string_view> SplitWords(std::string_view s);

} // namespace levelc
