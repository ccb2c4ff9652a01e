// The game's own picture of a level, for the tests that compare the editor's canvas with it: the level
// loaded as a new game of two seats would load it, lit as the first frame of play, drawn around a field.
#pragma once
#include <cstdint>
#include <vector>

#include "world/field.h"

namespace editor::test {

// width × height pixels, row by row.
std::vector<uint32_t> GamesPicture(int level, int32_t width, int32_t height, ek::Field centre);

} // namespace editor::test
