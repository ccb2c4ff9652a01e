#include "world/world_digest.h"

#include <cstddef>

namespace ek {
namespace {

constexpr uint64_t FnvOffset = 0xCBF29CE484222325ULL;
constexpr uint64_t FnvPrime = 0x100000001B3ULL;

template <typename T>
void HashMember(uint64_t& h, const T& member)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&member);
    for (size_t i = 0; i < sizeof(T); ++i) {
        h ^= bytes[i];
        h *= FnvPrime;
    }
}

// Each member must follow the one before it with no more than alignment padding in between; a member
// added to the record but not to the digest leaves a bigger gap and stops the build.
#define EK_FOLLOWS(prev, next)                                                                          \
    static_assert(offsetof(WorldState, next) >= offsetof(WorldState, prev) + sizeof(WorldState::prev) && \
                  offsetof(WorldState, next) - (offsetof(WorldState, prev) + sizeof(WorldState::prev)) <  \
                      alignof(decltype(WorldState::next)))
EK_FOLLOWS(KeyState, ViewX);
EK_FOLLOWS(ViewX, ViewY);
EK_FOLLOWS(ViewY, ViewWidth);
EK_FOLLOWS(ViewWidth, ViewHeight);
EK_FOLLOWS(ViewHeight, TileMap);
EK_FOLLOWS(TileMap, LightMap);
EK_FOLLOWS(LightMap, ObjectTable);
EK_FOLLOWS(ObjectTable, MessageLine);
EK_FOLLOWS(MessageLine, FrameCounter);
EK_FOLLOWS(FrameCounter, MessageTimer);
EK_FOLLOWS(MessageTimer, GameState);
EK_FOLLOWS(GameState, LevelNumber);
EK_FOLLOWS(LevelNumber, Players);
EK_FOLLOWS(Players, FollowedSlot);
EK_FOLLOWS(FollowedSlot, TextScrollY);
EK_FOLLOWS(TextScrollY, PendingSound);
EK_FOLLOWS(PendingSound, PendingPriority);
EK_FOLLOWS(PendingPriority, AboutPending);
EK_FOLLOWS(AboutPending, MusicSwitching);
EK_FOLLOWS(MusicSwitching, CheatBuffer);
EK_FOLLOWS(CheatBuffer, CheatTimeout);
EK_FOLLOWS(CheatTimeout, DebugMode);
EK_FOLLOWS(DebugMode, Deathmatch);
EK_FOLLOWS(Deathmatch, StoryScrollY);
EK_FOLLOWS(StoryScrollY, GameOverTimer);
EK_FOLLOWS(GameOverTimer, LevelInfo);
EK_FOLLOWS(LevelInfo, Hiscores);
EK_FOLLOWS(Hiscores, Random);
#undef EK_FOLLOWS
static_assert(sizeof(WorldState) - (offsetof(WorldState, Random) + sizeof(WorldState::Random)) < alignof(WorldState));

} // namespace

uint64_t WorldDigest(const WorldState& w)
{
    uint64_t h = FnvOffset;
    HashMember(h, w.KeyState);
    HashMember(h, w.ViewX);
    HashMember(h, w.ViewY);
    HashMember(h, w.ViewWidth);
    HashMember(h, w.ViewHeight);
    HashMember(h, w.TileMap);
    HashMember(h, w.LightMap);
    HashMember(h, w.ObjectTable);
    HashMember(h, w.MessageLine);
    HashMember(h, w.FrameCounter);
    HashMember(h, w.MessageTimer);
    HashMember(h, w.GameState);
    HashMember(h, w.LevelNumber);
    HashMember(h, w.Players);
    HashMember(h, w.FollowedSlot);
    HashMember(h, w.TextScrollY);
    HashMember(h, w.PendingSound);
    HashMember(h, w.PendingPriority);
    HashMember(h, w.AboutPending);
    HashMember(h, w.MusicSwitching);
    HashMember(h, w.CheatBuffer);
    HashMember(h, w.CheatTimeout);
    HashMember(h, w.DebugMode);
    HashMember(h, w.Deathmatch);
    HashMember(h, w.StoryScrollY);
    HashMember(h, w.GameOverTimer);
    HashMember(h, w.LevelInfo);
    HashMember(h, w.Hiscores);
    HashMember(h, w.Random.state);
    HashMember(h, w.Random.inc);
    return h;
}

} // namespace ek
