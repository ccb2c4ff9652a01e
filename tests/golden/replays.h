// The recorded replays and how each was recorded (tests/golden/README.md gives the matching command
// line), shared by the digest replays and the zoomed replays.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace ek {

struct Replay {
    const char* name; // NAME.script and NAME.digests in tests/golden
    uint64_t seed;
    int32_t width;
    int32_t height;
};

inline const Replay Replays[] = {
    {"idle", 1, 400, 150},      // title, story and the first credits dungeons, untouched
    {"walk", 3, 320, 200},      // walls, a door, the level jump and a flying demon on level 2
    {"fight", 5, 320, 200},     // a lava demon falls, the two rings are cast, the demon rises
    {"twoplayer", 9, 320, 200}, // a cooperative start, then a deathmatch start
};

inline void PrintTo(const Replay& r, std::ostream* os) { *os << r.name; }

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace ek
