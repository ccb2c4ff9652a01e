// Inputs kept in the repository as text: hexadecimal digits, any white space between them, and lines
// starting with '#' as comments (which input it is, what it found). Written by the fuzz runner for
// every crash, read back by the seed-corpus tool.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ek {

std::string EncodeHexText(const std::vector<uint8_t>& bytes, const std::string& comment);
// False when a character other than hex digits, white space and comments appears, or a digit is left over.
bool DecodeHexText(const std::string& text, std::vector<uint8_t>& out);

} // namespace ek
