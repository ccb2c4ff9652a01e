#include "sim/pickups.h"

#include "audio/sound_queue.h"
#include "sim/deathmatch.h"
#include "sim/pixel_math.h"
#include "world/messages.h"

namespace ek {

namespace {

bool IsTakeable(uint8_t type) { return KindOf(type).objectClass == ObjectClass::Pickup; }

void AddGold(WorldState& w, int p, int amount, const char* message)
{
    AddTreasurePoints(w, p, amount);
    AddMessage(w, message);
}

void ApplyItem(WorldState& w, int p, uint8_t type)
{
    GameObject& o = w.ObjectTable[p];
    PlayerState& ps = w.Players[p];
    int mana = ps.mana;
    switch (type) {
    case TypeFullHealing:
        o.health = FullHealth;
        AddMessage(w, "Vollständige Heilung!");
        break;
    case TypeGold500: AddGold(w, p, 500, "500 Goldstücke!"); break;
    case TypeGold50: AddGold(w, p, 50, "50 Goldstücke!"); break;
    case TypeGold100: AddGold(w, p, 100, "100 Goldstücke!"); break;
    case TypeHealing10:
        o.health = ClampedAdd(o.health, 10);
        AddMessage(w, "Heilung: 10 Pt.");
        break;
    case TypeHealing20:
        o.health = ClampedAdd(o.health, 20);
        AddMessage(w, "Heilung: 20 Pt.");
        break;
    case TypeMana20:
        mana += 20;
        AddMessage(w, "Mana: 20 Pt.");
        break;
    case TypeMana40:
        mana += 40;
        AddMessage(w, "Mana: 40 Pt.");
        break;
    case TypeKey:
        ps.hasKey = 1;
        AddMessage(w, "Schlüssel gefunden!");
        break;
    default: break;
    }
    // Every item, gold and key included, brings an overfull player back to the limits.
    if (o.health > FullHealth)
        o.health = FullHealth;
    ps.mana = uint8_t(mana > FullMana ? FullMana : mana);
}

void CollectFor(WorldState& w, int p)
{
    // A player who fell earlier in this tick has left his slot: a full healing taken then would bring
    // back an invisible, untouchable ghost that no game over ever catches.
    const GameObject& taker = w.ObjectTable[p];
    if (taker.active != 1 || taker.health <= 0)
        return;
    for (int s = FirstFreeSlot; s <= LastSlot; ++s) {
        GameObject& item = w.ObjectTable[s];
        if (item.active != 1 || !IsTakeable(item.type) || !WithinBox(w.ObjectTable[p], item, 20, 30))
            continue;
        ApplyItem(w, p, item.type);
        item.active = 0;
        QueueSound(w, ItemTakenSound);
    }
}

} // namespace

void CollectItems(WorldState& w)
{
    const bool secondPlayer = w.ObjectTable[1].active == 1;
    CollectFor(w, 0);
    if (secondPlayer)
        CollectFor(w, 1);
}

} // namespace ek
