// The shipped level sources and small helpers the editor's tests share.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "editor/level_document.h"

namespace editor::test {

std::vector<std::filesystem::path> ShippedSources();
std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);
// The document's meaning: its tiles, objects and texts, compared without the bytes after each text.
bool SameLevel(const ek::LevelImage& a, const ek::LevelImage& b);

} // namespace editor::test
