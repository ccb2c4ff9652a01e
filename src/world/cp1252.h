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

} // namespace ek
