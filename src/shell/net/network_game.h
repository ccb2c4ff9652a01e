// The network game's flow on one machine: hosting or joining, the agreement on versions and the start,
// the briefing that both leave together, the play ticks in lockstep (each machine shows its own hero in
// the whole window), the waiting for a silent partner and the end of the game by leaving, loss or
// desync. Called by the menu's network command, the timer tick, the input handlers and, between ticks
// and inside modal windows, by the window's network timer (ServiceNetwork).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/lockstep_session.h"
#include "net/network.h"
#include "shell/net/network_settings.h"
#include "world/world_state.h"

namespace ek {

struct Game;

// Keep the ticks of a few seconds: enough to reach back to the first differing one.
constexpr uint32_t RecentWorlds = 64;

enum class NetPhase : uint8_t { Connecting, Agreeing, Briefing, Playing, Over };

// A stairs answer agreed for one tick and player.
struct AgreedAnswer {
    uint32_t tick = 0;
    uint8_t player = 0;
    bool yes = false;
    bool used = true;
};

struct NetworkGame {
    NetworkSettings settings;
    NetPhase phase = NetPhase::Connecting;
    int local = 0; // 0 host (player 1), 1 guest (player 2)
    std::unique_ptr<net::Connection> connection;
    std::unique_ptr<net::LockstepSession> session;
    std::string partnerName = "Mitspieler"; // UTF-8
    bool helloSent = false;
    bool partnerHello = false;
    bool readyLocal = false, readyRemote = false;
    uint8_t typed[net::MaxTypedPerTick] = {};
    uint8_t typedCount = 0;
    std::array<AgreedAnswer, 4> answers{};
    bool askedToWait = false;        // the 10 s question came in this silence
    uint8_t keyboard[KeyCodes] = {}; // this machine's keys while a tick reads the agreed ones
    std::vector<WorldState> recent;  // the world after each of the last ticks, for a desync report
    std::array<uint32_t, RecentWorlds> recentTicks{};
    std::unique_ptr<WorldState> briefingStart; // the world the level change left, for both machines
    uint8_t partnerMaleHero = 0;
    std::string endMessage;
    std::string reportPath; // the desync report written, if any
    bool desyncReported = false;
    bool worldRequested = false;
    uint32_t overAt = 0;
    uint32_t lastTickAt = 0; // when the last agreed tick ran
    net::StartPacket start;  // as agreed
    // Told of every agreed tick with the simulation digest after it (the runner's --digests, tests).
    std::function<void(uint32_t tick, uint64_t digest)> onTick;
};

// Both throw IoError in plain words when the port or address cannot be used; the running game goes on.
void HostNetworkGame(Game& g, const NetworkSettings& s);
void JoinNetworkGame(Game& g, const NetworkSettings& s);
// True while a network game runs (also while it connects).
bool InNetworkGame(const Game& g);
// The timer event of a network game: true when it took the event (the screens' own ticks then do not run).
bool NetworkTimer(Game& g);
// Receives, answers what needs answering, and keeps the partner informed; never runs a tick.
void ServiceNetwork(Game& g);
// The input handlers' share: a key or click in the briefing means ready; a typed character in play goes
// with the next input. True when the network game took it.
bool NetworkLeavesBriefing(Game& g);
bool NetworkTakesCharacter(Game& g, char32_t character);
// Leaving by the menu: the partner is told, the game ends here. No question is asked.
void LeaveNetworkGame(Game& g);
// The game ends for this machine with a message shown at the next timer event (the partner left, was
// lost, or the games parted); the connection stays a little while for the desync report.
void EndNetworkGame(Game& g, const std::string& message);

// The digest over the level files both machines read: they must be the same.
uint64_t LevelFilesDigest();
// The start both machines make from the host's choices: a fresh world with only this machine's screen
// part and hiscores kept, the host's seed, the new game (levelPath: the own level's file, or empty),
// its music and sound. Throws IoError when the level cannot be read; the world is then as before.
void BeginSharedGame(Game& g, const net::StartPacket& start, const std::string& levelPath);

} // namespace ek
