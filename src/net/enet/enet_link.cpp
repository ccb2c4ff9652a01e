/*
 * Carries packets between two players over ENet, with one peer per host. Listen and Connect only
 * open the host; the link counts as connected once a later Poll or Receive meets the connect
 * event, so it has to be serviced regularly. Poll turns ENet's events into flags and a queue,
 * which Receive empties in order of arrival. Failures while opening are thrown as IoError, whereas
 * a packet that can't be sent is dropped silently.
 */
#include "net/enet/enet_link.h"

#include <chrono>
#include <deque>

#include <enet/enet.h>

#include "world/io_error.h"

namespace ek::net {

namespace {

// A partner silent this long is given up by the game itself (30 s, with its own messages on the way);
// ENet must not drop the connection earlier, since a line that comes back should find the game there.
constexpr enet_uint32 PeerTimeoutMs = 30000;
// Send uses the Channel value as ENet's channel number, so each value must stay below this count.
constexpr size_t ChannelCount = 2;

} // namespace

// Exists only after enet_initialize succeeded, so its destructor pairs each start with one
// deinitialise, also when Listen or Connect throws halfway. The peer belongs to the host and goes
// with it.
struct EnetLink::Impl {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool listening = false;
    std::deque<std::vector<uint8_t>> arrived;
    ~Impl()
    {
        if (host)
            enet_host_destroy(host);
        enet_deinitialize();
    }
};

EnetLink::EnetLink(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

EnetLink::~EnetLink()
{
    // Sends the notice at once, while the host still exists; impl_ is destroyed only after this
    // body.
    if (impl_->peer && connected_)
        enet_peer_disconnect_now(impl_->peer, 0);
}

std::unique_ptr<EnetLink::Impl> EnetLink::StartEnet()
{
    if (enet_initialize() != 0)
        throw IoError("Das Netzwerk konnte nicht gestartet werden.");
    return std::make_unique<EnetLink::Impl>();
}

std::unique_ptr<EnetLink> EnetLink::Listen(uint16_t port)
{
    std::unique_ptr<Impl> impl = StartEnet();
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    impl->host = enet_host_create(&address, 1, ChannelCount, 0, 0);
    if (!impl->host)
        throw IoError("Port " + std::to_string(port) + " ist schon belegt oder nicht erlaubt.");
    impl->listening = true;
    return std::unique_ptr<EnetLink>(new EnetLink(std::move(impl)));
}

std::unique_ptr<EnetLink> EnetLink::Connect(const std::string& name, uint16_t port)
{
    std::unique_ptr<Impl> impl = StartEnet();
    ENetAddress address{};
    if (enet_address_set_host(&address, name.c_str()) != 0)
        throw IoError("Die Adresse \"" + name + "\" ist unbekannt.");
    address.port = port;
    impl->host = enet_host_create(nullptr, 1, ChannelCount, 0, 0);
    if (!impl->host)
        throw IoError("Das Netzwerk konnte nicht gestartet werden.");
    impl->peer = enet_host_connect(impl->host, &address, ChannelCount, 0);
    if (!impl->peer)
        throw IoError("Die Verbindung zu \"" + name + "\" konnte nicht begonnen werden.");
    // The 0 keeps ENet's default retry limit; equal minimum and maximum make the time limit a
    // fixed 30 seconds.
    enet_peer_timeout(impl->peer, 0, PeerTimeoutMs, PeerTimeoutMs);
    auto link = std::unique_ptr<EnetLink>(new EnetLink(std::move(impl)));
    link->peer_ = link->impl_->peer;
    return link;
}

void EnetLink::Poll(uint32_t waitMs)
{
    ENetEvent event;
    while (enet_host_service(impl_->host, &event, waitMs) > 0) {
        // Only the first call may wait; the events already queued behind it are then drained
        // without delay.
        waitMs = 0;
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            // One guest at a time: a second one is turned away (the host has room for one peer anyway).
            if (impl_->peer && impl_->peer != event.peer) {
                enet_peer_disconnect_now(event.peer, 0);
                break;
            }
            impl_->peer = event.peer;
            peer_ = event.peer;
            enet_peer_timeout(event.peer, 0, PeerTimeoutMs, PeerTimeoutMs);
            connected_ = true;
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            // Copies the bytes, since the packet is destroyed right after.
            if (event.peer == impl_->peer)
                impl_->arrived.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            // Packets that arrived before the disconnect stay queued, and Receive still hands them
            // out.
            if (event.peer == impl_->peer)
                closed_ = true;
            break;
        case ENET_EVENT_TYPE_NONE: break;
        }
    }
}

uint32_t EnetLink::RoundTripMs() const { return impl_->peer ? impl_->peer->roundTripTime : 0; }

uint16_t EnetLink::Port() const { return impl_->host->address.port; }

uint64_t EnetLink::BytesSent() const { return impl_->host->totalSentData; }

void EnetLink::Send(Channel channel, std::span<const uint8_t> bytes)
{
    if (!Connected() || closed_)
        return;
    const enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet)
        return;
    // ENet owns the packet only once it is accepted; after a failure it must be freed here.
    if (enet_peer_send(impl_->peer, enet_uint8(channel), packet) != 0)
        enet_packet_destroy(packet);
    // Sends now instead of at the next Poll.
    enet_host_flush(impl_->host);
}

bool EnetLink::Receive(std::vector<uint8_t>& bytes)
{
    if (impl_->arrived.empty())
        Poll(0);
    if (impl_->arrived.empty())
        return false;
    bytes = std::move(impl_->arrived.front());
    impl_->arrived.pop_front();
    return true;
}

void EnetLink::Disconnect()
{
    if (!impl_->peer || !connected_)
        return;
    // Lets packets already queued go out before the connection ends. The loop gives this at most
    // 10 rounds of 20 ms, about 200 ms, and discards what arrives meanwhile.
    enet_peer_disconnect_later(impl_->peer, 0);
    ENetEvent event;
    for (int i = 0; i < 10 && enet_host_service(impl_->host, &event, 20) >= 0; ++i) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT)
            break;
    }
    // Keeps the destructor from disconnecting a second time.
    connected_ = false;
    closed_ = true;
}

uint32_t EnetNetwork::NowMs()
{
    using namespace std::chrono;
    // The cut to 32 bits wraps after about 49.7 days, so times should be compared by unsigned
    // difference.
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace ek::net
