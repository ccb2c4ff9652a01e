// A sound effect as the game offers it: the wave file in sound/ and the priority it is queued at. Named
// by the sound table (audio/sounds.h) and, for the creatures' cries, by the object types' table.
#pragma once
#include <cstdint>
#include <string_view>

namespace ek {

struct SoundEffect {
    std::string_view file;
    uint8_t priority = 0; // 0: no sound (it never wins the queue)
};

} // namespace ek
