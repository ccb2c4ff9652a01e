// Two lockstep sessions over the simulated line with a virtual clock: whatever the line loses, delays,
// reorders or holds back, both machines run the same ticks with the same inputs as one machine would;
// a digest that differs is found at its tick; a partner who leaves or falls silent is noticed.
#include <gtest/gtest.h>

#include <vector>

#include "net/lockstep_session.h"
#include "net/simulated_link.h"

namespace ek::net {
namespace {

// What player p does in tick t of the scripted game: keys that change every few ticks, a typed
// character now and then.
PlayerInput Scripted(int p, uint32_t t)
{
    PlayerInput in;
    in.keys = uint8_t(((t / 3) * (p + 3) + t / 7) & AllActionBits);
    if (t % 17 == 5) {
        in.typedCount = 1;
        in.typed[0] = uint8_t('a' + (t + p) % 26);
    }
    return in;
}

// A stand-in world: a digest chained over both players' inputs, which differs from the first
// differing input on.
uint64_t Step(uint64_t state, const std::array<PlayerInput, 2>& both)
{
    for (const PlayerInput& in : both) {
        state = (state ^ in.keys ^ (uint64_t(in.typedCount) << 16) ^ (uint64_t(in.typed[0]) << 24)) * 0x100000001B3ULL;
    }
    return state;
}

std::vector<uint64_t> LocalRun(uint8_t delay, uint32_t ticks)
{
    std::vector<uint64_t> digests;
    uint64_t state = 0xCBF29CE484222325ULL;
    for (uint32_t t = 0; t < ticks; ++t) {
        std::array<PlayerInput, 2> both{};
        if (t >= delay)
            both = {Scripted(0, t - delay), Scripted(1, t - delay)};
        state = Step(state, both);
        digests.push_back(state);
    }
    return digests;
}

struct Machine {
    LockstepSession session;
    uint64_t state = 0xCBF29CE484222325ULL;
    uint32_t given = 0;
    std::vector<uint64_t> digests;
    uint64_t plant = 0; // a difference planted into the world at this tick (0: none)

    Machine(Link& link, int player, uint8_t delay) : session(link, player, delay) {}

    // One timer event: the local key for the next tick within the delay, then every tick now ready.
    void TimerEvent(uint32_t now)
    {
        session.Receive(now);
        if (session.WantsLocalInput())
            session.AddLocalInput(Scripted(session.LocalPlayer(), given++));
        while (session.TickReady()) {
            const uint32_t tick = session.NextTick();
            state = Step(state, session.TakeTick());
            if (plant != 0 && tick == plant)
                state ^= 1;
            digests.push_back(state);
            session.RecordDigest(tick, state);
        }
        session.Flush(now);
    }
};

struct Duel {
    SimulatedNetwork net;
    Machine host, guest;
    explicit Duel(const LineConditions& line, uint8_t delay = 2)
        : net(line), host(net.End(0), 0, delay), guest(net.End(1), 1, delay)
    {
    }

    // Runs both machines' 100 ms timers, serviced every 10 ms, for `ms` of virtual time.
    void Run(uint32_t ms)
    {
        for (uint32_t t = 0; t < ms; t += 10) {
            net.Advance(10);
            const uint32_t now = net.Now();
            if (now % 100 == 0) {
                host.TimerEvent(now);
                guest.TimerEvent(now + 0);
            } else {
                host.session.Service(now);
                guest.session.Service(now);
            }
        }
    }
};

TEST(Lockstep, BadLineGivesTheLocalGameTickForTick)
{
    struct Case {
        const char* name;
        LineConditions line;
    };
    const Case cases[] = {
        {"clean line", {0, 1, 0, 0, 0, 1}},
        {"loss, reordering, 300 ± 100 ms, a 5 s outage", {20, 300, 100, 20000, 25000, 7}},
        {"heavy loss", {50, 50, 40, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel d(c.line);
        d.Run(60000);
        const size_t ran = std::min(d.host.digests.size(), d.guest.digests.size());
        ASSERT_GT(ran, 200u);
        const std::vector<uint64_t> local = LocalRun(2, uint32_t(ran));
        for (size_t t = 0; t < ran; ++t) {
            ASSERT_EQ(d.host.digests[t], local[t]) << "host, tick " << t;
            ASSERT_EQ(d.guest.digests[t], local[t]) << "guest, tick " << t;
        }
        EXPECT_FALSE(d.host.session.DesyncTick());
        EXPECT_FALSE(d.guest.session.DesyncTick());
    }
}

TEST(Lockstep, OutageStallsBothAndTheyCatchUp)
{
    Duel d({0, 20, 0, 10000, 15000, 1});
    d.Run(12000);
    const size_t during = d.host.digests.size();
    EXPECT_GT(d.host.session.SilentMs(d.net.Now()), WaitNoticeMs);
    d.Run(2000);
    EXPECT_EQ(d.host.digests.size(), during) << "no tick runs without the partner's input";
    d.Run(4000);
    EXPECT_LT(d.host.session.SilentMs(d.net.Now()), WaitNoticeMs);
    EXPECT_GT(d.host.digests.size(), during + 20);
}

TEST(Lockstep, PlantedDifferenceIsTheDesyncTick)
{
    Duel d({20, 150, 50, 0, 0, 5});
    d.guest.plant = 137;
    d.Run(40000);
    ASSERT_TRUE(d.host.session.DesyncTick());
    ASSERT_TRUE(d.guest.session.DesyncTick());
    EXPECT_EQ(*d.host.session.DesyncTick(), 137u);
    EXPECT_EQ(*d.guest.session.DesyncTick(), 137u);
    EXPECT_FALSE(d.host.session.TickReady()) << "a desynced game runs no further";
}

TEST(Lockstep, PartnerWhoLeavesOrFallsSilentIsNoticed)
{
    Duel d({0, 20, 0, 0, 0, 1});
    d.Run(2000);
    d.guest.session.SendControl(ByePacket{"Spiel verlassen"});
    d.Run(500);
    EXPECT_TRUE(d.host.session.PartnerGone());
    const std::optional<Packet> bye = d.host.session.NextControl();
    ASSERT_TRUE(bye);
    EXPECT_EQ(std::get<ByePacket>(*bye).reason, "Spiel verlassen");

    Duel silent({0, 20, 0, 0, 0, 1});
    silent.Run(2000);
    silent.net.Close(1);
    silent.Run(1000);
    EXPECT_TRUE(silent.host.session.PartnerGone());
}

TEST(Lockstep, RoundTripIsMeasuredWithoutTheWaitBetweenTicks)
{
    Duel d({0, 150, 0, 0, 0, 1});
    d.Run(5000);
    EXPECT_NEAR(double(d.host.session.RoundTripMs()), 300.0, 30.0);
    EXPECT_NEAR(double(d.guest.session.RoundTripMs()), 300.0, 30.0);
}

TEST(Lockstep, ControlPacketsArriveInOrderOverALossyLine)
{
    Duel d({30, 100, 80, 0, 0, 9});
    for (uint32_t i = 0; i < 20; ++i)
        d.host.session.SendControl(CommandPacket{i, CommandKind::Ready, 0});
    d.Run(10000);
    for (uint32_t i = 0; i < 20; ++i) {
        const std::optional<Packet> p = d.guest.session.NextControl();
        ASSERT_TRUE(p);
        EXPECT_EQ(std::get<CommandPacket>(*p).tick, i);
    }
}

} // namespace
} // namespace ek::net
