// Fixtures of the level tests: level images made in code and a temporary game folder that the loader
// reads from.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "world/level_file.h"

namespace ek::test {

// A level image of floor style 0 inside a frame of `nothing`, the two start records at (10, 10) and
// (10, 11), a key at (12, 12) and stairs at (5, 20) above floor.
LevelImage SmallLevel();
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// A fresh folder that becomes the working directory for the test and is removed afterwards.
class TempGameDir {
public:
    TempGameDir();
    ~TempGameDir();
    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

} // namespace ek::test
