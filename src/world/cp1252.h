// Conversion between the Windows-1252 bytes stored in records and files and the UTF-8 that the source
// code, the window toolkit and the user's typing use. Called only at the edges: drawing, dialogs, names.
#pragma once
#include <string>
#include <string_view>

namespace ek {

std::string Cp1252ToUtf8(std::string_view cp1252);
// Characters without a Windows-1252 form become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// The same into a fixed buffer, without allocating (for texts made during a tick); returns the length
// written, at most capacity.
size_t Utf8ToCp1252Into(std::string_view utf8, char* out, size_t capacity);
// Record texts into a fixed buffer as UTF-8 for drawing, without allocating; returns the length written.
// A character whose bytes do not all fit is left off whole, so the result is always valid UTF-8.
size_t Cp1252ToUtf8Into(std::string_view cp1252, char* out, size_t capacity);

// The pieces of both conversions, for tools that work on code points (the level compiler's map lines).
// Decodes the UTF-8 sequence at utf8[i] and moves i past it; a malformed byte gives U+FFFD and moves i
// on by one.
char32_t NextCodePoint(std::string_view utf8, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);
// False for a code point that has no Windows-1252 byte.
bool CodePointToCp1252(char32_t cp, char& byte);

} // namespace ek
