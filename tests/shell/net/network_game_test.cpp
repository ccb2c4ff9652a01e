// Two machines in one process, over the simulated line with a virtual clock: they agree, start the
// same game, leave the briefing together and play in lockstep, and each machine's digests equal, tick
// for tick, one machine playing both players' same inputs; a machine whose world is changed is caught at
// that tick with a report; versions that differ are refused by name; a partner who leaves is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "net/simulated_link.h"
#include "replay/replay_reader.h"
#include "replay_run.h"
#include "shell/flow_world.h"
#include "shell/input/input.h"
#include "shell/net/network_game.h"
#include "shell/net/network_tick.h"
#include "shell/screens/play_steps.h"
#include "shell/screens/timer_tick.h"
#include "world/player_keys.h"
#include "world/world_digest.h"

namespace ek::test {
namespace {

using net::PlayerInput;

// What player p does in the t-th input he gives: walks, turns, strikes and casts in a fixed pattern.
PlayerInput Scripted(int p, uint32_t t)
{
    PlayerInput in;
    // The first input is given in the timer event that leaves the briefing, which lets every key go.
    if (t == 0)
        return in;
    const uint32_t phase = (t / 6 + uint32_t(p) * 3) % 8;
    const uint8_t moves[8] = {net::ForwardBit,   net::ForwardBit | net::TurnLeftBit,
                              net::SwordBit,     net::ForwardBit,
                              net::TurnRightBit, net::CastBit,
                              net::BackwardBit,  0};
    in.keys = moves[phase];
    return in;
}

struct Machine {
    std::unique_ptr<HeadlessGame> h;
    std::vector<uint64_t> digests;
    int player;

    Machine(net::Network& network, int p, uint64_t seed) : player(p)
    {
        HeadlessOptions o = FlowOptions();
        o.seed = seed;
        h = MakeHeadlessGame(o);
        CreateFrame(h->game.frame, FlowWidth, FlowHeight);
        LoadSpriteSheets(h->game.sheets);
        h->game.w.ViewWidth = FlowWidth;
        h->game.w.ViewHeight = FlowHeight;
        h->game.network = &network;
    }
    Game& g() { return h->game; }

    // The keys this player holds for the input the session asks of him next.
    void HoldScriptedKeys()
    {
        NetworkGame* n = g().netGame.get();
        if (!n || !n->session || n->phase != NetPhase::Playing)
            return;
        const uint32_t given = n->session->NextLocalTick() - n->session->InputDelay();
        const PlayerInput in = Scripted(player, given);
        const uint8_t* keys = &KeysOfPlayer[0].turnLeft;
        const uint8_t bits[7] = {net::TurnLeftBit, net::TurnRightBit, net::ForwardBit,  net::BackwardBit,
                                 net::CastBit,     net::SwordBit,     net::NextSpellBit};
        for (int i = 0; i < 7; ++i)
            g().w.KeyState[keys[i]] = (in.keys & bits[i]) ? 1 : 0;
    }

