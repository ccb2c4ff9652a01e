// The world digest sees every stored byte, the random generator's state included, and nothing else; the
// simulation's digest sees every member the rules read and write, the screen's digest the rest.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "world/player_keys.h"
#include "world/world_digest.h"

namespace ek {
namespace {

// Placement new without parentheses or braces leaves alone whatever the constructor does not set,
// so the padding keeps the 0x00 or 0xAB bytes laid down before. A member without an initial value
// would differ in the same way and fail this test too.
TEST(WorldDigest, PaddingBetweenMembersDoesNotCount)
{
    // Two worlds built on memory of different contents: only the compiler's padding can differ.
    alignas(WorldState) static unsigned char zeros[sizeof(WorldState)];
    // Placement new needs storage aligned for the type, which a plain byte array does not promise;
    // static keeps both buffers off the stack.
    alignas(WorldState) static unsigned char garbage[sizeof(WorldState)];
    std::memset(zeros, 0, sizeof zeros);
    std::memset(garbage, 0xAB, sizeof garbage);
    // Value-initialising with WorldState() could zero the whole block first, padding included, and
    // the two worlds would then no longer differ where the test needs them to.
    const WorldState* a = new (zeros) WorldState;
    const WorldState* b = new (garbage) WorldState;
    EXPECT_EQ(WorldDigest(*a), WorldDigest(*b));
}

TEST(WorldDigest, OneChangedByteAnywhereChangesIt)
{
    const auto base = std::make_unique<WorldState>();
    const uint64_t before = WorldDigest(*base);
    // Each entry makes one small change to a fresh world. An assignment only tests something if it
    // writes a value other than the starting one. The random generator's members are changed by
    // XOR instead, which flips a bit whatever the start value is: 6 ^ 1 gives 7, and 7 ^ 1 gives
    // 6.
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
        // A new copy for each entry keeps the changes from adding up, so a digest that differs can
        // be blamed on this one change.
        const auto w = std::make_unique<WorldState>(*base);
        change(*w);
        // EXPECT lets the loop go on after a failure, so one run names every change the digest
        // misses.
        EXPECT_NE(WorldDigest(*w), before) << what;
    }
}

// One change to each member: a member of the simulation's part moves SimulationDigest and leaves the
// screen's digest alone, a member of the screen's part the other way round.
TEST(SimulationDigest, SeesEveryMemberOfTheSimulationAndNoneOfTheScreen)
{
    using Change = std::function<void(WorldState&)>;
    // The key table is split between the two digests: codes found in KeysOfPlayer count for the
    // simulation, the rest for the screen. The indices come from KeysOfPlayer so that they follow
    // the table. A new world member belongs in one of these two lists, according to the digest
    // that covers it.
    const std::pair<const char*, Change> simulation[] = {
        {"player 1's walk key", [](WorldState& w) { w.KeyState[KeysOfPlayer[0].forward] = 1; }},
        {"player 2's spell key", [](WorldState& w) { w.KeyState[KeysOfPlayer[1].nextSpell] = 1; }},
        {"tile", [](WorldState& w) { w.TileMap[MapFields - 1] = 1; }},
        {"light", [](WorldState& w) { w.LightMap[0] = 4; }},
        {"object", [](WorldState& w) { w.ObjectTable[LastSlot].pad2[1] = 1; }},
        {"message", [](WorldState& w) { w.MessageLine[5].bytes[255] = 1; }},
        {"frame counter", [](WorldState& w) { w.FrameCounter = 1; }},
        {"message timer", [](WorldState& w) { w.MessageTimer = 1; }},
        {"game state", [](WorldState& w) { w.GameState = StatePlaying; }},
        {"level number", [](WorldState& w) { w.LevelNumber = 1; }},
        {"player 2's name", [](WorldState& w) { w.Players[1].name.bytes[16] = 1; }},
        {"pending sound", [](WorldState& w) { w.PendingSound.Set("heal.wav"); }},
        {"pending priority", [](WorldState& w) { w.PendingPriority = 1; }},
        {"cheat buffer", [](WorldState& w) { w.CheatBuffer.Set("BR"); }},
        {"cheat timeout", [](WorldState& w) { w.CheatTimeout = 1; }},
        {"debug mode", [](WorldState& w) { w.DebugMode = 1; }},
        {"deathmatch", [](WorldState& w) { w.Deathmatch = 1; }},
        {"game over timer", [](WorldState& w) { w.GameOverTimer = 1; }},
        {"footer", [](WorldState& w) { w.LevelInfo.footer.bytes[70] = 1; }},
        {"random state", [](WorldState& w) { w.Random.state ^= 1; }},
        {"random stream", [](WorldState& w) { w.Random.inc ^= 2; }},
    };
    // These members may change without moving the simulation's digest. The hiscores are among
    // them, although the level number and the players' names are on the other side.
    const std::pair<const char*, Change> screen[] = {
        {"a key no player has (F1)", [](WorldState& w) { w.KeyState[112] = 1; }},
        {"view x", [](WorldState& w) { w.ViewX = 1; }},
        {"view y", [](WorldState& w) { w.ViewY = 1; }},
        {"view width", [](WorldState& w) { w.ViewWidth = 1; }},
        {"view height", [](WorldState& w) { w.ViewHeight = 1; }},
        {"followed slot", [](WorldState& w) { w.FollowedSlot = 1; }},
        {"text scroll", [](WorldState& w) { w.TextScrollY = 1; }},
        {"about pending", [](WorldState& w) { w.AboutPending = 1; }},
        {"music switching", [](WorldState& w) { w.MusicSwitching = 1; }},
        {"story scroll", [](WorldState& w) { w.StoryScrollY = 1; }},
        {"hiscore spill slot", [](WorldState& w) { w.Hiscores[10].pad = 1; }},
    };
    const auto base = std::make_unique<WorldState>();
    // Both reference digests come from the untouched base, which the loops only copy and never
    // change.
    const uint64_t simulation0 = SimulationDigest(*base);
    const uint64_t screen0 = ScreenDigest(*base);
    for (const auto& [what, change] : simulation) {
        const auto w = std::make_unique<WorldState>(*base);
        change(*w);
        // The pair of checks catches both mistakes: NE fails when the member is left out of its
        // own digest, EQ when it is counted in the other one as well.
        EXPECT_NE(SimulationDigest(*w), simulation0) << what;
        EXPECT_EQ(ScreenDigest(*w), screen0) << what;
    }
    // The same with the roles exchanged: here the simulation's digest has to stay still while the
    // screen's digest moves.
    for (const auto& [what, change] : screen) {
        const auto w = std::make_unique<WorldState>(*base);
        change(*w);
        EXPECT_EQ(SimulationDigest(*w), simulation0) << what;
        EXPECT_NE(ScreenDigest(*w), screen0) << what;
    }
}

} // namespace
} // namespace ek
