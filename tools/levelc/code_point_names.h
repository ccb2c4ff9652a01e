// How a character of a level source is named in an error message: quoted where it shows, by its code
// point where it would not. Used by the level compiler.
#pragma once
#include <string>

namespace levelc {

std::string ShowCodePoint(char32_t cp);

} // namespace levelc
