// The zoom's benchmarks: the enlarged copy into a 3840 × 2160 picture at zoom 2 and 4 beside a plain
// copy of a 3840 × 2160 frame, and the drawn two-player tick on a 3840 × 2160 paint box with the
// automatic zoom. Registered by ek_bench's main.
#pragma once
#include "bench_game.h"

namespace ek {

inline constexpr const char* PlainCopyName = "Floor/plain copy/3840x2160";
inline constexpr const char* Enlarge2Name = "PresentEnlarged/x2/3840x2160";
inline constexpr const char* Enlarge4Name = "PresentEnlarged/x4/3840x2160";
inline constexpr const char* DrawnTwoPlayer4kName = "TwoPlayerTick/drawn/3840x2160/auto";

void RegisterZoomBenchmarks(const LevelChoice& level);

} // namespace ek
