// The golden replays' recorded files: one world digest a line, in hex, line i after timer event i.
// Written by the runner's --digests, read by the golden test.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ek {

// Sixteen lower-case hex digits.
std::string FormatHex64(uint64_t v);
// Throws std::runtime_error when the file cannot be written.
void WriteDigestFile(const std::string& path, const std::vector<uint64_t>& digests);
// False when the file cannot be read or a line is not a digest; `error` says which.
bool ReadDigestFile(const std::string& path, std::vector<uint64_t>& digests, std::string& error);

} // namespace ek
