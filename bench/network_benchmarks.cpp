/*
 * Plays a hosted and a joined game against each other in one thread by stepping the two machines
 * in turn, then times a local two-player game for comparison. Each NetMachine counts the ticks its
 * session agrees on, and the host's count decides when warming up and timing end. The results come
 * back as three summary rows, or as one row with the reason if the two never start playing.
 */
#include "network_benchmarks.h"

#include <chrono>
#include <memory>

#include "bench_game.h"
#include "net/enet/enet_link.h"
#include "shell/input/input.h"
#include "shell/net/network_game.h"
#include "shell/screens/timer_tick.h"
#include "world/level_file.h"

namespace ek {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int32_t Width = 640, Height = 480;

// The game holds a pointer to network and the tick handler captures this, so a machine must stay
// where it was constructed.
struct NetMachine {
    std::unique_ptr<BenchGame> b = std::make_unique<BenchGame>(Width, Height);
    net::EnetNetwork network;
    int agreed = 0;
    NetMachine()
    {
        CreateFrame(b->game.frame, Width, Height);
        LoadSpriteSheets(b->game.sheets);
        b->game.w.ViewWidth = Width;
        b->game.w.ViewHeight = Height;
        b->game.network = &network;
    }
    Game& g() { return b->game; }

    // As the headless runner drives it: the timer whenever an input is wanted or a tick is ready.
    void Step()
    {
        // Fetched anew on every step, as the game has no network game before hosting or joining
        // and may lose it later.
        NetworkGame* n = g().netGame.get();
        if (!n)
            return;
        n->connection->Poll(0);
        ServiceNetwork(g());
        // Servicing can end the network game, after which n would point to a deleted object.
        if (!g().netGame)
            return;
        // Set here and not in the constructor, because the network game is made only by hosting or
        // joining.
        if (!n->onTick)
            n->onTick = [this](uint32_t, uint64_t) { ++agreed; };
        if (n->phase == NetPhase::Briefing && !n->readyLocal)
            OnKeyDown(g(), 32);
        // In play the timer runs only when the session can use it, so ticks follow each other as
        // fast as the two agree and not at the game's usual pace.
        const bool due = n->phase != NetPhase::Playing || n->session->WantsLocalInput() || n->session->TickReady();
        if (due) {
            // Ticks 0 to 19 leave the key up, 20 to 39 hold it down, and so on.
            g().w.KeyState[38] = (agreed / 20) % 2; // walks now and then, so the world changes
            OnTimer(g());
        }
    }
};

SummaryRow Unknown(const std::string& what, const std::string& floor, const std::string& why)
{
    SummaryRow r;
    r.what = what;
    r.floor = floor;
    r.known = false;
    r.note = why;
    return r;
}

} // namespace

std::vector<SummaryRow> MeasureNetworkPlay(int ticks)
{
    const std::string delayRow = "network: input delay chosen on loopback";
    const std::string bytesRow = "network: bytes per second per player";
    const std::string tickRow = "network: agreed tick, drawn 640x480, per machine";
    NetMachine host, guest;
    try {
        NetworkSettings hs;
        // Port 0 lets the system pick a free one. The host therefore has to be open first, so that
        // the guest can be given the actual port.
        hs.port = 0;
        HostNetworkGame(host.g(), hs);
        NetworkSettings gs;
        gs.host = false;
        gs.address = "127.0.0.1:" + std::to_string(host.g().netGame->connection->LocalPort());
        JoinNetworkGame(guest.g(), gs);
    } catch (const std::exception& e) {
        return {Unknown(delayRow, "1 tick", e.what())};
    }
    // Past the agreement and the briefing, then timed.
    for (int i = 0; i < 200000 && host.agreed < 20; ++i) {
        // The first 20 agreed ticks are not timed. The bound on the loop ends the wait if the two
        // never get into play.
        host.Step();
        guest.Step();
    }
    if (!host.g().netGame || host.agreed < 20)
        return {Unknown(delayRow, "1 tick", "the two machines did not start playing")};
    const uint8_t delay = host.g().netGame->session->InputDelay();
    const uint64_t bytesBefore = host.g().netGame->connection->BytesSent();
    const int agreedBefore = host.agreed;
    const auto from = Clock::now();
    // May stop short of the wanted ticks if the game ends, so the figures below divide by the
    // ticks really played.
    for (int i = 0; i < 2000000 && host.agreed < agreedBefore + ticks && host.g().netGame; ++i) {
        host.Step();
        guest.Step();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - from).count();
    const int played = host.agreed - agreedBefore;
    // Read before leaving, while the connection still exists.
    const uint64_t bytes = host.g().netGame ? host.g().netGame->connection->BytesSent() - bytesBefore : 0;
    LeaveNetworkGame(host.g());
    LeaveNetworkGame(guest.g());

    // The same machine's local game: a two-player tick at one keyboard, drawn at the same size.
    const LevelChoice first{LevelFileName(1), 1, 0};
    auto local = StartBenchGame(first, true, Width, Height, 20);
    const auto localFrom = Clock::now();
    for (int i = 0; i < ticks; ++i)
        RunBenchTick(*local);
    const double localSeconds = std::chrono::duration<double>(Clock::now() - localFrom).count();

    SummaryRow d;
    d.what = delayRow;
    d.floor = "goal: 1 tick";
    d.measured = delay;
    d.goal = 1;
    SummaryRow b;
    b.what = bytesRow;
    b.floor = "goal: under 2000 (ENet's headers included)";
    // Per second of game time at ten ticks a second, however fast the run was: 45000 bytes in 300
    // ticks are 30 seconds of play, or 1500 a second.
    b.measured = played > 0 ? double(bytes) / (double(played) / 10.0) : 0;
    b.goal = 2000;
    b.note = std::to_string(bytes) + " bytes in " + std::to_string(played) + " ticks";
    SummaryRow t;
    t.what = tickRow;
    t.floor = "TwoPlayerTick at one keyboard, drawn 640x480";
    // Both machines run in this one process, each its own tick: half the pair's time is one machine's.
    t.measured = played > 0 ? seconds / played / 2 : 0;
    t.floorValue = localSeconds / ticks;
    t.goal = 1.5;
    return {d, b, t};
}

} // namespace ek
