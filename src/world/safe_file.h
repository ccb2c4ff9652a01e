// Reading and writing the game's binary files: bounded reads of untrusted files and writes that never
// destroy the old file (a new file of our own beside it, flushed, renamed over it). Errors throw IoError
// with a plain German text. Used by the level, save-game, hiscore and picture readers and writers.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ek {

// The common causes of a failing file operation in the player's words.
std::string SystemErrorText(int err);

bool FileExists(const std::string& path);
// Nothing at all lies at that name (a dangling link counts as nothing); a folder, pipe or device does
// not count as missing.
bool NameIsMissing(const std::string& path);
// Reads at most maxBytes from the start of the file; a shorter file is returned as it is.
std::vector<uint8_t> ReadFilePrefix(const std::string& path, size_t maxBytes);
// The steps of a safe write that a test may replace: the temporary name for each attempt, the flush to
// the disk and the rename. The defaults are the system's.
struct SafeWriteCalls {
    std::function<std::string(const std::string& folder, unsigned attempt)> temporaryName;
    std::function<int(int fd)> sync;
    std::function<int(const char* from, const char* to)> rename;
};
SafeWriteCalls SystemWriteCalls();

// Replaces the file at path (through a link, the file it names) with the bytes, all or nothing: a new
// file is created exclusively in the same folder, written, flushed and renamed over the old one, which
// keeps its mode; a read-only file is refused. A failed write leaves no new file behind.
void WriteFileSafely(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteFileSafely(const SafeWriteCalls& calls, const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace ek
