/*
 * Plays one side of a network game up to the requested tick, fed by a script. Run hosts or joins,
 * then loops: it polls the connection, services the network and lets Step deliver events and fire
 * the timer. The onTick callback stores one digest per agreed tick, and the length of that list
 * measures the progress. At c.ticks digests Finish waits for the partner and looks for a desync;
 * if the game goes away sooner, the last message shown is reported.
 */
#include "network_run.h"

#include <iostream>

#include "headless_runner.h"
#include "net/enet/enet_link.h"
#include "shell/error_guard.h"
#include "shell/input/input.h"
#include "shell/net/network_game.h"
#include "shell/screens/timer_tick.h"

namespace ek {
namespace {

// How long the host waits for a guest, and both for the partner to reach the last tick.
constexpr uint32_t ConnectWaitMs = 60000;
constexpr uint32_t LingerMs = 5000;
// The briefing is drawn at the timer's pace; play runs as fast as both machines' inputs allow.
constexpr uint32_t TimerMs = 100;

// Connection details come from the command line, the rest from the first newgame line alone.
// Without that line, or with an empty name in it, the player is called "Wirt" as host and "Gast"
// as guest.
NetworkSettings SettingsOf(const HeadlessCommand& c, const Script& script)
{
    NetworkSettings s;
    s.host = c.host;
    s.port = c.hostPort;
    s.address = c.joinAddress;
    s.lostAfterMs = c.lostAfterSeconds * 1000;
    s.name = c.host ? "Wirt" : "Gast";
    for (const ScriptEvent& e : script.events)
        if (e.kind == ScriptEventKind::NewGame) {
            s.deathmatch = e.settings.kind == NewGameSettings::Deathmatch;
            s.ownLevel = e.settings.ownLevel;
            s.mapPath = e.settings.mapLabel;
            if (!e.settings.name1.empty())
                s.name = e.settings.name1;
            s.maleHero = e.settings.maleHero1;
            break;
        }
    return s;
}

// Searches from the end of the window list, so the latest message or error gives the reason, with
// a general sentence when there is none.
std::string LastMessage(const ScriptedPlatform& p)
{
    for (auto it = p.windows.rbegin(); it != p.windows.rend(); ++it)
        if (it->kind == WindowKind::Message || it->kind == WindowKind::Error)
            return it->text;
    return "Das Netzwerkspiel ist zu Ende.";
}

int Ended(const HeadlessGame& h)
{
    std::cerr << "emberkeep-headless: " << LastMessage(h.platform) << "\n";
    return ExitNetworkEnded;
}

class Runner {
public:
    Runner(HeadlessGame& h, const HeadlessCommand& c, const Script& script, std::vector<uint64_t>& digests)
        : h_(h), g_(h.game), c_(c), script_(script), digests_(digests)
    {
    }

