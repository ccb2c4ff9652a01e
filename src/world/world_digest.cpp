#include "world/world_digest.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>

#include "world/player_keys.h"

namespace ek {
namespace {

constexpr uint64_t FnvOffset = 0xCBF29CE484222325ULL;
constexpr uint64_t FnvPrime = 0x100000001B3ULL;

void HashBytes(uint64_t& h, const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= bytes[i];
        h *= FnvPrime;
    }
}

struct Member {
    size_t offset;
    size_t size;
    size_t align;
};

#define EK_MEMBER(name)                                                                                                \
    Member{offsetof(WorldState, name), sizeof(WorldState::name), alignof(decltype(WorldState::name))},

// Every member of the record belongs to exactly one part.
// The simulation: what the rules read and write (KeyState is this machine's keyboard; the rules read only
// the players' keys of it, which SimulationDigest adds on its own).
constexpr std::array SimulationMembers = {
    EK_MEMBER(TileMap) EK_MEMBER(LightMap) EK_MEMBER(ObjectTable) EK_MEMBER(MessageLine) EK_MEMBER(FrameCounter)
        EK_MEMBER(MessageTimer) EK_MEMBER(GameState) EK_MEMBER(LevelNumber) EK_MEMBER(Players) EK_MEMBER(PendingSound)
            EK_MEMBER(PendingPriority) EK_MEMBER(CheatBuffer) EK_MEMBER(CheatTimeout) EK_MEMBER(DebugMode)
                EK_MEMBER(Deathmatch) EK_MEMBER(GameOverTimer) EK_MEMBER(LevelInfo) EK_MEMBER(Random)};
// One machine's screen: its keyboard (first, as ScreenDigest hashes it on its own), its view, its scroll positions, its music player, its hiscore file.
constexpr std::array ScreenMembers = {EK_MEMBER(KeyState) EK_MEMBER(ViewX) EK_MEMBER(ViewY) EK_MEMBER(ViewWidth)
                                          EK_MEMBER(ViewHeight) EK_MEMBER(FollowedSlot) EK_MEMBER(TextScrollY)
                                              EK_MEMBER(AboutPending) EK_MEMBER(MusicSwitching) EK_MEMBER(StoryScrollY)
                                                  EK_MEMBER(Hiscores)};
#undef EK_MEMBER
static_assert(ScreenMembers[0].offset == offsetof(WorldState, KeyState), "ScreenDigest hashes the keyboard first");

// Both parts together in declaration order.
constexpr auto AllMembers()
{
    std::array<Member, SimulationMembers.size() + ScreenMembers.size()> all{};
    std::copy(SimulationMembers.begin(), SimulationMembers.end(), all.begin());
    std::copy(ScreenMembers.begin(), ScreenMembers.end(), all.begin() + SimulationMembers.size());
    std::sort(all.begin(), all.end(), [](const Member& a, const Member& b) { return a.offset < b.offset; });
    return all;
}
constexpr auto InOrder = AllMembers();

// Each member must follow the one before it with no more than alignment padding in between, and the last
// must end the record: a member added to the record but to neither part leaves a bigger gap, one put in
// both overlaps itself, and either stops the build.
constexpr bool PartsCoverTheRecord()
{
    if (InOrder[0].offset != 0)
        return false;
    for (size_t i = 1; i < InOrder.size(); ++i) {
        const size_t end = InOrder[i - 1].offset + InOrder[i - 1].size;
        if (InOrder[i].offset < end || InOrder[i].offset - end >= InOrder[i].align)
            return false;
    }
    const Member& last = InOrder.back();
    return sizeof(WorldState) - (last.offset + last.size) < alignof(WorldState);
}
static_assert(PartsCoverTheRecord(), "every member of WorldState belongs to exactly one digest part");

// The keys the rules read: the players' turn, walk, cast, sword and spell keys.
constexpr auto PlayerKeyCodes()
{
    std::array<uint8_t, 14> codes{};
    size_t n = 0;
    for (const PlayerKeys& k : KeysOfPlayer)
        for (uint8_t key : {k.turnLeft, k.turnRight, k.forward, k.backward, k.cast, k.sword, k.nextSpell})
            codes[n++] = key;
    return codes;
}
constexpr auto PlayersKeys = PlayerKeyCodes();

void HashMembers(uint64_t& h, const WorldState& w, std::span<const Member> members)
{
    const auto* base = reinterpret_cast<const unsigned char*>(&w);
    for (const Member& m : members)
        HashBytes(h, base + m.offset, m.size);
}

} // namespace

uint64_t WorldDigest(const WorldState& w)
{
    uint64_t h = FnvOffset;
    HashMembers(h, w, InOrder);
    return h;
}

uint64_t SimulationDigest(const WorldState& w)
{
    uint64_t h = FnvOffset;
    HashMembers(h, w, SimulationMembers);
    for (uint8_t key : PlayersKeys)
        HashBytes(h, &w.KeyState[key], 1);
    return h;
}

uint64_t ScreenDigest(const WorldState& w)
{
    // The players' keys count for the simulation only, so the screen sees them as released.
    uint8_t keyboard[KeyCodes];
    std::copy(std::begin(w.KeyState), std::end(w.KeyState), keyboard);
    for (uint8_t key : PlayersKeys)
        keyboard[key] = 0;
    uint64_t h = FnvOffset;
    HashBytes(h, keyboard, sizeof keyboard);
    HashMembers(h, w, std::span(ScreenMembers).subspan(1));
    return h;
}

void CopyScreenPart(WorldState& to, const WorldState& from)
{
    auto* dst = reinterpret_cast<unsigned char*>(&to);
    const auto* src = reinterpret_cast<const unsigned char*>(&from);
    for (const Member& m : ScreenMembers)
        std::memcpy(dst + m.offset, src + m.offset, m.size);
}

} // namespace ek
