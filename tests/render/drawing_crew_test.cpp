// The frame's drawing crew: every band of every job runs exactly once, whether the threads are spinning
// or have gone to sleep between jobs, and a crew stops cleanly however it was left.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "render/drawing_crew.h"

namespace ek {
namespace {

struct Tally {
    std::array<std::atomic<int>, 64> runs{};
};

void CountBand(void* context, int band, int) { static_cast<Tally*>(context)->runs[size_t(band)].fetch_add(1); }

TEST(DrawingCrew, RunsEveryBandOnceAndStopsCleanly)
{
    for (int threads : {1, 2, 5}) {
        for (int round = 0; round < 20; ++round) {
            DrawingCrew crew(threads);
            for (int job = 0; job < 30; ++job) {
                const int bands = job % 3 == 0 ? 1 : job % 3 == 1 ? 7 : 64;
                Tally tally;
                crew.Run(bands, CountBand, &tally);
                for (int b = 0; b < 64; ++b)
                    ASSERT_EQ(tally.runs[size_t(b)].load(), b < bands ? 1 : 0)
                        << threads << " threads, job " << job << ", band " << b;
                // Now and then long enough for the threads to fall asleep before the next job.
                if (job % 10 == 9)
                    std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
        }
    }
}

} // namespace
} // namespace ek
