// Fuzz target: arbitrary bytes as a packet from the other machine. The decoder either refuses them or
// gives a packet within every limit that encodes back to bytes it decodes the same way; the lockstep
// session that receives them in the middle of a game neither reads past its tables nor runs a tick
// whose inputs it does not have.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "net/lockstep_session.h"
#include "net/packets.h"

namespace {

// A line that delivers the fuzzer's bytes once, between packets of a well-behaved partner.
class OneShotLink : public ek::net::Link {
public:
    explicit OneShotLink(std::vector<std::vector<uint8_t>> packets) : packets_(std::move(packets)) {}
    void Send(ek::net::Channel, std::span<const uint8_t>) override {}
    bool Receive(std::vector<uint8_t>& bytes) override
    {
        if (next_ >= packets_.size())
            return false;
        bytes = packets_[next_++];
        return true;
    }
    bool Closed() const override { return false; }

private:
    std::vector<std::vector<uint8_t>> packets_;
    size_t next_ = 0;
};

std::vector<uint8_t> PartnerTicks(uint32_t first, uint8_t count)
{
    ek::net::InputsPacket p;
    p.sendTime = 5;
    p.firstTick = first;
    p.inputCount = count;
    return ek::net::EncodePacket(p);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    const std::optional<ek::net::Packet> p = ek::net::DecodePacket(bytes);
    if (p) {
        const std::vector<uint8_t> again = ek::net::EncodePacket(*p);
        const std::optional<ek::net::Packet> back = ek::net::DecodePacket(again);
        if (!back || ek::net::EncodePacket(*back) != again)
            std::abort();
    }
    OneShotLink link({PartnerTicks(1, 3), bytes, PartnerTicks(4, 2)});
    ek::net::LockstepSession session(link, 0, 1);
    session.Receive(10);
    for (int t = 0; t < 8; ++t) {
        if (session.WantsLocalInput())
            session.AddLocalInput({});
        if (!session.TickReady())
            break;
        const uint32_t tick = session.NextTick();
        session.TakeTick();
        session.RecordDigest(tick, 0);
    }
    // The partner's honest packets bring ticks 1 to 5; with our own inputs at most up to there can run.
    if (session.NextTick() > 6)
        std::abort();
    session.Flush(20);
    while (session.NextControl()) {
    }
    return 0;
}