    int Run()
    {
        g_.network = &network_;
        const NetworkSettings s = SettingsOf(c_, script_);
        try {
            if (s.host)
                HostNetworkGame(g_, s);
            else
                JoinNetworkGame(g_, s);
        } catch (const std::exception& e) {
            std::cerr << "emberkeep-headless: " << e.what() << "\n";
            return ExitNetworkEnded;
        }
        // std::endl flushes, so a process reading this output through a pipe learns the port at
        // once.
        if (s.host)
            std::cout << "Port " << g_.netGame->connection->LocalPort() << std::endl;
        const uint32_t begun = network_.NowMs();
        while (g_.netGame) {
            NetworkGame& n = *g_.netGame;
            n.connection->Poll(1);
            RunGuarded(g_, [&] { ServiceNetwork(g_); });
            // Servicing may have ended the game, and n would then refer to one that is gone.
            if (!g_.netGame)
                break;
            // The limit counts only until a session exists. The unsigned difference stays right
            // even when the millisecond clock wraps.
            if (!n.session && network_.NowMs() - begun > ConnectWaitMs) {
                std::cerr << "emberkeep-headless: Kein Mitspieler ist gekommen.\n";
                return ExitNetworkEnded;
            }
            if (!n.onTick)
                n.onTick = [this](uint32_t, uint64_t d) { digests_.push_back(d); };
            if (Step(n))
                return Finish();
        }
        // The game may also go away on the pass that played the last tick; enough digests still
        // count as done.
        return int32_t(digests_.size()) >= c_.ticks ? ExitDone : Ended(h_);
    }

private:
    // One pass of the loop; true once this machine has played all its ticks.
    bool Step(NetworkGame& n)
    {
        if (int32_t(digests_.size()) >= c_.ticks)
            return true;
        const uint32_t now = network_.NowMs();
        // Sets the slow pace of one timer event per 100 ms; the playing cases below override it
        // whenever input is wanted or a tick is ready.
        bool due = now - lastTimer_ >= TimerMs;
        // Pressed again on each pass until this side counts as ready, so the script needs no line
        // for the briefing.
        if (n.phase == NetPhase::Briefing && !n.readyLocal)
            RunGuarded(g_, [&] { OnKeyDown(g_, 32); });
        if (n.phase == NetPhase::Playing && n.session->WantsLocalInput()) {
            // Events go in before the timer event that follows. With a next local tick of 13 and
            // an input delay of 3, those up to tick 10 are delivered.
            DeliverEventsUpTo(n.session->NextLocalTick() - n.session->InputDelay());
            due = true;
        } else if (n.phase == NetPhase::Playing && n.session->TickReady()) {
            due = true;
        }
        // The key press or a script event above may have ended the game, hence the second look at
        // netGame.
        if (due && g_.netGame) {
            lastTimer_ = now;
            RunGuarded(g_, [&] { OnTimer(g_); });
        }
        return false;
    }

    void DeliverEventsUpTo(uint32_t tick)
    {
        // The signed cast matters at the start: local tick 1 less a delay of 3 wraps as unsigned
        // and turns back into -2, so nothing is due yet. Newgame lines are passed over because
        // SettingsOf has read them.
        for (; next_ < script_.events.size() && script_.events[next_].tick <= int32_t(tick); ++next_)
            if (script_.events[next_].kind != ScriptEventKind::NewGame)
                DeliverScriptEvent(h_, script_.events[next_]);
    }

    // Both machines stop at the same tick: the partner is given time to reach it before the goodbye.
    int Finish()
    {
        const uint32_t from = network_.NowMs();
        // Polling goes on so that the partner's remaining ticks can still be compared and a late
        // desync noticed. The wait ends early on a desync or when the game goes away, and after 5
        // seconds at the latest.
        while (g_.netGame && g_.netGame->session && network_.NowMs() - from < LingerMs &&
               g_.netGame->session->ComparedTicks() < uint32_t(c_.ticks) && !g_.netGame->session->DesyncTick()) {
            g_.netGame->connection->Poll(1);
            RunGuarded(g_, [&] { ServiceNetwork(g_); });
        }
        if (g_.netGame && g_.netGame->session && g_.netGame->session->DesyncTick()) {
            std::cerr << "emberkeep-headless: Die Spiele sind auseinandergelaufen (Tick "
                      << *g_.netGame->session->DesyncTick() << ")\n";
            return ExitNetworkEnded;
        }
        LeaveNetworkGame(g_);
        return ExitDone;
    }

    HeadlessGame& h_;
    Game& g_;
    const HeadlessCommand& c_;
    const Script& script_;
    std::vector<uint64_t>& digests_;
    net::EnetNetwork network_;
    size_t next_ = 0;
    uint32_t lastTimer_ = 0;
};

} // namespace

int RunNetworkScript(HeadlessGame& h, const HeadlessCommand& c, const Script& script, std::vector<uint64_t>& digests)
{
    Runner runner(h, c, script, digests);
    const int status = runner.Run();
    // A timer event may catch up on several ticks; what lies past the last one asked for is not told.
    if (digests.size() > size_t(c.ticks))
        digests.resize(size_t(c.ticks));
    // The network object is a member of runner and dies with it, so the game must not keep the
    // pointer past this function.
    h.game.network = nullptr;
    return status;
}

} // namespace ek
