// The checks the editor runs after every change: the source as it would be saved, compiled and checked
// by the same code as emberkeep-levelc --check, with every fault the checker finds and its field.
// Called by the editor window's check panel and the tests.
#pragma once
#include <string>
#include <vector>

#include "editor/level_document.h"
#include "level_check.h"

namespace editor {

// A source the compiler refuses gives one problem: its message (file:line: ...), with no field.
std::vector<levelc::LevelProblem> CheckDocument(const LevelDocument& d, const std::string& fileName);
// For each field, whether player 1 or player 2 reaches it on foot from the start (bit 0, bit 1).
std::vector<uint8_t> ReachableByStarts(const LevelDocument& d);

} // namespace editor
