/*
 * Times the filling of one device-sized picture by a plain copy and by enlarging a smaller frame,
 * and times a whole two-player tick with automatic zoom. The copies write the same number of
 * pixels, so their times can be compared directly.
 */
#include "zoom_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "render/zoom.h"
#include "shell/screens/play_ticks.h"
#include "world/menu_checks.h"

namespace ek {
namespace {

constexpr int32_t DeviceWidth = 3840;
constexpr int32_t DeviceHeight = 2160;

// A frame of the given size with something other than black in it, so no copy can take a shortcut.
void MakeFrame(OffscreenFrame& f, int32_t width, int32_t height)
{
    f.width = width;
    f.height = height;
    f.pixels.resize(size_t(width) * size_t(height));
    // The low 32 bits of the product vary the colour and the top byte is forced to FF: pixel 1
    // becomes 0xFF3779B1.
    for (size_t i = 0; i < f.pixels.size(); ++i)
        f.pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u);
}

void PlainCopy(benchmark::State& state)
{
    OffscreenFrame f;
    MakeFrame(f, DeviceWidth, DeviceHeight);
    std::vector<uint32_t> picture(f.pixels.size());
    for (auto _ : state) {
        std::memcpy(picture.data(), f.pixels.data(), f.pixels.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(picture.data());
    }
}

void Enlarge(benchmark::State& state, int factor)
{
    OffscreenFrame f;
    // The factor must divide both device sides for the source to cover the picture exactly: 2
    // gives 1920 × 1080, 4 gives 960 × 540.
    MakeFrame(f, DeviceWidth / factor, DeviceHeight / factor);
    std::vector<uint32_t> picture(size_t(DeviceWidth) * DeviceHeight);
    const DevicePicture target{picture.data(), DeviceWidth, DeviceHeight, DeviceWidth};
    for (auto _ : state) {
        PresentEnlarged(f, f.width, f.height, 0, 0, factor, target);
        benchmark::DoNotOptimize(picture.data());
    }
}

void DrawnTwoPlayerAuto(benchmark::State& state, const LevelChoice& level)
{
    auto b = StartBenchGame(level, true, DeviceWidth, DeviceHeight, 20, ZoomAuto);
    // The world is saved after the opening ticks and copied back untimed before each iteration, so
    // every timed tick starts from the same state.
    const auto start = std::make_unique<WorldState>(b->game.w);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(&b->game.w, start.get(), sizeof(WorldState));
        state.ResumeTiming();
        TwoPlayerTick(b->game);
    }
    // Read after the loop, this shows beside the time which zoom factor the platform ended up
    // with.
    state.counters["zoom"] = b->platform.ZoomFactor();
}

} // namespace

void RegisterZoomBenchmarks(const LevelChoice& level)
{
    benchmark::RegisterBenchmark(PlainCopyName, PlainCopy)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(Enlarge2Name, Enlarge, 2)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(Enlarge4Name, Enlarge, 4)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(DrawnTwoPlayer4kName, DrawnTwoPlayerAuto, level)->Unit(benchmark::kMicrosecond);
}

} // namespace ek
