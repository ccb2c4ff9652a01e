// The connection to the other machine as the lockstep session sees it: packets sent on an unreliable
// channel (inputs, digests) or a reliable, ordered one (everything else), and the packets that have
// arrived. The ENet backend realises it over UDP; tests use the simulated link with a virtual clock.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace ek::net {

enum class Channel : uint8_t { Unreliable = 0, Reliable = 1 };

class Link {
public:
    virtual ~Link() = default;
    virtual void Send(Channel channel, std::span<const uint8_t> bytes) = 0;
    // The next packet that has arrived, in `bytes`; false when there is none now.
    virtual bool Receive(std::vector<uint8_t>& bytes) = 0;
    // The other side closed the connection, or the transport gave up on it.
    virtual bool Closed() const = 0;
};

} // namespace ek::net
