/*
 * Joins two connection ends in memory, with a clock, delay, jitter, loss and an outage of its own.
 * A Send at one end goes to Carry, which decides at once whether and when the packet arrives and
 * files it in the other side's queue by arrival time; Receive takes it from there through Deliver
 * once now_ has reached that time. This code only reads now_. Both directions share one random
 * generator, so a run repeats only with the same seed and the same order of sends.
 */
#include "net/simulated_link.h"

#include <algorithm>

namespace ek::net {

class SimulatedNetwork::Endpoint : public Connection {
public:
    Endpoint(SimulatedNetwork& net, int side) : net_(net), side_(side) {}
    void Send(Channel channel, std::span<const uint8_t> bytes) override
    {
        net_.Carry(side_, channel, {bytes.begin(), bytes.end()});
    }
    bool Receive(std::vector<uint8_t>& bytes) override { return net_.Deliver(side_, bytes); }
    // The other side's close is seen once what it sent before has arrived, as a goodbye is.
    bool Closed() const override
    {
        const int other = 1 - side_;
        // A side sees its own close at once. For the other's, the clock must have reached
        // closeSeenAt_ and this side's queue must be empty, so a goodbye that has arrived but not
        // been read keeps the connection open until Receive takes it.
        return net_.closed_[side_] ||
               (net_.closed_[other] && net_.now_ >= net_.closeSeenAt_[other] && net_.towards_[side_].empty());
    }
    // Carry puts packets straight into the queue, so there is nothing to move; it neither waits
    // nor advances the clock.
    void Poll(uint32_t) override {}
    bool Connected() const override { return !Closed(); }
    // The plain delay there and back, without jitter or resends.
    uint32_t RoundTripMs() const override { return 2 * net_.line_.delayMs; }
    uint64_t BytesSent() const override { return net_.bytes_[side_]; }
    uint16_t LocalPort() const override { return 0; }
    void Disconnect() override { net_.Close(side_); }

private:
    SimulatedNetwork& net_;
    int side_;
};

// Hands out its side's end once; the connection object the game holds forwards to it.
class SimulatedNetwork::SideNetwork : public Network {
public:
    SideNetwork(SimulatedNetwork& net, int side) : net_(net), side_(side) {}
    // Host, port and order of calls do not matter, as the two ends are joined from the start.
    std::unique_ptr<Connection> Listen(uint16_t) override { return Forward(); }
    std::unique_ptr<Connection> Connect(const std::string&, uint16_t) override { return Forward(); }
    uint32_t NowMs() override { return net_.Now(); }

private:
    class Forwarder : public Connection {
    public:
        explicit Forwarder(Connection& end) : end_(end) {}
        void Send(Channel c, std::span<const uint8_t> b) override { end_.Send(c, b); }
        bool Receive(std::vector<uint8_t>& b) override { return end_.Receive(b); }
        bool Closed() const override { return end_.Closed(); }
        void Poll(uint32_t ms) override { end_.Poll(ms); }
        bool Connected() const override { return end_.Connected(); }
        uint32_t RoundTripMs() const override { return end_.RoundTripMs(); }
        uint64_t BytesSent() const override { return end_.BytesSent(); }
        uint16_t LocalPort() const override { return 0; }
        void Disconnect() override { end_.Disconnect(); }

