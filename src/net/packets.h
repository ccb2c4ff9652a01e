// The packets of a network game and their bytes. Inputs and digests travel unreliably every tick, each
// packet repeating what the other side has not yet confirmed; everything else goes over the reliable
// control channel. DecodePacket takes any bytes from the network and either gives a packet whose counts
// and lengths are all within the limits below, or nothing.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "net/player_input.h"

namespace ek::net {

// Raised whenever a packet's bytes change meaning; both sides must speak the same.
constexpr uint16_t ProtocolVersion = 1;

constexpr int MaxInputsPerPacket = 40; // four seconds of one player's ticks
constexpr int MaxDigestsPerPacket = 40;
constexpr size_t MaxVersionText = 32;
constexpr size_t MaxNameText = 15;
constexpr size_t MaxLevelBytes = 64 * 1024;
constexpr size_t MaxWorldBytes = 256 * 1024;
constexpr size_t MaxReasonText = 200;

enum class PacketKind : uint8_t {
    Inputs = 1,
    Hello = 2,
    Start = 3,
    Command = 4,
    WorldRequest = 5,
    World = 6,
    Bye = 7,
};

struct InputsPacket {
    uint32_t sendTime = 0;  // the sender's clock in ms, echoed back for the round trip
    uint32_t echoTime = 0;  // the last sendTime the sender saw from the receiver
    uint32_t inputAck = 0;  // the first tick of the receiver's inputs the sender still lacks
    uint32_t digestAck = 0; // the same for the receiver's digests
    uint32_t firstTick = 0; // the tick of inputs[0]
    uint8_t inputCount = 0;
    PlayerInput inputs[MaxInputsPerPacket] = {};
    uint32_t firstDigestTick = 0; // the tick after which digests[0] was taken
    uint8_t digestCount = 0;
    uint64_t digests[MaxDigestsPerPacket] = {};
};

struct HelloPacket {
    uint16_t protocol = ProtocolVersion;
    std::string gameVersion;
    uint32_t simulationVersion = 0;
    uint64_t contentDigest = 0; // of the level files both machines read
    std::string name;
    uint8_t maleHero = 1;
};

enum class NetMode : uint8_t { Cooperative = 0, Deathmatch = 1 };

struct StartPacket {
    uint64_t seed = 0;
    NetMode mode = NetMode::Cooperative;
    uint8_t levelNumber = 1;
    std::vector<uint8_t> ownLevel; // a level of the host's own, as its .map bytes; empty: levelNumber
    std::string names[2];
    uint8_t maleHero[2] = {1, 0};
    uint8_t inputDelay = 1; // ticks between a key and the tick that reads it, on both machines
};

// Leave acts before the tick named; a stairs answer is the answer of the player named to the question
// that his stairs raised in that tick, which both machines then take in that same tick; ready says that
// the player named has left the briefing on his machine. (2 and 3 are kept free: the game has no pause.)
enum class CommandKind : uint8_t { Leave = 1, StairsYes = 4, StairsNo = 5, Ready = 6 };

struct CommandPacket {
    uint32_t tick = 0;
    CommandKind kind = CommandKind::Leave;
    uint8_t player = 0;
};

struct WorldRequestPacket {
    uint32_t tick = 0;
};

struct WorldPacket {
    uint32_t tick = 0;
    std::vector<uint8_t> bytes;
};

struct ByePacket {
    std::string reason;
};

using Packet =
    std::variant<InputsPacket, HelloPacket, StartPacket, CommandPacket, WorldRequestPacket, WorldPacket, ByePacket>;

std::vector<uint8_t> EncodePacket(const Packet& p);
std::optional<Packet> DecodePacket(std::span<const uint8_t> bytes);

} // namespace ek::net
