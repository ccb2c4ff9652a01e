/*
 * Casting a spell pays its mana and either heals the caster or fills free slots of the object
 * table with projectiles; the tick step then moves them. Each flight takes one step, tests the
 * field reached, then damages whatever it overlaps and leaves smoke. Creatures, corpses and
 * effects share the same table, and a slot released here can be refilled with smoke within the
 * same call, so code must not write to a slot after giving it up. Random draws come from the world
 * as well, so their order is part of the result.
 */
#include "sim/spells.h"

#include "audio/sound_queue.h"
#include "sim/melee.h"
#include "sim/movement.h"
#include "sim/pixel_math.h"
#include "sim/slots.h"
#include "world/field.h"
#include "world/frames.h"
#include "world/light_map.h"
#include "world/messages.h"

namespace ek {

namespace {

// By Spell: fireball, meteor, healing, fire ring, meteor ring.
constexpr uint8_t SpellCost[SpellCount] = {5, 5, 5, 15, 15};
constexpr int32_t HealingAmount = 10;
constexpr int32_t FlightHeight = 30; // projectiles fly this far above the ground point of their field
constexpr int32_t FlightStep = 12;
constexpr int32_t SparkleRise = 10;

bool IsProjectile(uint8_t type) { return KindOf(type).objectClass == ObjectClass::Projectile; }

// The frame an object of this type is made with, and the last of its cycle.
uint8_t FirstFrame(uint8_t type) { return uint8_t(KindOf(type).firstFrame); }
int LastFrame(uint8_t type) { return KindOf(type).lastFrame; }

void MakeSmoke(WorldState& w, int32_t x, int32_t y, int32_t row, int32_t col)
{
    // A projectile that flies off the edge of the map ends on a field outside it, where its puff could
    // never be drawn; making none keeps every object of the table on the map.
    if (!InMap(row, col))
        return;
    // With no free slot the puff is dropped, and the flight or hit goes on without it.
    const int s = FindFreeSlot(w);
    if (s >= 0)
        OccupySlot(w.ObjectTable[s], x, y, row, col, TypeSmoke, FirstFrame(TypeSmoke));
}

void MakeHealingSparkle(WorldState& w, const GameObject& caster)
{
    // Takes the highest free slot from 100 down to 3, away from the low slots that FindFreeSlot
    // hands out first. When none is free the healing still counts, just without a sparkle.
    const int s = FindHighestFreeSlotAbove(w, 2);
    if (s >= 0)
        OccupySlot(w.ObjectTable[s], caster.x, ClampedAdd(caster.y, -FlightHeight), caster.row, caster.col, TypeSparkle,
                   FirstFrame(TypeSparkle));
}

void AnimateKeys(WorldState& w)
{
    for (int s = FirstFreeSlot; s <= LastSlot; ++s) {
        GameObject& o = w.ObjectTable[s];
        if (o.active != 1 || o.type != TypeKey)
            continue;
        const int f = o.frame + 1;
        o.frame = f > LastFrame(TypeKey) ? FirstFrame(TypeKey) : uint8_t(f);
    }
}

void DriftSmoke(WorldState& w)
{
    for (int s = FirstFreeSlot; s <= LastSlot; ++s) {
        GameObject& o = w.ObjectTable[s];
        if (o.active != 1 || o.type != TypeSmoke)
            continue;
        // RandomBelow(w, 6) gives 0 to 5, so each axis moves by -4 to +1 and the smoke tends
        // toward smaller x and y. The x draw comes before the y draw.
        o.x = ClampedAdd(o.x, RandomBelow(w, 6) - 4);
        o.y = ClampedAdd(o.y, RandomBelow(w, 6) - 4);
        const int f = o.frame + 1;
        o.frame = uint8_t(f);
        // The last frame still shows for one tick; only the step beyond it frees the slot.
        if (f > LastFrame(TypeSmoke))
            o.active = 0;
    }
}

void RaiseSparkles(WorldState& w)
{
    for (int s = FirstFreeSlot; s <= LastSlot; ++s) {
        GameObject& o = w.ObjectTable[s];
        if (o.active != 1 || o.type != TypeSparkle)
            continue;
        // Sparkles run their frames downward, so LastFrame is the lowest number here. The end is
        // tested on the int, because the stored byte would wrap from 0 to 255.
        const int f = o.frame - 1;
        o.frame = uint8_t(f);
        o.y = ClampedAdd(o.y, -SparkleRise);
        if (f < LastFrame(TypeSparkle))
            o.active = 0;
    }
}

// A projectile's hit on a player costs 5 to 10; a kill gives no points and no cry.
void HitPlayer(WorldState& w, int j)
{
    GameObject& p = w.ObjectTable[j];
    p.health = ClampedAdd(p.health, -int64_t(10 - RandomBelow(w, 6)));
    if (p.health <= 0)
        LayDownCorpse(w, j, FirstFreeSlot);
}

// `shot` is the projectile as it flew this tick; slot s may already hold the smoke of its end.
void HitOverlapped(WorldState& w, int s, const GameObject& shot, bool& flying)
{
    for (int j = 0; j <= LastSlot; ++j) {
        const GameObject& o = w.ObjectTable[j];
        // The caster is spared by his slot number, and anything without health is passed through.
        // The loop does not stop at the first hit: one shot damages everyone inside its box.
        if (o.active != 1 || o.health <= 0 || !IsCreatureType(o.type) || j == CasterOf(shot) ||
            !WithinBox(shot, o, 20, 30))
            continue;
        // The slot may be released only once. The smoke made just below can land in slot s itself,
        // and clearing it again at a second victim would erase that smoke.
        if (flying) {
            w.ObjectTable[s].active = 0;
            flying = false;
        }
        MakeSmoke(w, shot.x, shot.y, shot.row, shot.col);
        // Creatures only lose health here, 20 to a meteor and 10 otherwise; a player's fall is
        // handled at once by HitPlayer.
        if (j >= FirstFreeSlot) {
            GameObject& victim = w.ObjectTable[j];
            victim.health = ClampedAdd(victim.health, shot.type == TypeMeteor ? -20 : -10);
        } else {
            HitPlayer(w, j);
        }
        QueueSound(w, ProjectileHitSound);
    }
}

void FlyProjectile(WorldState& w, int s)
{
    GameObject& o = w.ObjectTable[s];
    // The trail puff is left at the old position, before the step.
    if (o.type == TypeMeteor)
        MakeSmoke(w, o.x, o.y, o.row, o.col);
    const Offset d = FacingOffset(FlightDirectionOf(o), FlightStep);
    o.x = ClampedAdd(o.x, d.dx);
    o.y = ClampedAdd(o.y, d.dy);
    // The height is added back to find the field on the ground: a shot at y 70 lies over the field
    // of y 100.
    const Field f = WorldToField(o.x, ClampedAdd(o.y, FlightHeight));
    o.row = f.row;
    o.col = f.col;
    const GameObject shot = o;
    bool flying = true;
    // The test needs slot s to hold the projectile still, so it comes before the release. A
    // blocked shot still goes on to HitOverlapped and can hurt those near the obstacle.
    if (!IsPassable(w, shot.row, shot.col, s)) {
        QueueSound(w, ProjectileBlockedSound);
        o.active = 0;
        flying = false;
        MakeSmoke(w, shot.x, shot.y, shot.row, shot.col);
    }
    // A fireball lights its field even in the tick it ends. Its frame is set only while it flies,
    // as the slot may hold smoke by now; odd and even slots flicker in opposite phase.
    if (shot.type == TypeFireball) {
        AddLight(w, shot.row, shot.col, Glow);
        if (flying)
            w.ObjectTable[s].frame =
                (w.FrameCounter % 2 == s % 2) ? FirstFrame(TypeFireball) : uint8_t(LastFrame(TypeFireball));
    }
    HitOverlapped(w, s, shot, flying);
}

} // namespace

uint8_t ManaCost(uint8_t spell) { return spell < SpellCount ? SpellCost[spell] : 0; }

bool CastSpell(WorldState& w, int player)
{
    if (!IsPlayer(player))
        return false;
    const int p = player;
    PlayerState& ps = w.Players[p];
    // A spell number beyond the five can only come from a save file; it casts nothing.
    if (ps.spell >= SpellCount)
        return true;
    const uint8_t cost = ManaCost(ps.spell);
    if (ps.mana < cost) {
        AddMessage(w, "Nicht genug Magische Energie!");
        return false;
    }
    QueueSound(w, ps.spell == SpellHealing ? HealingSpellSound : SpellCastSound);
    // Paid before launching and not given back if the table has no room for the projectiles.
    ps.mana = uint8_t(ps.mana - cost);
    GameObject& o = w.ObjectTable[p];
    switch (ps.spell) {
    case SpellFireball: LaunchFireball(w, p); break;
    case SpellMeteor: LaunchProjectile(w, p, TypeMeteor, FacingOf(o)); break;
    case SpellHealing:
        // Comparing before adding keeps a huge health value from overflowing; health above the
        // full value is brought down to it.
        o.health = o.health >= FullHealth - HealingAmount ? FullHealth : o.health + HealingAmount;
        MakeHealingSparkle(w, o);
        break;
    case SpellFireRing:
    case SpellMeteorRing:
        for (int d = 0; d < Facings; ++d)
            LaunchProjectile(w, p, ps.spell == SpellFireRing ? TypeFireball : TypeMeteor, d);
        break;
    }
    return true;
}

void LaunchProjectile(WorldState& w, int caster, uint8_t projectileType, int direction)
{
    if (!IsSlot(caster))
        return;
    const int s = FindFreeSlot(w);
    if (s < 0)
        return;
    const GameObject& c = w.ObjectTable[caster];
    GameObject& o = w.ObjectTable[s];
    OccupySlot(o, c.x, ClampedAdd(c.y, -FlightHeight), c.row, c.col, projectileType, FirstFrame(projectileType));
    // OccupySlot is told neither of these. HitOverlapped needs the caster to spare him, and
    // FlyProjectile needs the direction.
    SetCaster(o, caster);
    SetFlightDirection(o, uint8_t(direction));
}

void LaunchFireball(WorldState& w, int slot)
{
    if (!IsSlot(slot))
        return;
    LaunchProjectile(w, slot, TypeFireball, FacingOf(w.ObjectTable[slot]));
}

void UpdateProjectiles(WorldState& w)
{
    // Effects age before anything flies, so smoke made by this tick's flights is drawn with its
    // first frame.
    AnimateKeys(w);
    DriftSmoke(w);
    RaiseSparkles(w);
    for (int s = FirstFreeSlot; s <= LastSlot; ++s) {
        const GameObject& o = w.ObjectTable[s];
        if (o.active == 1 && IsProjectile(o.type))
            FlyProjectile(w, s);
    }
}

} // namespace ek