    private:
        Connection& end_;
    };
    // Each call gives a new forwarder to the same endpoint, which ends_ goes on owning. Destroying
    // the forwarder does not close the line, and the SimulatedNetwork must outlive it.
    std::unique_ptr<Connection> Forward() { return std::make_unique<Forwarder>(*net_.ends_[side_]); }
    SimulatedNetwork& net_;
    int side_;
};

// The lowest bit is set because xorshift never leaves a state of zero; seeds 4 and 5 therefore
// give the same line.
SimulatedNetwork::SimulatedNetwork(const LineConditions& line) : line_(line), random_(line.seed | 1)
{
    for (int side = 0; side < 2; ++side) {
        ends_[side] = std::make_unique<Endpoint>(*this, side);
        sides_[side] = std::make_unique<SideNetwork>(*this, side);
    }
}

Network& SimulatedNetwork::Side(int side) { return *sides_[side & 1]; }

// Defaulted here because Endpoint and SideNetwork are complete types only in this file.
SimulatedNetwork::~SimulatedNetwork() = default;

Link& SimulatedNetwork::End(int side) { return *ends_[side & 1]; }

void SimulatedNetwork::Close(int side)
{
    closed_[side & 1] = true;
    // Not before the last packet can have arrived: at 1000 with delay 50 and jitter 10 that is
    // 1060, or 1200 if a resent reliable packet is due then.
    closeSeenAt_[side & 1] = std::max(now_ + line_.delayMs + line_.jitterMs, lastReliable_[side & 1]);
}

uint64_t SimulatedNetwork::BytesSent(int side) const { return bytes_[side & 1]; }

// xorshift64*: the line's own dice, apart from the game's generator.
uint32_t SimulatedNetwork::Draw(uint32_t below)
{
    random_ ^= random_ >> 12;
    random_ ^= random_ << 25;
    random_ ^= random_ >> 27;
    return below == 0 ? 0 : uint32_t((random_ * 2685821657736338717ULL) >> 32) % below;
}

uint32_t SimulatedNetwork::AfterOutage(uint32_t t) const
{
    // The end is not part of the outage: with 1000 to 3000, both 1000 and 2999 become 3000, and
    // 3000 stays.
    return (t >= line_.outageFromMs && t < line_.outageToMs) ? line_.outageToMs : t;
}

void SimulatedNetwork::Carry(int from, Channel channel, const std::vector<uint8_t>& bytes)
{
    // Nothing is carried once either side has closed, so a goodbye has to be sent before
    // Disconnect. Packets already under way still arrive.
    if (closed_[from] || closed_[1 - from])
        return;
    // Counted before the loss is drawn: lost packets count too, and resends are not added.
    bytes_[from] += bytes.size();
    const bool inOutage = now_ >= line_.outageFromMs && now_ < line_.outageToMs;
    if (channel == Channel::Unreliable && (inOutage || Draw(100) < uint32_t(line_.lossPercent)))
        return;
    const uint32_t jitter = line_.jitterMs == 0 ? 0 : Draw(2 * line_.jitterMs + 1);
    // Jitter only ever delays. With jitterMs 10 the draw is 0 to 20: 7 adds nothing, 15 adds 5 and
    // 20 adds 10.
    uint32_t arrival = now_ + line_.delayMs + jitter - std::min(jitter, line_.jitterMs);
    // With a delay of 40 each lost try adds 130 ms. The loop ends only if lossPercent is below
    // 100.
    if (channel == Channel::Reliable) {
        // A resent packet: a lost try costs one more round trip; order is kept.
        while (Draw(100) < uint32_t(line_.lossPercent))
            arrival += 2 * line_.delayMs + 50;
        // lastReliable_ has itself been moved past the outage, so taking the later of the two
        // cannot fall back into it.
        arrival = std::max(AfterOutage(arrival), lastReliable_[from]);
        lastReliable_[from] = arrival;
    } else if (arrival >= line_.outageFromMs && arrival < line_.outageToMs) {
        // Sent before the outage but due during it, an unreliable packet is lost.
        return;
    }
    std::deque<InFlight>& q = towards_[1 - from];
    InFlight f{arrival, order_++, bytes};
    // Keeps the queue sorted so that Deliver need only look at the front. Unreliable packets may
    // overtake others; with equal arrival times the one sent first comes first.
    auto at = std::upper_bound(q.begin(), q.end(), f, [](const InFlight& a, const InFlight& b) {
        return a.arrival != b.arrival ? a.arrival < b.arrival : a.order < b.order;
    });
    q.insert(at, std::move(f));
}

bool SimulatedNetwork::Deliver(int to, std::vector<uint8_t>& bytes)
{
    std::deque<InFlight>& q = towards_[to];
    if (q.empty() || q.front().arrival > now_)
        return false;
    bytes = std::move(q.front().bytes);
    q.pop_front();
    return true;
}

} // namespace ek::net
