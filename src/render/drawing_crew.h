// The frame's fixed crew of drawing threads, made once with the frame: a job is split into bands that the
// crew and the calling thread take in turn, and Run returns when every band is done. Used by the frame's
// clear, its copies to the window (plain and enlarged) and the map renderer; nothing else of the game
// runs on these threads.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace ek {

class DrawingCrew {
public:
    using BandJob = void (*)(void* context, int band, int bands);

    // `threads` counts the calling thread: 1 makes no thread at all and runs every band in Run itself.
    explicit DrawingCrew(int threads);
    ~DrawingCrew();
    DrawingCrew(const DrawingCrew&) = delete;
    DrawingCrew& operator=(const DrawingCrew&) = delete;

    int Threads() const { return int(workers_.size()) + 1; }
    // job(context, band, bands) for every band from 0 to bands - 1, on whichever thread is free.
    void Run(int bands, BandJob job, void* context);

private:
    void Work();
    // Takes the next band of the job that `ticket` belongs to; false when none is left.
    bool TakeBand(uint64_t& ticket, int& band);
    void DoBands(uint64_t ticket);
    // Sleeps until the ticket's generation differs from `seen` or the crew stops.
    void SleepWhileIdle(uint64_t seen);
    void WakeSleepers();

    std::vector<std::thread> workers_;
    // The job's generation, its bands and the next band to take: a thread that wakes late can never
    // take a band of a newer job under the old job's name.
    std::atomic<uint64_t> ticket_{0};
    std::atomic<int> bandsDone_{0};
    std::atomic<bool> stopping_{false};
    // Sleeping goes through a lock: a sleeper counts itself before it looks at the ticket, and Run looks
    // at the count after it changed the ticket, so one of the two always sees the other.
    std::mutex sleepLock_;
    std::condition_variable wake_;
    std::atomic<int> sleepers_{0};
    BandJob job_ = nullptr;
    void* context_ = nullptr;
};

// How many drawing threads the game uses here: one per core it may run on, at most eight (the memory
// is busy long before that).
int DrawingThreadsForThisMachine();

} // namespace ek
