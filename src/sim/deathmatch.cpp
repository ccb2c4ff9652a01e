#include "sim/deathmatch.h"

#include "sim/slots.h"
#include "world/cp1252.h"
#include "world/messages.h"
#include "world/placement.h"

namespace ek {
namespace {

constexpr int32_t KeyDropHeight = 30;     // the key falls a little above the place of death
constexpr int32_t DroppedKeyHealth = 100; // nothing reads an item's health; the game writes this
constexpr uint8_t RespawnStrength = 10;
constexpr int ClimbPoints = 3;
constexpr int FallPoints = 1;

bool IsDeathmatch(const WorldState& w) { return w.Deathmatch == 1; }

void AddPoints(PlayerState& ps, int points) { ps.score = uint16_t(ps.score + points); }

void DropKey(WorldState& w, const GameObject& fallen)
{
    const int slot = FindFreeSlot(w);
    if (slot < 0)
        return; // no room: the key is lost with its carrier
    GameObject& key = w.ObjectTable[slot];
    // Worked out wide: a save game may put a player at the very edge of the number range.
    OccupySlot(key, fallen.x, int32_t(int64_t(fallen.y) - KeyDropHeight), fallen.row, fallen.col, TypeKey, TypeKey);
    key.health = DroppedKeyHealth;
    key.strength = 0;
}

} // namespace

void AddTreasurePoints(WorldState& w, int player, int points)
{
    if (IsPlayer(player) && !IsDeathmatch(w))
        AddPoints(w.Players[player], points);
}

void ScoreClimb(WorldState& w, int player)
{
    if (IsPlayer(player) && IsDeathmatch(w))
        AddPoints(w.Players[player], ClimbPoints);
}

StandingText DeathmatchStanding(const WorldState& w)
{
    const uint16_t s1 = w.Players[0].score;
    const uint16_t s2 = w.Players[1].score;
    StandingText text;
    text.Append("DEATHMATCH-Stand: ").AppendNumber(s1).Append(":").AppendNumber(s2);
    if (s1 == s2)
        return text.Append(" Gleichstand.");
    const PlayerState& leader = w.Players[s1 > s2 ? 0 : 1];
    return text.Append(" für ").AppendCp1252(leader.name.View()).Append(".");
}

void RespawnFallenPlayer(WorldState& w, int player)
{
    if (!IsPlayer(player))
        return;
    const int slot = player;
    GameObject& o = w.ObjectTable[slot];
    // A fallen player normally leaves his slot to the corpse; with the table full he lies in it, and
    // must come back all the same or the match could never go on.
    if (o.active != 0 && o.health > 0)
        return;
    PlayerState& ps = w.Players[slot];
    if (ps.hasKey == 1)
        DropKey(w, o);
    ps.hasKey = 0;
    // Frame and type stay: the controls raise the fallen frame back to a facing.
    o.active = 1;
    o.health = FullHealth;
    o.strength = RespawnStrength;
    o.cooldown = 0;
    ps.mana = FullMana;
    PlaceAtRandomFloor(w, slot);
    AddPoints(w.Players[1 - slot], FallPoints);
    AddMessage(w, DeathmatchStanding(w).View());
}

void RespawnFallenPlayers(WorldState& w)
{
    if (!IsDeathmatch(w))
        return;
    RespawnFallenPlayer(w, 0);
    RespawnFallenPlayer(w, 1);
}

} // namespace ek
