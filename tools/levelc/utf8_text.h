// UTF-8 for the level compiler: splitting a source line into code points and back, so that map
// lines count characters, not bytes. Used by the source reader and writer.
#pragma once
#include <string>
#include <string_view>

namespace levelc {

// Decodes the code point at s[i] and advances i; malformed bytes give U+FFFD and advance by one.
char32_t NextCodePoint(std::string_view s, size_t& i);
std::string CodePointToUtf8(char32_t cp);
// A code point as the level maker would recognise it in an error message.
std::string ShowCodePoint(char32_t cp);

} // namespace levelc
