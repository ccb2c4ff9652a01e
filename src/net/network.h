// Where connections come from: the host listens, the guest connects, and both read one clock. The ENet
// backend gives real ones over UDP; the simulated network gives both ends of one line on a virtual clock.
// Held by the Game for the network game's start; the lockstep session sees only the Link.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/link.h"

namespace ek::net {

class Connection : public Link {
public:
    // Moves packets between the transport and the queues, waiting up to waitMs for the first event.
    virtual void Poll(uint32_t waitMs) = 0;
    virtual bool Connected() const = 0;
    virtual uint32_t RoundTripMs() const = 0;
    virtual uint64_t BytesSent() const = 0;
    // The port this end listens or sends from (0 where there is none, as on the simulated line).
    virtual uint16_t LocalPort() const = 0;
    // Says goodbye to the partner; the connection is closed afterwards.
    virtual void Disconnect() = 0;
};

class Network {
public:
    virtual ~Network() = default;
    // Both throw IoError with a plain German text when the port or the address cannot be used.
    virtual std::unique_ptr<Connection> Listen(uint16_t port) = 0;
    virtual std::unique_ptr<Connection> Connect(const std::string& host, uint16_t port) = 0;
    virtual uint32_t NowMs() = 0;
};

} // namespace ek::net
