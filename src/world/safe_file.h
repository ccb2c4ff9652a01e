// Reading and writing the game's binary files: bounded reads of untrusted files and writes that never
// destroy the old file (temporary file, flush, rename). Errors throw IoError with a plain German text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ek {

bool FileExists(const std::string& path);
// Reads at most maxBytes from the start of the file; a shorter file is returned as it is.
std::vector<uint8_t> ReadFilePrefix(const std::string& path, size_t maxBytes);
void WriteFileSafely(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace ek
