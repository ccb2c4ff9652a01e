// A number that names no player is nobody: every rule that takes a player number leaves the world as
// it was for 2, 3 or -1, instead of acting for the player whose number shares the low bit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "sim/deathmatch.h"
#include "sim/game_over.h"
#include "sim/melee.h"
#include "sim/movement.h"
#include "sim/spells.h"
#include "sim/stairs.h"
#include "sim/tick_steps.h"
#include "sim_world.h"

namespace ek {
namespace {

// Both players below the stairs with the key, fallen, hurt, cooling down, walking, with mana and a
// spell: every rule would have something to do for either of them.
std::unique_ptr<WorldState> BusyPlayers(bool deathmatch)
{
    auto w = MakeWorld();
    for (int p = 0; p < PlayerCount; ++p) {
        GameObject& o = PlaceOnField(*w, p, TypeHero, 10, 10 + 4 * p, 0, 0);
        o.cooldown = 1;
        SetTile(*w, 9, 10 + 4 * p, TileStairs);
        w->Players[p].hasKey = 1;
        w->Players[p].mana = 50;
        w->Players[p].walk = 15;
        w->Players[p].stairsDelay = 2;
    }
    w->Deathmatch = deathmatch ? 1 : 0;
    return w;
}

TEST(PlayerNumbers, ANumberThatNamesNoPlayerChangesNothing)
{
    const struct {
        const char* rule;
        std::function<bool(WorldState&, int)> call; // true: the rule answered as for a player
    } rules[] = {
        {"StandsBelowStairs", [](WorldState& w, int p) { return StandsBelowStairs(w, p); }},
        {"StairsQuestionDue", [](WorldState& w, int p) { return StairsQuestionDue(w, p); }},
        {"LowerStairsDelay",
         [](WorldState& w, int p) {
             LowerStairsDelay(w, p);
             return false;
         }},
        {"HasFallen", [](WorldState& w, int p) { return HasFallen(w, p); }},
        {"HalfBanner", [](WorldState& w, int p) { return HalfBanner(w, p) != nullptr; }},
        {"AddTreasurePoints",
         [](WorldState& w, int p) {
             AddTreasurePoints(w, p, 100);
             return false;
         }},
        {"ScoreClimb",
         [](WorldState& w, int p) {
             ScoreClimb(w, p);
             return false;
         }},
        {"RespawnFallenPlayer",
         [](WorldState& w, int p) {
             RespawnFallenPlayer(w, p);
             return false;
         }},
        {"CountDownCooldown",
         [](WorldState& w, int p) {
             CountDownCooldown(w, p);
             return false;
         }},
        {"PlayerWalk",
         [](WorldState& w, int p) {
             PlayerWalk(w, p);
             return false;
         }},
        {"SwordBlow",
         [](WorldState& w, int p) {
             SwordBlow(w, p);
             return false;
         }},
        {"CastSpell", [](WorldState& w, int p) { return CastSpell(w, p); }},
    };
    for (const bool deathmatch : {false, true})
        for (const auto& r : rules)
            for (const int nobody : {2, 3, -1}) {
                SCOPED_TRACE(testing::Message()
                             << r.rule << " for " << nobody << (deathmatch ? " in a deathmatch" : ""));
                auto w = BusyPlayers(deathmatch);
                auto before = std::make_unique<WorldState>();
                std::memcpy(before.get(), w.get(), sizeof(WorldState));
                EXPECT_FALSE(r.call(*w, nobody));
                EXPECT_EQ(std::memcmp(w.get(), before.get(), sizeof(WorldState)), 0);
            }
}

} // namespace
} // namespace ek
