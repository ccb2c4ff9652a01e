/*
 * Resolves close attacks on the object table. A player's blow searches for its victim by range,
 * while a creature's takes the target already stored in its slot and leaves the reach to the
 * caller. Either way the damage comes off the victim's health, and at zero or below StrikeDown
 * queues the cry, has the body laid down and clears the targets that pointed at it. A distant
 * thrower launches a fireball instead.
 */
#include "sim/melee.h"

#include "audio/sound_queue.h"
#include "sim/deathmatch.h"
#include "sim/movement.h"
#include "sim/pixel_math.h"
#include "sim/slots.h"
#include "sim/spells.h"
#include "world/field.h"
#include "world/frames.h"

namespace ek {

namespace {

constexpr int SwordCooldown = 3;
constexpr int ThrowCooldown = 10;
constexpr int64_t CloseCombat = 30; // a thrower farther than this throws instead of striking

bool IsSwordVictim(const WorldState& w, int p, int j)
{
    const GameObject& o = w.ObjectTable[j];
    return j != p && o.active == 1 && o.health > 0 && o.frame < LastObjectCell && InSwordRange(w, p, j);
}

// Any monster in range before the other player. Slot 100 is searched like every other: corpses go to
// the highest free slot, so a risen lava demon often stands there.
int FindSwordVictim(const WorldState& w, int p)
{
    int victim = -1;
    for (int j = 0; j <= LastSlot && victim < 0; ++j)
        if (IsSwordVictim(w, p, j))
            victim = j;
    // With the other player and a creature in slot 7 both in range, the first loop finds the
    // player but this one returns 7.
    for (int j = FirstFreeSlot; j <= LastSlot; ++j)
        if (IsSwordVictim(w, p, j))
            return j;
    return victim;
}

void ThrowFireball(WorldState& w, int slot)
{
    // The retreat comes before the strike pose because each step rewrites the frame.
    StepBackward(w, slot);
    StepBackward(w, slot);
    GameObject& o = w.ObjectTable[slot];
    TakeStrikePose(o);
    LaunchFireball(w, slot);
    o.cooldown = ThrowCooldown;
    QueueSound(w, ShamanThrowSound);
}

void StrikeBlow(WorldState& w, int slot, int v)
{
    GameObject& o = w.ObjectTable[slot];
    QueueSound(w, SwordSounds[RandomBelow(w, 3)]);
    TakeStrikePose(o);
    o.cooldown = SwordCooldown;
    // Players get a chance to parry part of the blow; creatures take it in full.
    int32_t d = o.strength;
    // Strength 3 against a roll of 5 gives -2, raised to 0, since negative damage would heal the
    // victim.
    if (v < FirstFreeSlot) {
        d -= RandomBelow(w, 6);
        if (d < 0)
            d = 0;
    }
    GameObject& victim = w.ObjectTable[v];
    victim.health = ClampedAdd(victim.health, -int64_t(d));
    if (victim.health <= 0)
        StrikeDown(w, v, slot);
}

} // namespace

void TakeStrikePose(GameObject& o)
{
    // Lowering first turns a step frame, base + 11, into base + 3, so the strike frame is base +
    // 19.
    NormalizeFrame(o);
    o.frame = uint8_t(o.frame + StrikePose);
}

int PointsForKill(uint8_t type) { return KindOf(type).killPoints; }

bool InSwordRange(const WorldState& w, int a, int b)
{
    if (!IsSlot(a) || !IsSlot(b))
        return false;
    const GameObject& oa = w.ObjectTable[a];
    const GameObject& ob = w.ObjectTable[b];
    return oa.active == 1 && ob.active == 1 && WithinBox(oa, ob, 40, 40);
}

void SwordBlow(WorldState& w, int player)
{
    if (!IsPlayer(player))
        return;
    const int p = player;
    const int victim = FindSwordVictim(w, p);
    GameObject& o = w.ObjectTable[p];
    TakeStrikePose(o);
    // Set before the outcome is known, so a miss costs the same wait as a hit.
    o.cooldown = SwordCooldown;
    o.destX = o.x;
    o.destY = o.y;
    if (victim < 0) {
        QueueSound(w, SwordMissSound);
        return;
    }
    o.target = uint8_t(victim);
    QueueSound(w, SwordSounds[RandomBelow(w, 2)]);
    GameObject& v = w.ObjectTable[victim];
    v.health = ClampedAdd(v.health, -int64_t(o.strength));
    if (v.health > 0)
        return;
    AddTreasurePoints(w, p, PointsForKill(v.type));
    StrikeDown(w, victim, p);
    // StrikeDown clears targets aimed at the victim and the killer's own, but not the one the
    // victim held.
    v.target = NoTarget;
}

void CreatureAttack(WorldState& w, int slot)
{
    if (!IsSlot(slot))
        return;
    const GameObject& o = w.ObjectTable[slot];
    const int v = o.target;
    if (!IsSlot(v))
        return;
    const GameObject& victim = w.ObjectTable[v];
    // One axis is enough: 31 px across and 0 down throws, 30 and 30 strikes.
    if (KindOf(o.type).throwsFireballs &&
        (AbsDelta(o.x, victim.x) > CloseCombat || AbsDelta(o.y, victim.y) > CloseCombat)) {
        ThrowFireball(w, slot);
        return;
    }
    StrikeBlow(w, slot, v);
}

void StrikeDown(WorldState& w, int victim, int killer)
{
    if (!IsSlot(victim))
        return;
    QueueSound(w, KindOf(w.ObjectTable[victim].type).deathCry);
    LayDownCorpse(w, victim, victim + 1);
    // The body usually leaves this slot, so a target kept here would point at a vacated one.
    for (int s = FirstFreeSlot; s <= LastSlot; ++s)
        if (w.ObjectTable[s].target == victim)
            w.ObjectTable[s].target = NoTarget;
    if (IsSlot(killer))
        w.ObjectTable[killer].target = NoTarget;
}

void LayDownCorpse(WorldState& w, int victim, int lowestSlot)
{
    if (!IsSlot(victim))
        return;
    GameObject& v = w.ObjectTable[victim];
    // Set before the copy, so the fall begins at the same frame whether the corpse moves or stays.
    v.frame = uint8_t(FrameBase(v) + FirstFallenPose);
    // Higher slots are drawn first, so the corpse moved up lies beneath whoever stands on it.
    const int corpse = FindHighestFreeSlotAbove(w, lowestSlot - 1);
    if (corpse < 0)
        return;
    OccupySlot(w.ObjectTable[corpse], v.x, v.y, v.row, v.col, v.type, v.frame);
    v.active = 0;
}

} // namespace ek
