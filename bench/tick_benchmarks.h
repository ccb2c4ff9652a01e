// The timed benchmarks of ek_bench, each beside the floor it is compared with: the drawn one- and
// two-player ticks and the C library's memset and memcpy of a whole frame of the same size, the undrawn tick with every slot in use and the whole-map light
// work, and the dungeon generator. Registered by the program's main.
#pragma once
#include <cstdint>
#include <string>

#include "bench_game.h"

namespace ek {

// The frame sizes the drawn ticks are measured at, each beside the memory's own floor at that size.
struct FrameSize {
    int32_t width;
    int32_t height;
};
inline constexpr FrameSize DrawnSizes[] = {{1920, 1080}, {3840, 2160}};

// Benchmark names, as the summary looks them up ("<what>/<width>x<height>" for the drawn ticks).
inline constexpr const char* DrawnTickPrefix = "OnePlayerTick/drawn/";
inline constexpr const char* DrawnTwoPlayerPrefix = "TwoPlayerTick/drawn/";
inline constexpr const char* FrameFloorPrefix = "Floor/memset+memcpy/";
inline constexpr const char* SimTickName = "OnePlayerTick/undrawn/99slots";
inline constexpr const char* ShippedSimTickName = "OnePlayerTick/undrawn/shipped";
inline constexpr const char* LightFloorName = "Floor/ResetLightMap+UpdateTileLights";
inline constexpr const char* DungeonName = "GenerateDungeon(4,0)";

std::string SizedName(const char* prefix, const FrameSize& size);

void RegisterTickBenchmarks(const LevelChoice& level);

} // namespace ek
