// Proving that a level can be finished: player 1 walks to the key and, with it, to a field right below
// the stairs; doors count as open, water and lava as walls. Used by ek-levelc --check and the tests.
#pragma once
#include <string>

#include "world/level_file.h"

namespace levelc {

// Empty when the level passes, else the first problem found, in words for the level maker.
std::string CheckLevel(const ek::LevelImage& image);

} // namespace levelc
