// Proving that a level can be finished: player 1 walks to the key and, with it, to a field right below
// the stairs; doors count as open, water and lava as walls. Used by ek-levelc --check, the level editor's
// live checks and the tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "world/level_file.h"

namespace levelc {

// One fault, in words for the level maker, with the field it concerns (row -1 when it has none).
struct LevelProblem {
    std::string text;
    int32_t row = -1;
    int32_t col = -1;
};

// Every fault, in the order the checks run; empty when the level passes.
std::vector<LevelProblem> FindLevelProblems(const ek::LevelImage& image);
// Empty when the level passes, else the first problem found.
std::string CheckLevel(const ek::LevelImage& image);
// The fields a walker reaches on foot from (row, col), by field index, as the checks see the level.
std::vector<bool> ReachableFrom(const ek::LevelImage& image, int32_t row, int32_t col);

} // namespace levelc
