// The network game's connection over UDP through ENet: the host listens on a port for one guest, the
// guest connects to an address or name. Channel 0 carries the unreliable inputs, channel 1 the
// reliable control packets. The only code that knows ENet; made by the network game's start and the
// headless runner, used by the lockstep session through Link.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/address.h"
#include "net/network.h"

namespace ek::net {

class EnetLink : public Connection {
public:
    ~EnetLink() override;
    // Listens on port (all addresses) for one guest. Throws IoError in plain words when the port is taken.
    static std::unique_ptr<EnetLink> Listen(uint16_t port);
    // Starts connecting; Connected() says when it has. Throws IoError when the name cannot be resolved.
    static std::unique_ptr<EnetLink> Connect(const std::string& address, uint16_t port);

    // Moves packets between the socket and the queues; waits up to waitMs for the first event.
    void Poll(uint32_t waitMs) override;
    bool Connected() const override { return peer_ != nullptr && connected_; }
    uint32_t RoundTripMs() const override;
    uint16_t Port() const;
    uint16_t LocalPort() const override { return Port(); }
    uint64_t BytesSent() const override;

    void Send(Channel channel, std::span<const uint8_t> bytes) override;
    bool Receive(std::vector<uint8_t>& bytes) override;
    bool Closed() const override { return closed_; }
    // Says goodbye to the partner and waits briefly for the goodbye to leave.
    void Disconnect() override;

private:
    struct Impl;
    static std::unique_ptr<Impl> StartEnet();
    explicit EnetLink(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    void* peer_ = nullptr;
    bool connected_ = false;
    bool closed_ = false;
};

// The network of the running program: ENet's connections and the steady clock.
class EnetNetwork : public Network {
public:
    std::unique_ptr<Connection> Listen(uint16_t port) override { return EnetLink::Listen(port); }
    std::unique_ptr<Connection> Connect(const std::string& host, uint16_t port) override
    {
        return EnetLink::Connect(host, port);
    }
    uint32_t NowMs() override;
};

} // namespace ek::net
