#include "render/drawing_crew.h"

#include <sched.h>

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define EK_CPU_RELAX() _mm_pause()
#else
#define EK_CPU_RELAX() std::atomic_signal_fence(std::memory_order_seq_cst)
#endif

namespace ek {
namespace {

// The ticket: the job's generation, its number of bands and the next band to take, in one word, so that
// a thread always sees the three together.
constexpr int BandFieldBits = 20;
constexpr uint64_t NextMask = (uint64_t(1) << BandFieldBits) - 1;
constexpr uint64_t GenerationStep = uint64_t(1) << (2 * BandFieldBits);
constexpr uint64_t BandBits = GenerationStep - 1; // bands and next together
constexpr int SpinsBeforeYield = 1 << 14;

int64_t NextOf(uint64_t t) { return int64_t(t & NextMask); }
int64_t BandsOf(uint64_t t) { return int64_t((t >> BandFieldBits) & NextMask); }
// A tick draws in a few jobs (map, copy out, clear) tens of microseconds apart: a crew that spins a
// little after a job is ready for the next without the cost of waking, and sleeps between ticks.
constexpr int SpinsBeforeSleep = 10000;

} // namespace

DrawingCrew::DrawingCrew(int threads)
{
    const int extra = std::max(0, threads - 1);
    workers_.reserve(size_t(extra));
    for (int i = 0; i < extra; ++i)
        workers_.emplace_back([this] { Work(); });
}

DrawingCrew::~DrawingCrew()
{
    stopping_.store(true);
    ticket_.fetch_add(GenerationStep);
    WakeSleepers();
    for (std::thread& t : workers_)
        t.join();
}

bool DrawingCrew::TakeBand(uint64_t& ticket, int& band)
{
    uint64_t t = ticket_.load(std::memory_order_acquire);
    for (;;) {
        if ((t & ~BandBits) != (ticket & ~BandBits))
            return false; // a newer job: the caller looks again
        if (NextOf(t) >= BandsOf(t))
            return false;
        if (ticket_.compare_exchange_weak(t, t + 1, std::memory_order_acq_rel)) {
            band = int(NextOf(t));
            return true;
        }
    }
}

void DrawingCrew::DoBands(uint64_t ticket)
{
    int band = 0;
    while (TakeBand(ticket, band)) {
        job_(context_, band, int(BandsOf(ticket)));
        bandsDone_.fetch_add(1, std::memory_order_release);
    }
}

void DrawingCrew::Work()
{
    uint64_t seen = ticket_.load(std::memory_order_acquire) & ~BandBits;
    for (;;) {
        uint64_t now = ticket_.load(std::memory_order_acquire);
        for (int spin = 0; (now & ~BandBits) == seen && spin < SpinsBeforeSleep; ++spin) {
            EK_CPU_RELAX();
            now = ticket_.load(std::memory_order_acquire);
        }
        if ((now & ~BandBits) == seen) {
            SleepWhileIdle(seen);
            now = ticket_.load(std::memory_order_acquire);
        }
        if (stopping_.load())
            return;
        seen = now & ~BandBits;
        DoBands(now);
    }
}

void DrawingCrew::SleepWhileIdle(uint64_t seen)
{
    std::unique_lock<std::mutex> lock(sleepLock_);
    sleepers_.fetch_add(1);
    wake_.wait(lock, [&] { return (ticket_.load() & ~BandBits) != seen || stopping_.load(); });
    sleepers_.fetch_sub(1);
}

void DrawingCrew::WakeSleepers()
{
    if (sleepers_.load() == 0)
        return;
    // A sleeper that counted itself holds the lock until it waits: once we have had it, it hears us.
    {
        const std::lock_guard<std::mutex> lock(sleepLock_);
    }
    wake_.notify_all();
}

void DrawingCrew::Run(int bands, BandJob job, void* context)
{
    if (bands <= 0)
        return;
    bands = int(std::min<uint64_t>(uint64_t(bands), NextMask));
    if (workers_.empty()) {
        for (int b = 0; b < bands; ++b)
            job(context, b, bands);
        return;
    }
    job_ = job;
    context_ = context;
    bandsDone_.store(0, std::memory_order_relaxed);
    const uint64_t ticket = (ticket_.load() & ~BandBits) + GenerationStep + (uint64_t(bands) << BandFieldBits);
    ticket_.store(ticket);
    WakeSleepers();
    DoBands(ticket);
    // A band still out belongs to a thread that is drawing it (or was taken off its core meanwhile).
    for (int spin = 0; bandsDone_.load(std::memory_order_acquire) < bands; ++spin) {
        if (spin < SpinsBeforeYield)
            EK_CPU_RELAX();
        else
            std::this_thread::yield();
    }
}

int DrawingThreadsForThisMachine()
{
    // The cores this process may run on, which a container or taskset may keep below the machine's.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed)
                                                                          : int(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, 8);
}

} // namespace ek
