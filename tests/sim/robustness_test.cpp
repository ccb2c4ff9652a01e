// Hostile objects as a level or save file may hold them, run through many ticks of every procedure of
// the simulation. The checks here are that nothing reads or writes outside the tables (build once with
// the address and undefined-behaviour sanitizers to see it), that facings stay within 0..7 and that no
// sum wraps a dead object back to life.
#include <gtest/gtest.h>

#include <climits>

#include "sim/creature_ai.h"
#include "sim/movement.h"
#include "sim/pickups.h"
#include "sim/spells.h"
#include "sim/stairs.h"
#include "sim/tick_steps.h"
#include "sim_world.h"
#include "world/tiles.h"

namespace ek {
namespace {

TEST(Robustness, FacingOfAnyFrameAndType)
{
    for (int type = 0; type < 256; ++type)
        for (int frame = 0; frame < 256; ++frame) {
            GameObject o;
            o.type = uint8_t(type);
            o.frame = uint8_t(frame);
            const int k = FacingOf(o);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, 8);
        }
}

TEST(Robustness, HostileObjectsThroughManyTicks)
{
    struct Hostile {
        uint8_t type, frame, target, strength, cooldown;
        int32_t x, y, row, col, health;
    };
    const Hostile table[] = {
        {0, 255, 250, 255, 0, 0, 0, -5, -5, 100},
        {200, 255, 250, 8, 0, 100, 100, 5000, 5000, 100},
        {5, 3, 254, 254, 0, 50, 60, 10, 10, 0},           // a lava demon "waiting" with a low frame
        {9, 255, 101, 200, 1, 200, 300, 3, 4, INT32_MIN}, // type 9 counts as a creature
        {4, 0, 0, 255, 0, INT32_MAX, INT32_MAX, 5, 5, INT32_MAX},
        {2, 70, 100, 7, 0, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MAX, 20},
        {TypeFireball, 178, 255, 200, 0, 300, 300, -5, 5000, 0}, // flight direction beyond 0..7
        {TypeMeteor, 0, 255, 3, 0, INT32_MAX - 3, 100, 8, 8, 0},
        {TypeSmoke, 255, 255, 0, 0, INT32_MIN + 1, 0, 5000, -5, 0},
        {TypeSparkle, 0, 255, 0, 0, 0, INT32_MIN + 5, 1, 1, 0},
        {TypeKey, 0, 255, 0, 0, 120, 330, 2, 2, 0},
        {255, 255, 255, 255, 255, 150, 330, 6, 6, 1},
        {3, 200, 1, 6, 0, 160, 340, 7, 7, 80},
    };
    auto w = MakeWorld(12);
    SetTile(*w, 3, 3, TileDoor);
    SetTile(*w, 4, 4, TileWater);
    SetTile(*w, 5, 5, TileLava);
    constexpr int Count = int(sizeof table / sizeof table[0]);
    for (int s = 0; s <= LastSlot; ++s) {
        const Hostile& h = table[s % Count];
        GameObject& o = w->ObjectTable[s];
        o.active = uint8_t(s % 7 != 3);
        o.type = h.type;
        o.frame = h.frame;
        o.target = h.target;
        o.strength = h.strength;
        o.cooldown = h.cooldown;
        o.x = h.x;
        o.y = h.y;
        o.row = h.row;
        o.col = h.col;
        o.health = h.health;
        o.walkPhase = s % 2 ? INT32_MAX : INT32_MIN;
        o.stepCount = INT32_MAX;
    }
    w->ObjectTable[0].active = 1;
    w->ObjectTable[1].active = 1;
    for (PlayerState& p : w->Players) {
        p.mana = 255;
        p.spell = 200;
        p.walk = 255;
        p.score = 65535;
    }
    w->Players[1].spell = 4;
    int32_t health[ObjectSlots];
    for (int tick = 0; tick < 400; ++tick) {
        for (int s = 0; s <= LastSlot; ++s)
            health[s] = w->ObjectTable[s].health;
        for (int k = 0; k < KeyCodes; ++k)
            w->KeyState[k] = uint8_t((k * 7 + tick) % 5 == 0);
        w->Players[tick % 2].spell = uint8_t(tick % 7);
        w->Players[tick % 2].mana = uint8_t(tick * 13);
        // The simulation steps of the two-player tick, in its order, and a player number out of range.
        PlayerControls(*w);
        PlayerWalk(*w, 0);
        LowerStairsDelay(*w, 0);
        PlayerWalk(*w, 1);
        LowerStairsDelay(*w, 1);
        PlayerWalk(*w, 7);
        WakeAroundPlayers(*w, 2);
        UpdateCreatures(*w);
        CountDownCooldown(*w, 0);
        CountDownCooldown(*w, 1);
        CollectItems(*w);
        AdvancePlayFrameCounter(*w);
        LightTilesForFrame(*w);
        UpdateProjectiles(*w);
        LightPlayersForFrame(*w, 2);
        w->PendingPriority = 0;
        // Only a lava demon rises (with 30, perhaps hit again in the same tick); nothing else comes back.
        for (int s = FirstFreeSlot; s <= LastSlot; ++s) {
            const GameObject& o = w->ObjectTable[s];
            if (health[s] <= 0 && o.health > 0) {
                ASSERT_EQ(o.type, TypeLavaDemon) << "slot " << s << " tick " << tick;
                ASSERT_LE(o.health, 30) << "slot " << s << " tick " << tick;
            }
        }
    }
}

} // namespace
} // namespace ek
