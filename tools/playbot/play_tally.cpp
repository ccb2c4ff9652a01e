/*
 * Credits the bot with what changed in one tick. NoteBefore has to copy the object table and the
 * mana before the tick; AddTick then compares that copy with the world after it and adds to the
 * running tally. The bot is the player in slot 0. Kills are inferred from where things stood
 * before the tick, so a creature that dies near the bot's blow counts whatever really killed it.
 */
#include "play_tally.h"

#include <cstdlib>
#include <cstring>

namespace playbot {
namespace {

using ek::GameObject;

constexpr int32_t SwordReach = 40;
constexpr int32_t ShotReachX = 20 + 12; // a projectile's hit box plus one flight step
constexpr int32_t ShotReachY = 30 + 12;

bool Alive(const GameObject& o) { return o.active == 1 && o.health > 0 && ek::IsCreatureType(o.type); }
bool IsPotion(uint8_t t) { return t == ek::TypeFullHealing || (t >= ek::TypeHealing10 && t <= ek::TypeMana40); }
bool IsBotShot(const GameObject& o)
{
    return o.active == 1 && ek::KindOf(o.type).objectClass == ek::ObjectClass::Projectile && ek::CasterOf(o) == 0;
}
bool Within(const GameObject& a, const GameObject& b, int32_t rx, int32_t ry)
{
    return std::abs(a.x - b.x) < rx && std::abs(a.y - b.y) < ry;
}

bool DiedOf(const TickBefore& b, int slot, bool struck, bool cast)
{
    const GameObject& victim = b.objects[slot];
    const GameObject& player = b.objects[0];
    if ((struck || cast) && Within(victim, player, SwordReach, SwordReach))
        return true;
    for (const GameObject& o : b.objects)
        if (IsBotShot(o) && Within(o, victim, ShotReachX, ShotReachY))
            return true;
    return false;
}

} // namespace

void NoteBefore(const ek::WorldState& w, TickBefore& before)
{
    std::memcpy(before.objects, w.ObjectTable, sizeof before.objects);
    before.mana = w.Players[0].mana;
}

void AddTick(const TickBefore& b, const ek::WorldState& w, PlayTally& tally)
{
    const GameObject& was = b.objects[0];
    const GameObject& now = w.ObjectTable[0];
    // Health below zero counts as zero: 5 before and -3 after is a loss of 5, not 8.
    const int32_t health = now.health > 0 ? now.health : 0;
    if (was.health > health)
        tally.healthLost += was.health - health;
    const bool cast = w.Players[0].mana < b.mana;
    if (cast)
        tally.manaSpent += b.mana - w.Players[0].mana;
    const bool struck = was.cooldown == 0 && now.cooldown > 0;
    for (int s = 2; s < ek::ObjectSlots; ++s) {
        const GameObject& before = b.objects[s];
        const GameObject& after = w.ObjectTable[s];
        // A slot that was emptied or reused for another type counts as gone, so a potion replaced
        // by something else within the tick is still counted.
        const bool same = after.active == 1 && after.type == before.type;
        if (Alive(before) && !(same && after.health > 0) && DiedOf(b, s, struck, cast))
            ++tally.kills;
        if (before.active == 1 && IsPotion(before.type) && !same)
            ++tally.potions;
    }
}

} // namespace playbot
