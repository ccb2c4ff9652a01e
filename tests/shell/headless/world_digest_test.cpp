// The world digest sees every stored byte, the random generator's state included, and nothing else.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "world/world_digest.h"

namespace ek {
namespace {

TEST(WorldDigest, PaddingBetweenMembersDoesNotCount)
{
    // Two worlds built on memory of different contents: only the compiler's padding can differ.
    alignas(WorldState) static unsigned char zeros[sizeof(WorldState)];
    alignas(WorldState) static unsigned char garbage[sizeof(WorldState)];
    std::memset(zeros, 0, sizeof zeros);
    std::memset(garbage, 0xAB, sizeof garbage);
    const WorldState* a = new (zeros) WorldState;
    const WorldState* b = new (garbage) WorldState;
    EXPECT_EQ(WorldDigest(*a), WorldDigest(*b));
}

TEST(WorldDigest, OneChangedByteAnywhereChangesIt)
{
    const auto base = std::make_unique<WorldState>();
    const uint64_t before = WorldDigest(*base);
    const std::pair<const char*, std::function<void(WorldState&)>> changes[] = {
        {"first key", [](WorldState& w) { w.KeyState[0] = 1; }},
        {"view height", [](WorldState& w) { w.ViewHeight = 1; }},
        {"last field", [](WorldState& w) { w.TileMap[MapFields - 1] = 1; }},
        {"light", [](WorldState& w) { w.LightMap[0] = 4; }},
        {"padding byte of an object", [](WorldState& w) { w.ObjectTable[50].pad2[1] = 1; }},
        {"last object's target", [](WorldState& w) { w.ObjectTable[LastSlot].target = 1; }},
        {"end of the last message slot", [](WorldState& w) { w.MessageLine[5].bytes[255] = 1; }},
        {"player 2's name", [](WorldState& w) { w.Players[1].name.bytes[16] = 1; }},
        {"game over timer", [](WorldState& w) { w.GameOverTimer = 1; }},
        {"footer", [](WorldState& w) { w.LevelInfo.footer.bytes[70] = 1; }},
        {"spill slot's padding", [](WorldState& w) { w.Hiscores[10].pad = 1; }},
        {"random state", [](WorldState& w) { w.Random.state ^= 1; }},
        {"random stream", [](WorldState& w) { w.Random.inc ^= 2; }},
    };
    for (const auto& [what, change] : changes) {
        const auto w = std::make_unique<WorldState>(*base);
        change(*w);
        EXPECT_NE(WorldDigest(*w), before) << what;
    }
}

} // namespace
} // namespace ek
