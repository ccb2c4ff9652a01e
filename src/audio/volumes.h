// The loudness the player chose for the effects and the music, 0 to 100 percent of what the sound files
// give. Set through AudioDevice::SetVolume by the loudness dialog, the headless runner and at start-up.
#pragma once
#include <cstdint>

namespace ek {

enum class VolumeChannel : uint8_t { Effects, Music };
constexpr uint8_t FullVolume = 100;

struct Volumes {
    uint8_t effects = FullVolume;
    uint8_t music = FullVolume;
};

inline uint8_t& VolumeOf(Volumes& v, VolumeChannel c) { return c == VolumeChannel::Effects ? v.effects : v.music; }

} // namespace ek
