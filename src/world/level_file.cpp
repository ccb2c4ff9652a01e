// Placeholder: not written yet.
#include "world/level_file.h"

namespace ek {

std::string LevelFileName(int) { return {}; }
LevelImage ReadLevelFile(const std::string&) { return {}; }
LevelImage DecodeLevelFile(const std::vector<uint8_t>&, const std::string&) { return {}; }
std::vector<uint8_t> EncodeLevelFile(const LevelImage&) { return {}; }

} // namespace ek
