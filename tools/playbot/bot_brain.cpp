#include "bot_brain.h"

#include <cstdlib>
#include <cstring>

#include "sim/movement.h"
#include "sim/spells.h"
#include "world/field.h"
#include "world/tiles.h"

namespace playbot {
namespace {

using ek::GameObject;
using ek::WorldState;

constexpr int Player = 0;
constexpr int32_t SwordReach = 40; // the blow reaches this far in x and in y
constexpr int32_t NoticeBox = 120; // a creature this close is fought whether it attacks or not
constexpr int32_t ChaseBox = 300;  // a creature after the bot is met when this close
constexpr int32_t ShotLeast = 45;  // nearer than this the sword does it
constexpr int ManaReserve = 15;    // kept back for healing
constexpr int HealBelow = 45;
constexpr int HealUpTo = 80;
constexpr int GiveUpTicks = 60; // closing in this long without a hit: the creature is out of reach
constexpr int IgnoreTicks = 150;
constexpr int StuckTicks = 4;
constexpr int WiggleTicks = 6;
constexpr int32_t NearInCost = 6; // path cost within which an item or creature is walked at directly
constexpr int32_t ChaseCost = 40; // a creature farther than this by the path is behind lava or walls
constexpr int32_t KeepBox = 360;  // a creature being fought is followed this far

int32_t Dx(const GameObject& a, const GameObject& b) { return std::abs(a.x - b.x); }
int32_t Dy(const GameObject& a, const GameObject& b) { return std::abs(a.y - b.y); }
int32_t Span(const GameObject& a, const GameObject& b) { return Dx(a, b) > Dy(a, b) ? Dx(a, b) : Dy(a, b); }

bool IsHostile(const WorldState& w, int slot)
{
    const GameObject& o = w.ObjectTable[slot];
    return o.active == 1 && o.health > 0 && ek::IsCreatureType(o.type) &&
           ek::KindOf(o.type).side != ek::KindOf(w.ObjectTable[Player].type).side;
}

bool IsLit(const WorldState& w, const GameObject& o) { return ek::LightAt(w, o.row, o.col) < 4; }

bool IsHealing(uint8_t type)
{
    return type == ek::TypeFullHealing || type == ek::TypeHealing10 || type == ek::TypeHealing20;
}
bool IsMana(uint8_t type) { return type == ek::TypeMana20 || type == ek::TypeMana40; }
bool IsGold(uint8_t type) { return type >= ek::TypeGold500 && type <= ek::TypeGold100; }

int32_t CostAt(const FieldPaths& paths, const GameObject& o)
{
    return ek::InMap(o.row, o.col) ? paths.distance[ek::FieldIndex(o.row, o.col)] : Unreachable;
}

// The item's own field, from its position (an item's stored field may be anything a file said).
ek::Field FieldOf(const GameObject& o) { return ek::WorldToField(o.x, o.y); }

int BestFacing(int32_t dx, int32_t dy)
{
    int best = 0;
    double bestScore = -1e18;
    for (int k = 0; k < 8; ++k) {
        const ek::Offset o = ek::FacingOffset(k, 5);
        const double length = o.dx != 0 && o.dy != 0 ? 5.385 : 5.0;
        const double score = (double(o.dx) * dx + double(o.dy) * dy) / length;
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return best;
}

// Turn toward the point and walk when facing it near enough.
void SteerTo(const WorldState& w, int32_t tx, int32_t ty, bool walk, BotKeys& keys)
{
    const GameObject& p = w.ObjectTable[Player];
    const int32_t dx = tx - p.x;
    const int32_t dy = ty - p.y;
    if (std::abs(dx) < 3 && std::abs(dy) < 3)
        return;
    const int diff = (BestFacing(dx, dy) - ek::FacingOf(p) + 8) % 8;
    keys.turnLeft = diff >= 1 && diff <= 4;
    keys.turnRight = diff >= 5;
    keys.forward = walk && (diff <= 1 || diff == 7);
}

// Toward a far goal by the next field of the path, toward a near one straight at its position.
void WalkTowards(const WorldState& w, const FieldPaths& paths, int32_t costFromPlayer, int32_t tx, int32_t ty,
                 BotKeys& keys)
{
    const GameObject& p = w.ObjectTable[Player];
    if (costFromPlayer <= NearInCost) {
        SteerTo(w, tx, ty, true, keys);
        return;
    }
    int32_t row = 0;
    int32_t col = 0;
    NextField(w, paths, p.row, p.col, row, col);
    int32_t x = 0;
    int32_t y = 0;
    FieldMiddle(row, col, x, y);
    SteerTo(w, x, y, true, keys);
}

void MarkField(uint8_t goal[ek::MapFields], ek::Field f)
{
    if (ek::InMap(f.row, f.col))
        goal[ek::FieldIndex(f.row, f.col)] = 1;
}

// An item is taken from a few pixels away: one lying on a wall's edge is reached from the fields beside it.
void MarkItem(const WorldState& w, uint8_t goal[ek::MapFields], ek::Field f)
{
    if (WalkableTile(ek::TileAt(w, f.row, f.col))) {
        MarkField(goal, f);
        return;
    }
    for (int32_t dr = -1; dr <= 1; ++dr)
        for (int32_t dc = -1; dc <= 1; ++dc)
            if (WalkableTile(ek::TileAt(w, f.row + dr, f.col + dc)))
                MarkField(goal, {f.row + dr, f.col + dc});
}

int FindKey(const WorldState& w)
{
    for (int s = 2; s < ek::ObjectSlots; ++s)
        if (w.ObjectTable[s].active == 1 && w.ObjectTable[s].type == ek::TypeKey)
            return s;
    return -1;
}

// The fields below a stairs tile, from where the way up is asked for.
void MarkStairs(const WorldState& w, uint8_t goal[ek::MapFields])
{
    for (int32_t r = 1; r < ek::MapSize; ++r)
        for (int32_t c = 0; c < ek::MapSize; ++c)
            if (w.TileMap[ek::FieldIndex(r - 1, c)] == ek::TileStairs)
                goal[ek::FieldIndex(r, c)] = 1;
}

void FillFrom(const WorldState& w, BotMind& mind, int32_t row, int32_t col, FieldPaths& out)
{
    std::memset(mind.goal, 0, sizeof mind.goal);
    MarkField(mind.goal, {row, col});
    FillDistances(w, mind.goal, mind.queue, out);
}

// The creature to meet next: the nearest one that is after the bot or stands close, lit, and not given up;
// for a novice only one that is after him and within a blow of him.
int FindThreat(const WorldState& w, const BotMind& mind)
{
    const bool novice = mind.profile == BotProfile::Novice;
    const GameObject& p = w.ObjectTable[Player];
    int best = -1;
    int32_t bestSpan = INT32_MAX;
    for (int s = 2; s < ek::ObjectSlots; ++s) {
        if (!IsHostile(w, s) || mind.ignoreUntil[s] > mind.tick)
            continue;
        const GameObject& o = w.ObjectTable[s];
        if (!IsLit(w, o))
            continue;
        const bool close = Dx(o, p) < NoticeBox && Dy(o, p) < NoticeBox;
        const int32_t box = s == mind.engagedSlot ? KeepBox : ChaseBox;
        const bool after = o.target == Player && Dx(o, p) < box && Dy(o, p) < box;
        const bool hitting = o.target == Player && Dx(o, p) < 2 * SwordReach && Dy(o, p) < 2 * SwordReach;
        if ((novice ? hitting : close || after) && Span(o, p) < bestSpan) {
            bestSpan = Span(o, p);
            best = s;
        }
    }
    return best;
}

bool AnyInSwordReach(const WorldState& w)
{
    const GameObject& p = w.ObjectTable[Player];
    for (int s = 2; s < ek::ObjectSlots - 1; ++s)
        if (IsHostile(w, s) && Dx(w.ObjectTable[s], p) < SwordReach && Dy(w.ObjectTable[s], p) < SwordReach)
            return true;
    return false;
}

// An item worth a detour: potions when hurt or low on mana, gold when it is close.
int FindWantedItem(const WorldState& w, const FieldPaths& fromPlayer)
{
    const GameObject& p = w.ObjectTable[Player];
    const int mana = w.Players[Player].mana;
    int best = -1;
    int32_t bestCost = Unreachable;
    for (int s = 2; s < ek::ObjectSlots; ++s) {
        const GameObject& o = w.ObjectTable[s];
        if (o.active != 1)
            continue;
        const ek::Field f = FieldOf(o);
        if (!ek::InMap(f.row, f.col))
            continue;
        const int32_t cost = fromPlayer.distance[ek::FieldIndex(f.row, f.col)];
        bool wanted = false;
        if (IsHealing(o.type))
            wanted = (p.health <= 60 && cost <= 80) || (p.health <= 85 && cost <= 20);
        else if (IsMana(o.type))
            wanted = (mana <= 50 && cost <= 50) || (mana <= 80 && cost <= 16);
        else if (IsGold(o.type))
            wanted = cost <= 12;
        if (wanted && cost < bestCost) {
            bestCost = cost;
            best = s;
        }
    }
    return best;
}

void ChooseSpell(const WorldState& w, BotMind& mind, BotKeys& keys)
{
    const GameObject& p = w.ObjectTable[Player];
    const int mana = w.Players[Player].mana;
    if (p.health < HealBelow && mana >= ek::ManaCost(ek::SpellHealing))
        mind.healing = true;
    if (p.health >= HealUpTo || mana < ek::ManaCost(ek::SpellHealing))
        mind.healing = false;
    const uint8_t wanted = mind.healing ? ek::SpellHealing : ek::SpellMeteor;
    if (w.Players[Player].spell % ek::SpellCount != wanted)
        keys.nextSpell = true;
    else if (mind.healing)
        keys.cast = true;
}

// Walking into a wall or a friend: a few steps in another direction.
void WatchForStuck(const WorldState& w, BotMind& mind, BotKeys& keys)
{
    const GameObject& p = w.ObjectTable[Player];
    const bool moved = p.x != mind.lastX || p.y != mind.lastY;
    mind.lastX = p.x;
    mind.lastY = p.y;
    if (mind.wiggleTicks > 0) {
        --mind.wiggleTicks;
        const int diff = (mind.wiggleFacing - ek::FacingOf(p) + 8) % 8;
        keys.turnLeft = diff >= 1 && diff <= 4;
        keys.turnRight = diff >= 5;
        keys.forward = true;
        return;
    }
    if (moved || !keys.forward || p.cooldown > 0) {
        mind.stillTicks = 0;
        return;
    }
    if (++mind.stillTicks < StuckTicks)
        return;
    mind.stillTicks = 0;
    mind.wiggleSeed = mind.wiggleSeed * 1103515245u + 12345u;
    const int turns[] = {2, 6, 3, 5, 4};
    mind.wiggleFacing = (ek::FacingOf(p) + turns[(mind.wiggleSeed >> 16) % 5]) % 8;
    mind.wiggleTicks = WiggleTicks;
}

void GiveUp(BotMind& mind, int slot) { mind.ignoreUntil[slot] = mind.tick + IgnoreTicks; }

// Closing in on a creature, or giving it up when no blow lands for a long time.
void TrackEngagement(const WorldState& w, BotMind& mind, int threat)
{
    if (threat != mind.engagedSlot) {
        mind.engagedSlot = threat;
        mind.engagedTicks = 0;
        mind.engagedHealth = threat >= 0 ? w.ObjectTable[threat].health : 0;
        return;
    }
    if (threat < 0)
        return;
    if (w.ObjectTable[threat].health < mind.engagedHealth) {
        mind.engagedHealth = w.ObjectTable[threat].health;
        mind.engagedTicks = 0;
    } else if (++mind.engagedTicks > GiveUpTicks) {
        GiveUp(mind, threat);
        mind.engagedSlot = -1;
    }
}

} // namespace

bool ShotWouldHit(const WorldState& w, int slot, int facing)
{
    const GameObject& p = w.ObjectTable[Player];
    const GameObject& o = w.ObjectTable[slot];
    const ek::Offset d = ek::FacingOffset(facing, 12);
    int32_t x = p.x;
    int32_t y = p.y - 30;
    for (int step = 0; step < 60; ++step) {
        x += d.dx;
        y += d.dy;
        const ek::Field f = ek::WorldToField(x, y + 30);
        const uint8_t tile = ek::TileAt(w, f.row, f.col);
        const bool open = WalkableTile(tile) || ek::IsLiquid(tile);
        if (!open || (tile == ek::TileDoor && ek::LightAt(w, f.row, f.col) != ek::DoorOpen))
            return false;
        if (std::abs(x - o.x) < 20 && std::abs(y - o.y) < 30)
            return true;
    }
    return false;
}

namespace {

// A new player turns to a creature that hits him only a few ticks after it began.
int ReactLate(BotMind& mind, int threat)
{
    if (threat != mind.noticedSlot) {
        mind.noticedSlot = threat;
        mind.noticedTick = mind.tick;
    }
    return threat >= 0 && mind.tick - mind.noticedTick >= NoviceDelayTicks ? threat : -1;
}

} // namespace

BotVerdict DecideKeys(const WorldState& w, BotMind& mind, BotKeys& keys)
{
    keys = BotKeys{};
    ++mind.tick;
    const GameObject& p = w.ObjectTable[Player];
    if (p.health <= 0 || p.active != 1)
        return BotVerdict::Playing;

    // Where the bot must go: the key, then the stairs.
    const bool hasKey = w.Players[Player].hasKey != 0;
    std::memset(mind.goal, 0, sizeof mind.goal);
    const int key = FindKey(w);
    if (!hasKey && key >= 0)
        MarkItem(w, mind.goal, FieldOf(w.ObjectTable[key]));
    if (hasKey)
        MarkStairs(w, mind.goal);
    FillDistances(w, mind.goal, mind.queue, mind.goalPaths);
    if (CostAt(mind.goalPaths, p) == Unreachable)
        return hasKey ? BotVerdict::NoWayToStairs : BotVerdict::NoWayToKey;
    FillFrom(w, mind, p.row, p.col, mind.sidePaths);

    ChooseSpell(w, mind, keys);
    int threat = FindThreat(w, mind);
    if (threat >= 0 && CostAt(mind.sidePaths, w.ObjectTable[threat]) > ChaseCost &&
        Span(w.ObjectTable[threat], p) >= SwordReach) {
        GiveUp(mind, threat);
        threat = -1;
    }
    const bool novice = mind.profile == BotProfile::Novice;
    if (novice)
        threat = ReactLate(mind, threat);
    TrackEngagement(w, mind, threat);
    if (AnyInSwordReach(w) && (!novice || threat >= 0))
        keys.sword = true;

    if (threat >= 0) {
        const GameObject& t = w.ObjectTable[threat];
        const bool inReach = Dx(t, p) < SwordReach - 8 && Dy(t, p) < SwordReach - 8;
        if (inReach) {
            SteerTo(w, t.x, t.y, false, keys);
        } else {
            // A creature coming to blows is shot at standing, in a clear line; a thrower stays away and
            // throws along that same line, so it is charged, and shot at only when the walk lines up.
            const int aim = BestFacing(t.x - p.x, t.y - p.y);
            const bool spare = !mind.healing && w.Players[Player].mana >= ManaReserve + ek::ManaCost(ek::SpellMeteor) &&
                               Span(t, p) >= ShotLeast;
            if (spare && !ek::KindOf(t.type).throwsFireballs && ShotWouldHit(w, threat, aim)) {
                SteerTo(w, t.x, t.y, false, keys);
                keys.cast = !keys.nextSpell && ek::FacingOf(p) == aim;
            } else {
                FillFrom(w, mind, t.row, t.col, mind.chasePaths);
                WalkTowards(w, mind.chasePaths, CostAt(mind.sidePaths, t), t.x, t.y, keys);
                keys.cast = spare && !keys.nextSpell && ShotWouldHit(w, threat, ek::FacingOf(p));
            }
        }
    } else if (const int item = novice ? -1 : FindWantedItem(w, mind.sidePaths); item >= 0) {
        const GameObject& o = w.ObjectTable[item];
        const ek::Field f = FieldOf(o);
        FillFrom(w, mind, f.row, f.col, mind.chasePaths);
        WalkTowards(w, mind.chasePaths, mind.sidePaths.distance[ek::FieldIndex(f.row, f.col)], o.x, o.y, keys);
    } else if (!hasKey) {
        const GameObject& k = w.ObjectTable[key];
        const ek::Field f = FieldOf(k);
        const int32_t cost = CostAt(mind.goalPaths, p) == 0 ? 0
                             : ek::InMap(f.row, f.col)      ? mind.sidePaths.distance[ek::FieldIndex(f.row, f.col)]
                                                            : Unreachable;
        WalkTowards(w, mind.goalPaths, cost, k.x, k.y, keys);
    } else if (CostAt(mind.goalPaths, p) > 0) {
        WalkTowards(w, mind.goalPaths, Unreachable, 0, 0, keys);
    }
    keys.answerYes = hasKey && CostAt(mind.goalPaths, p) <= 8;
    if (novice)
        keys.cast = keys.nextSpell = false;
    WatchForStuck(w, mind, keys);
    return BotVerdict::Playing;
}

} // namespace playbot
