// The .ekrep replay file's constants and records: the versions, the header, the tags of the input
// stream and the key bits a tick reads. Shared by the writer, the reader, the recorder and the player.
#pragma once
#include <cstdint>
#include <string>

#include "world/player_keys.h"

namespace ek {

inline constexpr char ReplayMagic[8] = {'E', 'K', 'R', 'E', 'P', 'L', 'A', 'Y'};
inline constexpr const char* ReplayExtension = ".ekrep";
inline constexpr const char* ReplayMimeType = "application/x-emberkeep-replay";

// The layout of the file itself; a reader refuses any other.
inline constexpr uint16_t ReplayFormatVersion = 1;

// The version of the game's rules and content. Bump it with every change that would make the same
// start and the same inputs give another game: a rule, a tick step's order, a level, a creature's
// figures, the random generator, the world record's layout (the snapshot is its bytes). A changed
// golden digest is the sure sign. A replay of another simulation version is refused by name.
inline constexpr uint32_t SimulationVersion = 1;

// A digest of the simulation is stored after every this many ticks.
inline constexpr int32_t ReplayDigestInterval = 100;
// Bounds of what a reader accepts, so no file can make it keep more: about 28 hours of play, and
// a little more than the events a player can type in them.
inline constexpr int32_t ReplayMaxTicks = 1'000'000;
inline constexpr int32_t ReplayMaxEvents = 4'000'000;
inline constexpr size_t ReplayMaxFileBytes = 64u << 20;

// The input stream: one tag byte, then the tag's value.
enum ReplayTag : uint8_t {
    TagTicks = 1,     // u8 n (1..255): n ticks with the current key bits and no events between them
    TagKeys = 2,      // u16: the key bits from the next tick on
    TagKeyDown = 3,   // u8 key
    TagKeyUp = 4,     // u8 key
    TagCharacter = 5, // u32 code point
    TagClick = 6,     // a click into the paint box
    TagAnswer = 7,    // u8 0/1: the answer to the next question
    TagDigest = 8,    // u64: the simulation digest after the ticks so far
    TagEnd = 9,       // the game ended; nothing follows
};

// Events delivered between ticks, in their order, through the game's own handlers.
enum class ReplayEventKind : uint8_t {
    KeyDown = TagKeyDown,
    KeyUp = TagKeyUp,
    Character = TagCharacter,
    Click = TagClick
};

struct ReplayEvent {
    ReplayEventKind kind = ReplayEventKind::Click;
    uint32_t value = 0;
};

// The key bits: bit i of player p's seven keys (KeysOfPlayer order) is bit 7 * p + i.
inline constexpr int ReplayKeyCount = 14;
inline uint8_t ReplayKeyCode(int bit)
{
    const PlayerKeys& k = KeysOfPlayer[bit / 7];
    const uint8_t codes[7] = {k.turnLeft, k.turnRight, k.forward, k.backward, k.cast, k.sword, k.nextSpell};
    return codes[bit % 7];
}

enum class ReplayMode : uint8_t { OnePlayer = 0, Cooperative = 1, Deathmatch = 2 };

struct ReplayPlayer {
    std::string name;      // Windows-1252, as the world keeps it
    uint8_t heroClass = 0; // 1 "Krieger", else "Kriegerin"
};

// What the file tells before its inputs. The snapshot is the world record's bytes at the start.
struct ReplayHeader {
    uint16_t formatVersion = ReplayFormatVersion;
    uint32_t simulationVersion = SimulationVersion;
    std::string gameVersion;
    int64_t startTime = 0; // seconds since 1970, UTC
    ReplayMode mode = ReplayMode::OnePlayer;
    uint8_t playerCount = 1;
    ReplayPlayer players[2];
    uint8_t levelNumber = 0;
    std::string levelName;     // Windows-1252
    uint16_t paintWidth = 640; // the paint box the game was recorded in
    uint16_t paintHeight = 480;
};

} // namespace ek
