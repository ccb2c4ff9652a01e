// The timed benchmarks of ek_bench, each beside the floor it is compared with: the drawn one-player
// tick and the frame's clear and copy, the undrawn tick with every slot in use and the whole-map light
// work, and the dungeon generator. Registered by the program's main.
#pragma once
#include "bench_game.h"

namespace ek {

// Benchmark names, as the summary looks them up.
inline constexpr const char* DrawnTickName = "OnePlayerTick/drawn/1920x1080";
inline constexpr const char* FrameFloorName = "Floor/ClearFrame+copy/1920x1080";
inline constexpr const char* SimTickName = "OnePlayerTick/undrawn/99slots";
inline constexpr const char* ShippedSimTickName = "OnePlayerTick/undrawn/shipped";
inline constexpr const char* LightFloorName = "Floor/ResetLightMap+UpdateTileLights";
inline constexpr const char* DungeonName = "GenerateDungeon(4,0)";
inline constexpr const char* DrawnTwoPlayerName = "TwoPlayerTick/drawn/1920x1080";

void RegisterTickBenchmarks(const LevelChoice& level);

// The one-player tick's steps in its own order, without music, drawing, present and sound.
void SimulateOnePlayerTick(Game& g);

} // namespace ek
