// Two ends of a network connection in one process, on a virtual clock: unreliable packets are lost,
// delayed and reordered as a bad line does it; reliable ones arrive late but in order; an outage holds
// back everything in both directions. For the lockstep tests, which run two sessions side by side.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "net/network.h"

namespace ek::net {

struct LineConditions {
    int lossPercent = 0;       // of unreliable packets
    uint32_t delayMs = 0;      // one way
    uint32_t jitterMs = 0;     // ± around the delay, which reorders packets
    uint32_t outageFromMs = 0; // nothing passes in [outageFromMs, outageToMs)
    uint32_t outageToMs = 0;
    uint64_t seed = 1;
};

class SimulatedNetwork {
public:
    explicit SimulatedNetwork(const LineConditions& line);
    ~SimulatedNetwork();
    Link& End(int side); // 0 or 1
    // The two machines' views of this line: side 0 listens, side 1 connects; both are connected at once
    // and read the virtual clock.
    Network& Side(int side);
    void Advance(uint32_t ms) { now_ += ms; }
    uint32_t Now() const { return now_; }
    // Closes one end, as a partner who quits or is killed.
    void Close(int side);
    uint64_t BytesSent(int side) const;

private:
    class Endpoint;
    class SideNetwork;
    struct InFlight {
        uint32_t arrival;
        uint64_t order;
        std::vector<uint8_t> bytes;
    };
    void Carry(int from, Channel channel, const std::vector<uint8_t>& bytes);
    bool Deliver(int to, std::vector<uint8_t>& bytes);
    uint32_t AfterOutage(uint32_t t) const;
    uint32_t Draw(uint32_t below);

    LineConditions line_;
    uint32_t now_ = 0;
    uint64_t random_;
    uint64_t order_ = 0;
    uint32_t lastReliable_[2] = {};
    bool closed_[2] = {};
    uint32_t closeSeenAt_[2] = {};
    uint64_t bytes_[2] = {};
    std::deque<InFlight> towards_[2];
    std::unique_ptr<Endpoint> ends_[2];
    std::unique_ptr<SideNetwork> sides_[2];
};

} // namespace ek::net
