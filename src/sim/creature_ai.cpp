#include "sim/creature_ai.h"

#include "audio/sound_queue.h"
#include "sim/melee.h"
#include "sim/movement.h"
#include "sim/pixel_math.h"
#include "world/field.h"
#include "world/frames.h"

namespace ek {

namespace {

constexpr int StuckAttempts = 4;
constexpr int32_t RisenHealth = 30; // a lava demon back on its feet
constexpr uint8_t RisenStrength = 5;

bool IsLitField(const WorldState& w, const GameObject& o) { return LightAt(w, o.row, o.col) < Unlit; }

// Returns true while the cooldown held the creature for this tick.
bool WaitOutCooldown(WorldState& w, int i)
{
    GameObject& o = w.ObjectTable[i];
    if (o.cooldown == 0)
        return false;
    o.cooldown = uint8_t(o.cooldown - 1);
    if (o.cooldown == 0 && o.health > 0)
        EndStrike(w, i);
    return true;
}

// A fallen lava demon plays its fall backward, one frame every second tick, and stands up again.
bool RiseLavaDemon(WorldState& w, int i)
{
    GameObject& o = w.ObjectTable[i];
    const ObjectKind& kind = KindOf(o.type);
    if (!kind.risesAgain || o.health > 0 || o.strength != WaitingToRise || !IsOdd(w.FrameCounter))
        return false;
    const int base = FrameBase(o);
    if (o.frame == base + LyingPose - 1)
        QueueSound(w, kind.deathCry);
    if (o.frame < base + FirstFallenPose) {
        o.frame = uint8_t(base + FacingDownRight);
        o.health = RisenHealth;
        o.strength = RisenStrength;
        o.target = NoTarget;
    } else {
        o.frame = uint8_t(o.frame - 1);
    }
    return true;
}

// Returns true for the dead, who do nothing else.
bool PlayFall(WorldState& w, int i)
{
    GameObject& o = w.ObjectTable[i];
    if (o.health > 0)
        return false;
    if (!IsOdd(w.FrameCounter))
        return true;
    const int base = FrameBase(o);
    if (o.frame == base + LyingPose - 1) {
        o.frame = uint8_t(base + LyingPose);
        if (KindOf(o.type).risesAgain) {
            o.cooldown = 100;
            o.strength = WaitingToRise;
        }
    } else if (o.frame >= base + FirstFallenPose && o.frame < base + LyingPose - 1) {
        o.frame = uint8_t(o.frame + 1);
    }
    if (o.frame < base + FirstFallenPose)
        o.frame = uint8_t(base + FirstFallenPose);
    return true;
}

bool IsVictimFor(const WorldState& w, int i, int j)
{
    const GameObject& me = w.ObjectTable[i];
    const GameObject& v = w.ObjectTable[j];
    return KindOf(v.type).side != KindOf(me.type).side && IsCreatureType(v.type) && v.active == 1 && v.health > 0 &&
           IsLitField(w, v) && CanSee(w, i, j);
}

// The lowest victim of the creature's own slot parity first, so that two players share the hunters.
// Slot 100 is searched too: a risen lava demon often stands there.
int FindVictim(const WorldState& w, int i)
{
    for (int pass = 0; pass < 2; ++pass) {
        const int parity = (i + pass) % 2;
        for (int j = parity; j <= LastSlot; j += 2)
            if (IsVictimFor(w, i, j))
                return j;
    }
    return -1;
}

void ChooseVictim(WorldState& w, int i)
{
    GameObject& o = w.ObjectTable[i];
    const int j = FindVictim(w, i);
    if (j >= 0) {
        o.target = uint8_t(j);
        QueueSound(w, KindOf(o.type).warCry);
        return;
    }
    if (RandomBelow(w, 100) > 90)
        o.frame = uint8_t(FrameBase(o) + RandomBelow(w, Facings));
}

// The eight rules are tried in order and the last that holds wins; up is tested with a strict `<` on the
// right edge, so a victim exactly 5 px right and well above leaves the facing as it was.
void TurnToward(GameObject& o)
{
    const int64_t dx = int64_t(o.destX) - o.x;
    const int64_t dy = int64_t(o.destY) - o.y;
    const bool level = dy >= -5 && dy <= 5;
    const bool plumb = dx >= -5 && dx <= 5;
    int k = -1;
    if (dx >= 5 && level)
        k = FacingRight;
    if (dx <= -5 && level)
        k = FacingLeft;
    if (dy >= 5 && plumb)
        k = FacingDown;
    if (dy <= -5 && dx >= -5 && dx < 5)
        k = FacingUp;
    if (dy > 5 && dx > 5)
        k = FacingDownRight;
    if (dy < -5 && dx > 5)
        k = FacingUpRight;
    if (dy < -5 && dx < -5)
        k = FacingUpLeft;
    if (dy > 5 && dx < -5)
        k = FacingDownLeft;
    if (k >= 0)
        SetStandingFrame(o, k);
}

// Sweeps up to four facings to one side, the side chosen once by the field to the creature's right.
void WorkAroundObstacle(WorldState& w, int i, uint8_t savedFrame)
{
    GameObject& o = w.ObjectTable[i];
    for (int attempt = 1; attempt <= StuckAttempts; ++attempt) {
        if (IsPassable(w, ClampedAdd(o.row, 1), ClampedAdd(o.col, -1), i))
            TurnRight(w, i);
        else
            TurnLeft(w, i);
        // Even a fourth try that gets through ends in the short wait below.
        if (StepForward(w, i) && attempt < StuckAttempts)
            return;
    }
    o.cooldown = 2;
    o.frame = savedFrame;
    if (RandomBelow(w, 100) > 95)
        o.target = NoTarget;
}

void PursueVictim(WorldState& w, int i)
{
    GameObject& o = w.ObjectTable[i];
    const int v = o.target;
    const GameObject& victim = w.ObjectTable[v];
    o.destX = victim.x;
    o.destY = victim.y;
    const uint8_t savedFrame = o.frame;
    TurnToward(o);
    if (InReach(w, i, v)) {
        if (victim.health > 0)
            CreatureAttack(w, i);
        if (victim.health <= 0)
            o.target = NoTarget;
        return;
    }
    if (StepForward(w, i))
        return;
    WorkAroundObstacle(w, i, savedFrame);
}

void UpdateCreature(WorldState& w, int i)
{
    GameObject& o = w.ObjectTable[i];
    if (o.active != 1 || !IsLitField(w, o) || !IsCreatureType(o.type))
        return;
    if (WaitOutCooldown(w, i) || RiseLavaDemon(w, i) || PlayFall(w, i))
        return;
    // A target beyond the table can only come from a file; it means nobody.
    if (o.target > LastSlot)
        o.target = NoTarget;
    if (o.target != NoTarget && RandomBelow(w, 1000) > 990)
        o.target = NoTarget;
    if (o.target == NoTarget)
        ChooseVictim(w, i);
    if (o.target == NoTarget)
        return;
    PursueVictim(w, i);
}

} // namespace

bool CanSee(const WorldState& w, int a, int b)
{
    if (!IsSlot(a) || !IsSlot(b))
        return false;
    return w.ObjectTable[b].active == 1 && WithinBox(w.ObjectTable[a], w.ObjectTable[b], 200, 300);
}

bool InReach(const WorldState& w, int a, int b)
{
    if (!IsSlot(a) || !IsSlot(b))
        return false;
    const int64_t reach = KindOf(w.ObjectTable[a].type).reach;
    return WithinBox(w.ObjectTable[a], w.ObjectTable[b], reach, reach);
}

void UpdateCreatures(WorldState& w)
{
    for (int i = FirstFreeSlot; i <= LastSlot; ++i)
        UpdateCreature(w, i);
}

} // namespace ek
