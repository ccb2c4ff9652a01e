#include "sim/movement.h"

#include "sim/melee.h"
#include "sim/pixel_math.h"
#include "sim/spells.h"
#include "world/field.h"
#include "world/frames.h"
#include "world/player_keys.h"

namespace ek {

namespace {

constexpr int PlayerForwardStep = 5; // whatever the player's type; creatures step as their row says
constexpr int BackwardStep = 4;

bool IsSolidCreature(const GameObject& o) { return o.active == 1 && o.health > 0 && IsCreatureType(o.type); }

// Player 1 stops at a creature in his box, unless it stood in the box before the step and the step
// takes him away from it: creatures walk through players and a lava demon rises where it fell, and
// either would otherwise lock him in place for good.
bool BlocksPlayerOne(const GameObject& me, const GameObject& c, int32_t fromX, int32_t fromY)
{
    if (!IsSolidCreature(c) || !WithinBox(me, c, 10, 15))
        return false;
    const int64_t oldDx = AbsDelta(fromX, c.x);
    const int64_t oldDy = AbsDelta(fromY, c.y);
    if (oldDx >= 10 || oldDy >= 15)
        return true;
    const int64_t newDx = AbsDelta(me.x, c.x);
    const int64_t newDy = AbsDelta(me.y, c.y);
    const bool away = newDx >= oldDx && newDy >= oldDy && (newDx > oldDx || newDy > oldDy);
    return !away;
}

// One step of length a, forward (sign +1) or backward (-1), undone when the end point is taken.
bool Step(WorldState& w, int slot, int32_t a, int sign)
{
    GameObject& o = w.ObjectTable[slot];
    const int32_t oldX = o.x;
    const int32_t oldY = o.y;
    o.stepCount = WrappedIncrement(o.stepCount);
    if (IsOdd(o.stepCount))
        o.walkPhase = WrappedIncrement(o.walkPhase);
    NormalizeFrame(o);
    const Offset d = FacingOffset(int(o.frame) - FrameBase(o), a);
    o.x = ClampedAdd(o.x, int64_t(sign) * d.dx);
    o.y = ClampedAdd(o.y, int64_t(sign) * d.dy);
    const Field f = WorldToField(o.x, o.y);
    if (IsPassable(w, f.row, f.col, slot) && !IsBlockedByCreature(w, slot, oldX, oldY)) {
        o.row = f.row;
        o.col = f.col;
        if (IsOdd(o.walkPhase))
            o.frame = uint8_t(o.frame + StepPose);
        return true;
    }
    o.x = oldX;
    o.y = oldY;
    // Player 1 stops at once; player 2 keeps pushing until its steps run out.
    if (slot == 0)
        w.Players[0].walk = WalkStanding;
    return false;
}

bool Held(const WorldState& w, uint8_t key) { return w.KeyState[key] != 0; }

// The pose index of a normalized frame, frame - type x 28: a facing 0..7, or 8 and more while a strike or
// fallen frame is still being lowered. A frame a file put below the type's first cell counts as the
// facing it shows, so that its owner gets back to cells of its own type.
int PoseIndex(const GameObject& o)
{
    const int k = int(o.frame) - FrameBase(o);
    return k < 0 ? FacingOf(o) : k;
}

// The players' turn: only 7 and 0 wrap, a higher index just moves along. A player respawned in his
// fallen frame thereby gets up one cell row per tick (strike, step, standing), keeping his turns.
int TurnedLeft(int k) { return k == FacingDownLeft ? FacingDown : k + 1; }
int TurnedRight(int k) { return k == FacingDown ? FacingDownLeft : k - 1; }

void SetPoseIndex(GameObject& o, int k) { o.frame = uint8_t(FrameBase(o) + k); }

// The creatures' turn always ends in a standing frame, whatever pose it started from.
void TurnToFacing(WorldState& w, int slot, int by)
{
    if (!IsSlot(slot))
        return;
    GameObject& o = w.ObjectTable[slot];
    NormalizeFrame(o);
    SetStandingFrame(o, FacingOf(o) + Facings + by);
}

void ServePlayer(WorldState& w, int p)
{
    GameObject& o = w.ObjectTable[p];
    if (o.health <= 0 || o.cooldown != 0)
        return;
    const PlayerKeys& keys = KeysOfPlayer[p];
    NormalizeFrame(o);
    int k = PoseIndex(o);
    if (Held(w, keys.turnLeft))
        k = TurnedLeft(k);
    if (Held(w, keys.turnRight))
        k = TurnedRight(k);
    SetPoseIndex(o, k);
    if (Held(w, keys.forward))
        w.Players[p].walk = WalkForward;
    if (Held(w, keys.backward))
        w.Players[p].walk = WalkBackward;
    if (Held(w, keys.cast) && !CastSpell(w, p))
        return;
    if (Held(w, keys.sword))
        SwordBlow(w, p);
}

} // namespace

int FrameBase(const GameObject& o) { return CreatureFrameBase(o.type); }

void NormalizeFrame(GameObject& o)
{
    if (int(o.frame) >= FrameBase(o) + Facings)
        o.frame = uint8_t(o.frame - Facings);
}

int FacingOf(const GameObject& o) { return ((int(o.frame) - FrameBase(o)) % Facings + Facings) % Facings; }

void SetStandingFrame(GameObject& o, int k) { o.frame = uint8_t(FrameBase(o) + (k & 7)); }

Offset FacingOffset(int k, int32_t a)
{
    switch (k) {
    case FacingDown: return {0, a};
    case FacingDownRight: return {a, a / 2};
    case FacingRight: return {a, 0};
    case FacingUpRight: return {a, -(a / 2)};
    case FacingUp: return {0, -a};
    case FacingUpLeft: return {-a, -(a / 2)};
    case FacingLeft: return {-a, 0};
    case FacingDownLeft: return {-a, a / 2};
    default: return {0, 0};
    }
}

bool IsBlockedByCreature(const WorldState& w, int slot, int32_t fromX, int32_t fromY)
{
    if (!IsSlot(slot))
        return false;
    const GameObject& me = w.ObjectTable[slot];
    if (slot == 0) {
        for (int j = 1; j <= LastSlot; ++j)
            if (BlocksPlayerOne(me, w.ObjectTable[j], fromX, fromY))
                return true;
        return false;
    }
    // Lower slots have way: a creature only yields to creatures below it, never to the players.
    for (int j = FirstFreeSlot; j < slot; ++j)
        if (IsSolidCreature(w.ObjectTable[j]) && WithinBox(me, w.ObjectTable[j], 20, 30))
            return true;
    return false;
}

bool StepForward(WorldState& w, int slot)
{
    if (!IsSlot(slot))
        return false;
    GameObject& o = w.ObjectTable[slot];
    const ObjectKind& kind = KindOf(o.type);
    const int32_t a = slot < FirstFreeSlot ? PlayerForwardStep : kind.forwardStep;
    // Flyers flap on every step, not on every second one.
    if (kind.locomotion == Locomotion::Flies)
        o.stepCount = 2;
    return Step(w, slot, a, +1);
}

bool StepBackward(WorldState& w, int slot)
{
    if (!IsSlot(slot))
        return false;
    return Step(w, slot, BackwardStep, -1);
}

void TurnLeft(WorldState& w, int slot) { TurnToFacing(w, slot, +1); }
void TurnRight(WorldState& w, int slot) { TurnToFacing(w, slot, -1); }

void EndStrike(WorldState& w, int slot)
{
    if (!IsSlot(slot))
        return;
    GameObject& o = w.ObjectTable[slot];
    if (int(o.frame) >= FrameBase(o) + Facings) {
        o.frame = uint8_t(o.frame - Facings);
        o.cooldown = 0;
    }
}

void PlayerControls(WorldState& w)
{
    ServePlayer(w, 0);
    // Without a second player slot 1 lies idle: its keys must neither leave a cooldown that nothing
    // counts down nor spend the absent player's mana.
    if (w.ObjectTable[1].active != 0)
        ServePlayer(w, 1);
}

void PlayerWalk(WorldState& w, int player)
{
    if (!IsPlayer(player))
        return;
    PlayerState& ps = w.Players[player];
    const GameObject& o = w.ObjectTable[player];
    if (ps.walk > WalkStanding && o.cooldown == 0) {
        ps.walk = uint8_t(ps.walk - 1);
        StepForward(w, player);
    }
    if (ps.walk < WalkStanding && o.cooldown == 0) {
        ps.walk = uint8_t(ps.walk + 1);
        StepBackward(w, player);
    }
}

} // namespace ek