    void TimerEvent()
    {
        if (g().netGame && g().netGame->phase == NetPhase::Briefing && !g().netGame->readyLocal)
            OnKeyDown(g(), 32);
        HoldScriptedKeys();
        if (g().netGame && !g().netGame->onTick)
            g().netGame->onTick = [this](uint32_t, uint64_t d) { digests.push_back(d); };
        OnTimer(g());
    }
};

struct TwoMachines {
    net::SimulatedNetwork line;
    Machine host, guest;
    explicit TwoMachines(const net::LineConditions& c, bool deathmatch = false)
        : line(c), host(line.Side(0), 0, 11), guest(line.Side(1), 1, 12)
    {
        NetworkSettings hs;
        hs.deathmatch = deathmatch;
        hs.name = "Wirt";
        HostNetworkGame(host.g(), hs);
        NetworkSettings gs;
        gs.host = false;
        gs.address = "wirt";
        gs.name = "Gäst";
        gs.maleHero = false;
        JoinNetworkGame(guest.g(), gs);
    }
    void Run(uint32_t ms)
    {
        for (uint32_t t = 0; t < ms; t += 10) {
            line.Advance(10);
            ServiceNetwork(host.g());
            ServiceNetwork(guest.g());
            if (line.Now() % 100 == 0) {
                host.TimerEvent();
                guest.TimerEvent();
            }
        }
    }
};

// One machine playing both players' inputs with the same start: the game at one keyboard that the two
// machines together must be, tick for tick.
std::vector<uint64_t> LocalTwoPlayerRun(const net::StartPacket& start, size_t ticks)
{
    auto h = MakeHeadlessGame(FlowOptions());
    Game& g = h->game;
    CreateFrame(g.frame, FlowWidth, FlowHeight);
    LoadSpriteSheets(g.sheets);
    BeginSharedGame(g, start, "");
    g.w.FrameCounter = 0;
    LeaveBriefing(g);
    ShellTickHost host(g, [](Game&) {});
    std::vector<uint64_t> digests;
    for (uint32_t t = 0; t < ticks; ++t) {
        std::array<PlayerInput, 2> both{};
        if (t >= start.inputDelay)
            both = {Scripted(0, t - start.inputDelay), Scripted(1, t - start.inputDelay)};
        PlayAgreedTick(g, both, host);
        digests.push_back(SimulationDigest(g.w));
    }
    return digests;
}

TEST(NetworkGame, BothMachinesPlayTheLocalGameTickForTick)
{
    struct Case {
        const char* name;
        net::LineConditions line;
        bool deathmatch;
    };
    const Case cases[] = {
        {"cooperative on a clean line", {0, 2, 0, 0, 0, 1}, false},
        {"deathmatch: 20 % loss, reordering, 300 ± 100 ms, a 5 s outage", {20, 300, 100, 15000, 20000, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoMachines m(c.line, c.deathmatch);
        m.Run(45000);
        ASSERT_TRUE(m.host.g().netGame);
        ASSERT_TRUE(m.guest.g().netGame);
        EXPECT_EQ(m.host.g().netGame->phase, NetPhase::Playing) << m.host.g().netGame->endMessage;
        const size_t ran = std::min(m.host.digests.size(), m.guest.digests.size());
        ASSERT_GT(ran, 100u);
        const std::vector<uint64_t> local = LocalTwoPlayerRun(m.host.g().netGame->start, ran);
        for (size_t t = 0; t < ran; ++t) {
            ASSERT_EQ(m.host.digests[t], local[t]) << "host, tick " << t;
            ASSERT_EQ(m.guest.digests[t], local[t]) << "guest, tick " << t;
        }
        EXPECT_EQ(m.guest.g().w.Players[1].name.View(), "G\xE4st");
        EXPECT_EQ(m.host.g().w.Deathmatch, c.deathmatch ? 1 : 0);
    }
}

TEST(NetworkGame, ChangedWorldIsCaughtAtItsTickWithAReport)
{
    ScratchDir dir;
    TwoMachines m({10, 50, 20, 0, 0, 5});
    m.host.g().files.replayFolder = dir.File("host");
    m.guest.g().files.replayFolder = dir.File("guest");
    m.Run(8000);
    ASSERT_EQ(m.guest.g().netGame->phase, NetPhase::Playing);
    // Something that no input did: a creature's health on one machine only.
    m.guest.g().w.ObjectTable[5].health += 7;
    const size_t before = m.guest.digests.size();
    m.Run(6000);
    EXPECT_FALSE(m.host.g().netGame) << "the game has ended";
    EXPECT_FALSE(m.guest.g().netGame);
    const std::vector<std::string> shown = m.host.h->platform.Shown(WindowKind::Message);
    ASSERT_FALSE(shown.empty());
    const std::string expected = "Die Spiele sind auseinandergelaufen (Tick " + std::to_string(before) + ")";
    EXPECT_NE(shown.back().find(expected), std::string::npos) << shown.back();
    const std::string report = dir.File("host") + "/auseinandergelaufen-tick" + std::to_string(before) + ".txt";
    std::ifstream in(report);
    ASSERT_TRUE(in) << report;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Objekt 5.health"), std::string::npos) << text;
    EXPECT_EQ(m.host.g().w.GameState, StateTitle);
}

// The game the host played, until the guest left, is kept as a replay that plays back to its digests.
TEST(NetworkGame, GameIsKeptAsAReplay)
{
    ScratchDir dir;
    TwoMachines m({10, 40, 20, 0, 0, 2}, true);
    m.host.g().recording.folder = dir.File("replays");
    m.Run(25000);
    ASSERT_EQ(m.host.g().netGame->phase, NetPhase::Playing);
    LeaveNetworkGame(m.guest.g());
    m.Run(1000);
    ASSERT_FALSE(m.host.g().netGame);
    std::vector<std::filesystem::path> replays;
    for (const auto& e : std::filesystem::directory_iterator(dir.File("replays")))
        if (e.path().extension() == ".ekrep")
            replays.push_back(e.path());
    ASSERT_EQ(replays.size(), 1u);
    ReplayFile file;
    std::string error;
    ASSERT_TRUE(ReadReplayFile(replays[0].string(), file, error)) << error;
    EXPECT_EQ(file.header.mode, ReplayMode::Deathmatch);
    HeadlessOptions o = FlowOptions();
    const auto h = MakeHeadlessGame(o);
    StartHeadlessGame(*h);
    const ReplayOutcome outcome = PlayWholeReplay(*h, std::move(file));
    EXPECT_FALSE(outcome.diverged) << outcome.text;
    EXPECT_GT(outcome.ticks, 200);
    EXPECT_GE(m.host.digests.size(), size_t(outcome.ticks));
}

TEST(NetworkGame, OtherVersionIsRefusedNamingBoth)
{
    net::SimulatedNetwork line({0, 5, 0, 0, 0, 1});
    Machine host(line.Side(0), 0, 1);
    NetworkSettings hs;
    HostNetworkGame(host.g(), hs);
    net::Link& fake = line.End(1);
    const std::vector<uint8_t> hello =
        net::EncodePacket(net::HelloPacket{net::ProtocolVersion, "0.9", 77, 0, "Alt", 1});
    fake.Send(net::Channel::Reliable, hello);
    for (int i = 0; i < 50; ++i) {
        line.Advance(10);
        host.TimerEvent();
    }
    EXPECT_FALSE(host.g().netGame);
    const std::vector<std::string> shown = host.h->platform.Shown(WindowKind::Message);
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find("hier Version"), std::string::npos) << shown.back();
    EXPECT_NE(shown.back().find("beim Mitspieler Version 0.9 (Regeln 77"), std::string::npos) << shown.back();
}

TEST(NetworkGame, PartnerWhoLeavesEndsTheGameWithAMessage)
{
    TwoMachines m({0, 20, 0, 0, 0, 1});
    m.Run(5000);
    ASSERT_EQ(m.host.g().netGame->phase, NetPhase::Playing);
    LeaveNetworkGame(m.guest.g());
    m.Run(1000);
    EXPECT_FALSE(m.host.g().netGame);
    const std::vector<std::string> shown = m.host.h->platform.Shown(WindowKind::Message);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Netzwerkspiel: G\u00e4st hat das Spiel verlassen.");
    EXPECT_EQ(m.host.g().w.GameState, StateTitle);
}

} // namespace
} // namespace ek::test
