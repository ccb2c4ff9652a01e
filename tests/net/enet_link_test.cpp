// The ENet connection over the loopback device: a guest finds the host, both channels carry packets,
// two lockstep sessions play the same ticks over it, and a guest who leaves is seen to leave.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/enet/enet_link.h"
#include "net/lockstep_session.h"
#include "world/io_error.h"

namespace ek::net {
namespace {

// The tests run both ends of a connection in one thread over loopback, so a link makes progress
// only when the test services it. Pair opens the two links and Meet brings them together before a
// test sends packets or builds sessions on them. Waiting loops count their rounds, so a connection
// that never comes about ends in a failed check instead of a hang. The sessions take their time
// from this steady clock, which never steps back.
uint32_t NowMs()
{
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

struct Pair {
    // Must stay declared before guest: members are initialised in this order, and the guest's
    // address needs the port that the system chose for port 0.
    std::unique_ptr<EnetLink> host = EnetLink::Listen(0);
    std::unique_ptr<EnetLink> guest = EnetLink::Connect("127.0.0.1", host->Port());

    // Both ends serviced until they know each other (a few milliseconds on loopback).
    bool Meet()
    {
        for (int i = 0; i < 500 && !(host->Connected() && guest->Connected()); ++i) {
            host->Poll(2);
            guest->Poll(2);
        }
        return host->Connected() && guest->Connected();
    }
};

TEST(EnetLink, PacketsCrossOnBothChannels)
{
    Pair p;
    ASSERT_NE(p.host->Port(), 0);
    ASSERT_TRUE(p.Meet());
    const std::vector<uint8_t> reliable = {1, 2, 3}, unreliable = {9};
    p.guest->Send(Channel::Reliable, reliable);
    p.guest->Send(Channel::Unreliable, unreliable);
    std::vector<std::vector<uint8_t>> got;
    std::vector<uint8_t> bytes;
    // Only the guest is polled here; the host's packets have to come out of Receive alone.
    for (int i = 0; i < 500 && got.size() < 2; ++i) {
        p.guest->Poll(1);
        while (p.host->Receive(bytes))
            got.push_back(bytes);
    }
    ASSERT_EQ(got.size(), 2u);
    // Order holds within a channel, not between the two, so either may arrive first.
    EXPECT_TRUE((got[0] == reliable && got[1] == unreliable) || (got[1] == reliable && got[0] == unreliable));
}

TEST(EnetLink, SessionsRunTheSameTicksAndALeavingGuestIsSeen)
{
    Pair p;
    ASSERT_TRUE(p.Meet());
    LockstepSession host(*p.host, 0, 1), guest(*p.guest, 1, 1);
    uint64_t hostState = 1, guestState = 1;
    auto play = [](LockstepSession& s, uint64_t& state, uint32_t now) {
        s.Receive(now);
        if (s.WantsLocalInput()) {
            PlayerInput in;
            // The factor is 2 for the host and 3 for the guest, so their keys differ: at tick 1
            // they are 2 and 3 before the mask.
            in.keys = uint8_t((s.NextTick() * (s.LocalPlayer() + 2)) & AllActionBits);
            s.AddLocalInput(in);
        }
        while (s.TickReady()) {
            // Read before TakeTick moves the session on, so that the digest is recorded under the
            // tick it belongs to.
            const uint32_t tick = s.NextTick();
            const auto both = s.TakeTick();
            // The unequal weights make swapped players show: from state 1, keys 2 and 3 give 31 +
            // 14 + 3 = 48, but 3 and 2 give 54.
            state = state * 31 + both[0].keys * 7 + both[1].keys;
            s.RecordDigest(tick, state);
        }
        s.Flush(now);
    };
    for (int i = 0; i < 5000 && (host.NextTick() < 200 || guest.NextTick() < 200); ++i) {
        play(host, hostState, NowMs());
        play(guest, guestState, NowMs());
        p.host->Poll(0);
        p.guest->Poll(0);
    }
    ASSERT_GE(host.NextTick(), 200u);
    ASSERT_GE(guest.NextTick(), 200u);
    // The two states are not compared here; the sessions do that through the digests they
    // exchange.
    EXPECT_FALSE(host.DesyncTick());
    EXPECT_LT(host.RoundTripMs(), 100u);

    p.guest->Disconnect();
    for (int i = 0; i < 500 && !p.host->Closed(); ++i)
        p.host->Poll(2);
    EXPECT_TRUE(p.host->Closed());
}

TEST(EnetLink, AddressesAreSplitAndBadOnesRefused)
{
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        uint16_t port;
    };
    // A missing port means the default, and brackets are taken off the host. 70000 does not fit in
    // 16 bits.
    const Case cases[] = {
        {"192.168.1.5:4000", true, "192.168.1.5", 4000},
        {"spielrechner", true, "spielrechner", DefaultPort},
        {"[::1]:27961", true, "::1", 27961},
        {"host:0", false, "", 0},
        {"host:70000", false, "", 0},
        {"host:12ab", false, "", 0},
        {":4000", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string host;
        uint16_t port = 0;
        EXPECT_EQ(SplitAddress(c.text, DefaultPort, host, port), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(host, c.host);
            EXPECT_EQ(port, c.port);
        }
    }
}

TEST(EnetLink, TakenPortIsSaidInPlainWords)
{
    std::unique_ptr<EnetLink> first = EnetLink::Listen(0);
    try {
        // The first link must still be alive here, since it is what holds the port.
        EnetLink::Listen(first->Port());
        FAIL() << "a second host on the same port";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("belegt"), std::string::npos);
    }
}

} // namespace
} // namespace ek::net
