// Blows and deaths: the sword's box and choice of victim, points, creature blows, the shaman's throw and
// where a corpse goes.
#include <gtest/gtest.h>

#include "sim/creature_ai.h"
#include "sim/melee.h"
#include "sim/spells.h"
#include "sim_world.h"

namespace ek {
namespace {

// A blow costs its victim 8 health and leaves the attacker with cooldown 3 and his frame in the
// strike row at 16, facing kept, whether or not anything was hit.
TEST(Melee, SwordBoxIsFortyPixels)
{
    struct Case {
        int dx, dy;
        bool hit;
    };
    // Each axis is compared on its own and the limit is exclusive: 39 to the side and 39 up still
    // hits, although that is about 55 pixels in a straight line, while 40 along one axis misses.
    const Case cases[] = {{39, -39, true}, {-39, 39, true}, {40, 0, false}, {0, -40, false}, {0, 0, true}};
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& p = PlaceOnField(*w, 0, TypeHero, 20, 20, 4);
        GameObject& orc = PlaceAt(*w, 5, TypeOrc, p.x + c.dx, p.y + c.dy);
        SwordBlow(*w, 0);
        EXPECT_EQ(orc.health, c.hit ? 92 : 100) << c.dx << "," << c.dy;
        EXPECT_EQ(p.cooldown, 3);
        EXPECT_EQ(p.frame, 16 + 4);
        EXPECT_EQ(w->PendingPriority, 1);
        const std::string sound = Pending(*w);
        // A hit may leave either of two sounds pending, so both are accepted; a miss has a single
        // one.
        if (c.hit)
            EXPECT_TRUE(sound == "sword1.wav" || sound == "sword2.wav") << sound;
        else
            EXPECT_EQ(sound, "sword3.wav");
    }
}

// The other player stands 1 pixel away and the orc 30, so choosing the nearest victim would fail
// the first round. A player is struck only when no living monster is within the box.
TEST(Melee, SwordPrefersMonstersToTheOtherPlayer)
{
    for (const bool monster : {true, false}) {
        auto w = MakeWorld();
        GameObject& p1 = PlaceOnField(*w, 0, TypeHero, 20, 20);
        GameObject& p2 = PlaceAt(*w, 1, TypeWarrioress, p1.x + 1, p1.y);
        // With health 0 the orc still fills its slot but must be passed over, and its health must
        // stay at 0 rather than drop further.
        GameObject& orc = PlaceAt(*w, 7, TypeOrc, p1.x + 30, p1.y, 0, monster ? 100 : 0);
        SwordBlow(*w, 0);
        EXPECT_EQ(orc.health, monster ? 92 : 0);
        EXPECT_EQ(p2.health, monster ? 100 : 92);
    }
}

// Corpses go to the highest free slot, so a risen lava demon often stands in slot 100: the sword and
// the creatures find it there like in any other slot, before the other player.
TEST(Melee, SlotHundredIsSearchedLikeAnyOther)
{
    {
        auto w = MakeWorld();
        GameObject& p1 = PlaceOnField(*w, 0, TypeHero, 20, 20);
        GameObject& p2 = PlaceAt(*w, 1, TypeWarrioress, p1.x + 1, p1.y);
        // The demon stands at the outermost corner the sword reaches, in the last slot, so a
        // search that ends one slot early would strike player 2 instead.
        GameObject& demon = PlaceAt(*w, 100, TypeLavaDemon, p1.x + 39, p1.y - 39);
        SwordBlow(*w, 0);
        EXPECT_EQ(demon.health, 92);
        EXPECT_EQ(p2.health, 100);
        // The blow also records its victim's slot in the attacker's target.
        EXPECT_EQ(p1.target, 100);
    }
    for (const int hunter : {2, 3}) { // both parities reach the even slot 100
        auto w = MakeWorld();
        GameObject& demon = PlaceOnField(*w, 100, TypeLavaDemon, 20, 20);
        GameObject& orc = PlaceAt(*w, hunter, TypeOrc, demon.x + 150, demon.y);
        UpdateCreatures(*w);
        EXPECT_EQ(orc.target, 100) << "hunter in slot " << hunter;
    }
}

// Cry and points follow the victim's type, not its slot: a hero in slot 5 is worth 1000 like any
// other hero. The points go to the player whose slot struck, here slot 0.
TEST(Melee, PointsForSwordKills)
{
    struct Case {
        uint8_t type;
        uint8_t deathmatch;
        uint16_t score0;
        uint16_t expect;
        const char* cry;
    };
    // The last row works out as 65000 + 1000 = 66000, and 66000 - 65536 = 464.
    const Case cases[] = {
        {TypeHero, 0, 0, 1000, "palad2.wav"},      {TypeWarrioress, 0, 0, 1000, "amazon2.wav"},
        {TypeFlyingDemon, 0, 0, 10, "dwarf2.wav"}, {TypeOrc, 0, 0, 100, "orc2.wav"},
        {TypeShaman, 0, 0, 30, "goblin2.wav"},     {TypeLavaDemon, 0, 0, 20, "fimir2.wav"},
        {TypeHero, 1, 7, 7, "palad2.wav"},       // no points in a deathmatch
        {TypeHero, 0, 65000, 464, "palad2.wav"}, // the score wraps at 16 bits
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        w->Deathmatch = c.deathmatch;
        w->Players[0].score = c.score0;
        GameObject& p = PlaceOnField(*w, 0, TypeWarrioress, 20, 20);
        // Health 8 is exactly what one blow takes, so the victim ends at 0, which must already
        // count as dead.
        PlaceAt(*w, 5, c.type, p.x + 10, p.y, 0, 8);
        SwordBlow(*w, 0);
        EXPECT_EQ(w->Players[0].score, c.expect) << int(c.type);
        EXPECT_EQ(Pending(*w), c.cry);
        // The death cry has priority 3 against 1 for the blow, so it is the cry that remains
        // pending.
        EXPECT_EQ(w->PendingPriority, 3);
    }
}

// Against a player the damage is random from 0 up to the attacker's strength; against another
// creature it is exactly the strength. The victim is set by hand, so the creature's own search for
// a target plays no part.
TEST(Melee, CreatureBlowDamagesPlayersLessOrEqual)
{
    auto w = MakeWorld();
    PlaceOnField(*w, 0, TypeHero, 20, 20);
    GameObject& orc = PlaceAt(*w, 2, TypeOrc, w->ObjectTable[0].x + 10, w->ObjectTable[0].y);
    PlaceAt(*w, 3, TypeShaman, orc.x, orc.y);
    orc.strength = 3;
    // One flag per possible damage from 0 to 3. If the four values are equally likely, 200 rounds
    // practically cannot miss one.
    bool seen[4] = {};
    for (int i = 0; i < 200; ++i) {
        for (const int victim : {0, 3}) {
            GameObject& v = w->ObjectTable[victim];
            // Health, cooldown and frame are put back before each blow, so the rounds do not build
            // on each other and the damage can be read as 100 minus health.
            v.health = 100;
            orc.target = uint8_t(victim);
            orc.cooldown = 0;
            orc.frame = TypeOrc * 28;
            CreatureAttack(*w, 2);
            const int d = 100 - v.health;
            if (victim == 0) {
                // These must be ASSERT and not EXPECT: d is used as an index into seen, and a
                // value outside 0 to 3 has to end the test first.
                ASSERT_GE(d, 0);
                ASSERT_LE(d, 3);
                seen[d] = true;
            } else {
                ASSERT_EQ(d, 3);
            }
            EXPECT_EQ(orc.cooldown, 3);
            EXPECT_EQ(orc.frame, TypeOrc * 28 + 16);
        }
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

// Beyond 30 pixels the shaman throws and has to wait 10, at 30 or less it strikes by hand and
// waits 3. A throw does no damage yet; that is left to the ball.
TEST(Melee, ShamanThrowsFromAfarAndStrikesClose)
{
    struct Case {
        int dx;
        bool throws;
    };
    const Case cases[] = {{100, true}, {31, true}, {30, false}};
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& shaman = PlaceOnField(*w, 2, TypeShaman, 20, 20, 2);
        const int32_t x0 = shaman.x;
        GameObject& orc = PlaceAt(*w, 5, TypeOrc, x0 + c.dx, shaman.y);
        shaman.target = 5;
        CreatureAttack(*w, 2);
        EXPECT_EQ(shaman.cooldown, c.throws ? 10 : 3) << c.dx;
        // Throwing moves the shaman 8 pixels back, away from the orc, without turning him.
        EXPECT_EQ(shaman.x, c.throws ? x0 - 8 : x0) << c.dx;
        EXPECT_EQ(Facing(shaman), 2);
        EXPECT_EQ(orc.health, c.throws ? 100 : 92) << c.dx;
        // The shaman himself holds slot 2, so the ball is expected in slot 3.
        const GameObject& ball = w->ObjectTable[3];
        EXPECT_EQ(ball.active, c.throws ? 1 : 0) << c.dx;
        if (c.throws) {
            EXPECT_EQ(ball.type, TypeFireball);
            EXPECT_EQ(FlightDirectionOf(ball), FacingRight);
            EXPECT_EQ(CasterOf(ball), 2);
            // The ball starts from where the shaman stands after moving back, so the move has to
            // come before the ball is placed.
            EXPECT_EQ(ball.x, x0 - 8);
            EXPECT_EQ(Pending(*w), "ball.wav");
        }
    }
}

TEST(Melee, CorpseMovesToHighestFreeSlotAbove)
{
    for (const bool roomAbove : {true, false}) {
        auto w = MakeWorld();
        FillSlots(*w);
        if (roomAbove) {
            // Two slots above the victim are free, so taking the first one found from below, 50,
            // can be told from taking the highest, 90.
            w->ObjectTable[50].active = 0;
            w->ObjectTable[90].active = 0;
        }
        w->ObjectTable[3].active = 0; // below the victim: never used for its corpse
        GameObject& victim = PlaceOnField(*w, 7, TypeShaman, 20, 20, 3, 0);
        GameObject& hunter = PlaceOnField(*w, 60, TypeOrc, 21, 21);
        hunter.target = 7;
        GameObject& killer = PlaceOnField(*w, 61, TypeOrc, 21, 21);
        killer.target = 7;
        StrikeDown(*w, 7, 61);
        // The hunter did not strike the blow but aimed at slot 7 too. Both targets must be
        // cleared, or they would point at a slot the victim has left.
        EXPECT_EQ(hunter.target, NoTarget);
        EXPECT_EQ(killer.target, NoTarget);
        EXPECT_EQ(w->ObjectTable[3].active, 0);
        if (roomAbove) {
            const GameObject& corpse = w->ObjectTable[90];
            EXPECT_EQ(victim.active, 0);
            EXPECT_EQ(corpse.active, 1);
            EXPECT_EQ(corpse.type, TypeShaman);
            // The fallen frame is 24 above the type's base with no facing added, although the
            // victim faced 3.
            EXPECT_EQ(corpse.frame, TypeShaman * 28 + 24);
            EXPECT_EQ(corpse.x, victim.x);
            EXPECT_EQ(corpse.row, victim.row);
            EXPECT_EQ(w->ObjectTable[50].active, 0);
        } else {
            // Without room above, the victim becomes the corpse in its own slot, which therefore
            // stays active.
            EXPECT_EQ(victim.active, 1);
            EXPECT_EQ(victim.frame, TypeShaman * 28 + 24);
        }
    }
}

TEST(Melee, CorpseSearchRangeOfBlowAndProjectile)
{
    // Slots 2..100 full and slot 1 free: a blow looks above the victim's slot and finds slot 1; a
    // projectile looks only from 100 down to 2, so player 1 lies in his own slot.
    for (const bool byBlow : {true, false}) {
        auto w = MakeWorld();
        FillSlots(*w);
        GameObject& p1 = PlaceOnField(*w, 0, TypeHero, 20, 20, 0, 1);
        if (byBlow) {
            GameObject& orc = PlaceAt(*w, 10, TypeOrc, p1.x + 10, p1.y);
            orc.target = 0;
            CreatureAttack(*w, 10);
        } else {
            GameObject& ball = PlaceAt(*w, 10, TypeFireball, p1.x - 12, p1.y - 10, 0, 0);
            // A projectile's frame is the type number itself, not type * 28 plus a row as for
            // walking figures.
            ball.frame = TypeFireball;
            SetFlightDirection(ball, FacingRight);
            SetCaster(ball, 10);
            UpdateProjectiles(*w);
        }
        EXPECT_LE(p1.health, 0);
        EXPECT_EQ(p1.frame, TypeHero * 28 + 24);
        const GameObject& slot1 = w->ObjectTable[1];
        // After the blow the body has moved from slot 0 to slot 1; after the ball it is still in
        // slot 0 and slot 1 stays free.
        EXPECT_EQ(p1.active, byBlow ? 0 : 1);
        EXPECT_EQ(slot1.active, byBlow ? 1 : 0);
        if (byBlow) {
            EXPECT_EQ(slot1.type, TypeHero);
            EXPECT_EQ(slot1.health, 0);
            EXPECT_EQ(slot1.x, p1.x);
        }
    }
}

} // namespace
} // namespace ek
