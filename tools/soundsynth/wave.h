// The sample buffer every generator mixes into, and the fixed rate of all the game's effects.
// Filled by the effect and voice generators, finished and written by main.cpp.
#pragma once

#include <cstddef>
#include <vector>

constexpr int kSampleRate = 22050;
constexpr float kPi = 3.14159265358979f;

struct Wave {
    std::vector<float> samples;
};

inline Wave MakeWave(float seconds)
{
    Wave w;
    w.samples.assign(static_cast<size_t>(seconds * kSampleRate), 0.0f);
    return w;
}

inline size_t SecondsToSample(float seconds)
{
    return seconds <= 0.0f ? 0 : static_cast<size_t>(seconds * kSampleRate);
}
