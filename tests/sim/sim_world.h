// Hand-made small worlds for the simulation checks: a lit floor square walled by "no field", with
// objects put on fields the way the generator puts them. Used by every test of tests/sim.
#pragma once
#include <cstring>
#include <memory>
#include <string>

#include "world/field.h"
#include "world/placement.h"
#include "world/frames.h"
#include "world/tiles.h"
#include "world/world_state.h"

namespace ek {

// The world is some 30 KB; keep it off the test's stack.
inline std::unique_ptr<WorldState> MakeWorld(int floorSize = 40)
{
    auto w = std::make_unique<WorldState>();
    std::memset(w->TileMap, NoField, sizeof w->TileMap);
    std::memset(w->LightMap, 1, sizeof w->LightMap);
    for (int r = 0; r < floorSize; ++r)
        for (int c = 0; c < floorSize; ++c)
            SetTile(*w, r, c, TileFloor0);
    for (GameObject& o : w->ObjectTable)
        o.target = NoTarget;
    w->Players[0].walk = WalkStanding;
    w->Players[1].walk = WalkStanding;
    return w;
}

// A standing object facing k at exact world pixels; its field is where those pixels lie.
inline GameObject& PlaceAt(WorldState& w, int slot, uint8_t type, int32_t x, int32_t y, int k = 0, int32_t health = 100)
{
    GameObject& o = w.ObjectTable[slot];
    o = GameObject{};
    o.active = 1;
    o.type = type;
    o.x = x;
    o.y = y;
    const Field f = WorldToField(x, y);
    o.row = f.row;
    o.col = f.col;
    o.frame = uint8_t(CreatureFrameBase(type) + k);
    o.health = health;
    o.strength = 8;
    o.target = NoTarget;
    return o;
}

inline GameObject& PlaceOnField(WorldState& w, int slot, uint8_t type, int row, int col, int k = 0,
                                int32_t health = 100)
{
    GameObject& o = PlaceAt(w, slot, type, 0, 0, k, health);
    PutOnField(o, row, col);
    return o;
}

// Fills every slot from 2 to 100 with an inert object, so that tests can open exactly the slots they want.
inline void FillSlots(WorldState& w)
{
    for (int s = FirstFreeSlot; s <= LastSlot; ++s) {
        GameObject& o = w.ObjectTable[s];
        o = GameObject{};
        o.active = 1;
        o.type = 250;
        o.frame = 250;
        o.x = -100000;
        o.y = -100000;
        o.target = NoTarget;
    }
}

inline int Facing(const GameObject& o)
{
    return ((int(o.frame) - CreatureFrameBase(o.type)) % Facings + Facings) % Facings;
}

inline std::string Pending(const WorldState& w) { return w.PendingPriority ? w.PendingSound.Str() : ""; }

} // namespace ek
