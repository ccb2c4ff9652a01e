// Spells and projectiles: costs, rings, healing, smoke trails, flight over lava into walls, and hits on
// everything a projectile overlaps.
#include <gtest/gtest.h>

#include "sim/spells.h"
#include "sim_world.h"
#include "world/tiles.h"

namespace ek {
namespace {

// Counts over the whole table, the two player slots included. Only an active value of exactly 1
// counts, so a freed slot that still holds its old type is left out.
int CountActive(const WorldState& w, uint8_t type)
{
    int n = 0;
    for (const GameObject& o : w.ObjectTable)
        n += o.active == 1 && o.type == type;
    return n;
}

// Tries both sides of the price: with 14 mana the cast is refused and with 15 it leaves 0. The
// caster faces 5, yet ball d of the ring flies in direction d, so the ring does not turn with the
// caster.
TEST(Spells, FireRingNeedsFifteenMana)
{
    for (const uint8_t mana : {uint8_t(14), uint8_t(15)}) {
        auto w = MakeWorld();
        const GameObject& p = PlaceOnField(*w, 0, TypeHero, 20, 20, 5);
        w->Players[0].mana = mana;
        w->Players[0].spell = 3;
        const bool cast = CastSpell(*w, 0);
        EXPECT_EQ(cast, mana == 15);
        // A refused cast answers false and leaves only the message line: mana stays at 14, no
        // sound is pending and no ball takes a slot.
        if (!cast) {
            EXPECT_EQ(w->MessageLine[0].Str(), "Nicht genug Magische Energie!");
            EXPECT_EQ(w->Players[0].mana, 14);
            EXPECT_EQ(w->PendingPriority, 0);
            EXPECT_EQ(CountActive(*w, TypeFireball), 0);
            continue;
        }
        EXPECT_EQ(w->Players[0].mana, 0);
        EXPECT_EQ(Pending(*w), "ball.wav");
        EXPECT_EQ(w->PendingPriority, 2);
        for (int d = 0; d < 8; ++d) {
            // The ring fills the free slots from 2 upward in order of direction, so slot 2 + d
            // holds the ball for d, up to slot 9.
            const GameObject& b = w->ObjectTable[2 + d];
            EXPECT_EQ(b.active, 1);
            EXPECT_EQ(b.type, TypeFireball);
            EXPECT_EQ(FlightDirectionOf(b), d);
            EXPECT_EQ(CasterOf(b), 0);
            EXPECT_EQ(b.x, p.x);
            // The ball is drawn 30 pixels above the caster's feet but keeps the caster's row: its
            // field is the ground under it, not the field at its own y.
            EXPECT_EQ(b.y, p.y - 30);
            EXPECT_EQ(b.row, p.row);
        }
    }
}

// Healing adds 10 and then cuts the sum to 100: 50 gives 60, 95 gives 100 rather than 105, and 130
// even drops to 100. The spell costs 5 mana also at full health, and a table without room for the
// sparkle does not stop the healing.
TEST(Spells, HealCapsAtHundredAndSparklesHigh)
{
    struct Case {
        int32_t health;
        bool room;
        int32_t expect;
    };
    const Case cases[] = {{95, true, 100}, {100, true, 100}, {50, true, 60}, {130, true, 100}, {95, false, 100}};
    for (const Case& c : cases) {
        auto w = MakeWorld();
        if (!c.room) {
            FillSlots(*w);
            w->ObjectTable[2].active = 0; // the sparkle takes only slots above 2
        }
        GameObject& p = PlaceOnField(*w, 0, TypeHero, 20, 20, 0, c.health);
        w->Players[0].mana = 100;
        w->Players[0].spell = 2;
        EXPECT_TRUE(CastSpell(*w, 0));
        EXPECT_EQ(p.health, c.expect) << c.health;
        EXPECT_EQ(w->Players[0].mana, 95);
        EXPECT_EQ(Pending(*w), "heal.wav");
        // The sparkle searches for its slot from the top, so in a table with room it lands in slot
        // 100, away from the low slots that projectiles take first.
        const GameObject& s = w->ObjectTable[100];
        if (c.room) {
            EXPECT_EQ(s.type, TypeSparkle);
            EXPECT_EQ(s.frame, 189);
            EXPECT_EQ(s.y, p.y - 30);
        } else {
            EXPECT_EQ(w->ObjectTable[2].active, 0);
        }
    }
}

// The meteor sits in slot 2 and each tick's puff takes the next free slot, 3, 4 and 5. Facing 2
// moves it 12 pixels along x per tick, and the puff appears where the meteor stood before that
// step: after tick 2 the meteor is at x0 + 24 and the new puff at x0 + 12.
TEST(Spells, MeteorLeavesSmokeWhereItWas)
{
    auto w = MakeWorld();
    const GameObject& p = PlaceOnField(*w, 0, TypeHero, 20, 20, 2);
    w->Players[0].mana = 5;
    w->Players[0].spell = 1;
    ASSERT_TRUE(CastSpell(*w, 0));
    const int32_t x0 = p.x, y0 = p.y - 30;
    for (int tick = 1; tick <= 3; ++tick) {
        UpdateProjectiles(*w);
        const GameObject& meteor = w->ObjectTable[2];
        EXPECT_EQ(meteor.x, x0 + 12 * tick);
        EXPECT_EQ(meteor.y, y0);
        const GameObject& puff = w->ObjectTable[2 + tick]; // the newest puff, not drifted yet
        EXPECT_EQ(puff.type, TypeSmoke);
        EXPECT_EQ(puff.frame, 180);
        EXPECT_EQ(puff.x, x0 + 12 * (tick - 1));
        EXPECT_EQ(puff.y, y0);
    }
    // Born with frame 180 in tick 1, this puff has aged twice, to 182. Its drift varies, so only
    // the bounds of two drift steps are checked.
    const GameObject& oldest = w->ObjectTable[3];
    EXPECT_EQ(oldest.frame, 182);
    EXPECT_GE(oldest.x, x0 - 8);
    EXPECT_LE(oldest.x, x0 + 2);
    UpdateProjectiles(*w);
    UpdateProjectiles(*w);
    // The frame is checked and not the active flag, so the check holds whether the slot is empty
    // by now or a newer puff has taken it.
    EXPECT_NE(w->ObjectTable[3].frame, 184) << "smoke ends after 183";
}

TEST(Spells, FireballCrossesLavaAndEndsAtWall)
{
    // Facing 1 with 12 px steps runs exactly along a row of fields.
    auto w = MakeWorld();
    const GameObject& p = PlaceOnField(*w, 0, TypeHero, 10, 10, 1);
    const int col = WorldToField(p.x, p.y).col;
    for (int r = 13; r <= 15; ++r)
        SetTile(*w, r, col, TileLava);
    SetTile(*w, 18, col, TileWallA);
    // The spell is left at its default of 0, the fireball, and 5 mana pays for exactly one.
    w->Players[0].mana = 5;
    ASSERT_TRUE(CastSpell(*w, 0));
    // This names slot 2 and not the shot itself. Smoke may take the slot once the ball ends, with
    // active still 1, so the loop below looks at the type as well. Its limit of 100 ticks turns a
    // ball that does not end into a failed check instead of a hang.
    const GameObject& ball = w->ObjectTable[2];
    bool overLava = false;
    int ticks = 0;
    while (ball.active == 1 && ball.type == TypeFireball && ticks < 100) {
        // Cleared before each tick, so that the sound read after the loop belongs to the tick in
        // which the ball ended and not to the cast.
        w->PendingPriority = 0;
        UpdateProjectiles(*w);
        ++ticks;
        EXPECT_EQ(ball.col, col);
        overLava |= ball.active == 1 && TileAt(*w, ball.row, ball.col) == 5;
    }
    EXPECT_TRUE(overLava);
    EXPECT_EQ(ball.row, 18);
    EXPECT_EQ(Pending(*w), "ball2.wav");
    EXPECT_EQ(w->PendingPriority, 1);
    EXPECT_EQ(CountActive(*w, TypeSmoke), 1);
}

// A projectile leaving the map ends there without a puff outside it, and a reused slot names no victim.
TEST(Spells, ShotOffTheEdgeLeavesNothingOffTheMap)
{
    auto w = MakeWorld();
    // MakeWorld lays floor only on 40 by 40 fields. The whole map must be floor here, or the ball
    // would end on "no field" before it came to the edge.
    for (int r = 0; r < MapSize; ++r)
        for (int c = 0; c < MapSize; ++c)
            SetTile(*w, r, c, TileFloor0);
    PlaceOnField(*w, 0, TypeHero, 97, 50, 1); // facing 1: along the row, toward row 100
    w->ObjectTable[2].target = 155;           // left in a free slot by a level file
    w->Players[0].mana = 5;
    ASSERT_TRUE(CastSpell(*w, 0));
    EXPECT_EQ(w->ObjectTable[2].target, NoTarget);
    for (int tick = 0; tick < 40; ++tick)
        UpdateProjectiles(*w);
    EXPECT_EQ(CountActive(*w, TypeFireball), 0);
    for (const GameObject& o : w->ObjectTable) {
        if (o.active == 1) {
            EXPECT_TRUE(InMap(o.row, o.col)) << int(o.type) << " at " << o.row << "," << o.col;
        }
    }
}

// One step brings the projectile onto four victims and one bystander. Offsets of (19, 29) and
// (-15, -25) still overlap it, while 20 pixels to the side is already a miss. The projectile ends
// only after all overlapped objects have been hit.
TEST(Spells, ProjectileHitsEveryOverlappedObject)
{
    struct Case {
        uint8_t kind;
        int32_t damage;
        int32_t secondPlayerHealth;
    };
    const Case cases[] = {{TypeFireball, 10, 100}, {TypeMeteor, 20, 100}, {TypeFireball, 10, 3}};
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& p1 = PlaceOnField(*w, 0, TypeHero, 20, 20, 2);
        // Launch before the owner is moved: the projectile starts from where its caster stands,
        // and the positions below are reckoned from that start.
        LaunchProjectile(*w, 0, c.kind, 2);
        const int32_t hx = p1.x + 12, hy = p1.y - 30; // where it will be after its step
        p1.x = hx;
        p1.y = hy; // the owner in the way is never hit
        GameObject& p2 = PlaceAt(*w, 1, TypeWarrioress, hx, hy + 5, 0, c.secondPlayerHealth);
        GameObject& a = PlaceAt(*w, 5, TypeOrc, hx, hy);
        GameObject& b = PlaceAt(*w, 6, TypeShaman, hx + 19, hy + 29);
        GameObject& d = PlaceAt(*w, 7, TypeOrc, hx - 15, hy - 25);
        GameObject& out = PlaceAt(*w, 8, TypeOrc, hx + 20, hy);
        UpdateProjectiles(*w);
        EXPECT_EQ(p1.health, 100);
        EXPECT_EQ(a.health, 100 - c.damage);
        EXPECT_EQ(b.health, 100 - c.damage);
        EXPECT_EQ(d.health, 100 - c.damage);
        EXPECT_EQ(out.health, 100);
        // Each of the four victims gets a puff, and a meteor adds the one of its trail, which
        // makes 4 for a fireball and 5 for a meteor.
        const int trail = c.kind == TypeMeteor ? 1 : 0;
        EXPECT_EQ(CountActive(*w, TypeSmoke), 4 + trail);
        EXPECT_EQ(CountActive(*w, c.kind), 0);
        EXPECT_EQ(Pending(*w), "ball2.wav");
        EXPECT_EQ(w->PendingPriority, 3);
        // A player loses 5 to 10 health from either kind, not the fixed 10 or 20 of the creatures.
        // With 3 health left even the smallest loss kills, so the last case needs no fixed random
        // value.
        if (c.secondPlayerHealth == 100) {
            EXPECT_GE(p2.health, 90);
            EXPECT_LE(p2.health, 95);
        } else {
            // Killed by a projectile: the corpse moves up, but no cry and no points.
            EXPECT_EQ(p2.active, 0);
            EXPECT_EQ(w->ObjectTable[100].type, TypeWarrioress);
            EXPECT_EQ(w->ObjectTable[100].frame, TypeWarrioress * 28 + 24);
        }
    }
}

// The price is taken and the sound played before it matters whether a slot is free. Spells 0 and 1
// cost 5, spells 3 and 4 cost 15.
TEST(Spells, CastWithoutFreeSlotStillCosts)
{
    struct Case {
        uint8_t spell;
        uint8_t manaLeft;
    };
    const Case cases[] = {{0, 95}, {1, 95}, {3, 85}, {4, 85}};
    for (const Case& c : cases) {
        auto w = MakeWorld();
        FillSlots(*w);
        PlaceOnField(*w, 0, TypeHero, 20, 20);
        w->Players[0].mana = 100;
        w->Players[0].spell = c.spell;
        EXPECT_TRUE(CastSpell(*w, 0));
        EXPECT_EQ(w->Players[0].mana, c.manaLeft) << int(c.spell);
        EXPECT_EQ(Pending(*w), "ball.wav");
        EXPECT_EQ(CountActive(*w, TypeFireball) + CountActive(*w, TypeMeteor), 0);
    }
}

// The frame follows the parity of slot plus frame counter: 2 + 0 is even and gives 178, 3 + 14 =
// 17 is odd and gives 177. Neighbouring balls therefore flicker out of step.
TEST(Spells, FireballFlickersBySlotAndTick)
{
    struct Case {
        int slot;
        uint8_t frameCounter;
        uint8_t frame;
    };
    const Case cases[] = {{2, 0, 178}, {2, 1, 177}, {3, 1, 178}, {3, 14, 177}};
    for (const Case& c : cases) {
        auto w = MakeWorld();
        // Darkens the map that MakeWorld lit, so that any light found below comes from the ball.
        std::memset(w->LightMap, Unlit, sizeof w->LightMap);
        w->FrameCounter = c.frameCounter;
        const Point at = FieldToWorld(20, 20);
        GameObject& ball = PlaceAt(*w, c.slot, TypeFireball, at.x, at.y - 30, 0, 0);
        ball.frame = uint8_t(KindOf(TypeFireball).lastFrame);
        SetFlightDirection(ball, FacingDown);
        UpdateProjectiles(*w);
        ASSERT_EQ(ball.active, 1);
        EXPECT_EQ(ball.frame, c.frame) << c.slot << " " << int(c.frameCounter);
        EXPECT_LT(LightAt(*w, ball.row, ball.col), Unlit) << "it glows where it flies";
    }
}

TEST(Spells, WallEndStillHitsWhatItOverlaps)
{
    // The fireball reaches a wall with an orc right there: the wall ends it, the hit still counts, and
    // the smoke that took the freed slot stays.
    auto w = MakeWorld();
    PlaceOnField(*w, 0, TypeHero, 5, 5);
    const Point at = FieldToWorld(20, 20);
    GameObject& ball = PlaceAt(*w, 2, TypeFireball, at.x, at.y - 30, 0, 0);
    ball.frame = TypeFireball;
    SetFlightDirection(ball, FacingRight);
    // The wall is looked up at ground height, at.y, because a projectile is stopped by the field
    // under it, 30 pixels below where it is drawn.
    const Field end = WorldToField(at.x + 12, at.y);
    SetTile(*w, end.row, end.col, TileWallB);
    GameObject& orc = PlaceAt(*w, 5, TypeOrc, at.x + 12, at.y - 30);
    UpdateProjectiles(*w);
    EXPECT_EQ(orc.health, 90);
    EXPECT_EQ(w->ObjectTable[2].type, TypeSmoke);
    EXPECT_EQ(w->ObjectTable[2].active, 1);
    // One puff for the wall and one for the orc. The hit's sound priority of 3 also stands over
    // the 1 of a plain wall end.
    EXPECT_EQ(CountActive(*w, TypeSmoke), 2);
    EXPECT_EQ(CountActive(*w, TypeFireball), 0);
    EXPECT_EQ(Pending(*w), "ball2.wav");
    EXPECT_EQ(w->PendingPriority, 3);
}

// The key's frames run round from 189 to 192 and start again, without an end. The sparkle lives
// through four ticks and is gone in the fifth, still moving up 10 pixels in that last one, from
// 100 to 50 in all.
TEST(Spells, KeyGlintsAndSparkleRises)
{
    auto w = MakeWorld();
    GameObject& key = PlaceAt(*w, 4, TypeKey, 0, 0);
    key.frame = 191;
    GameObject& sparkle = PlaceAt(*w, 9, TypeSparkle, 0, 100);
    sparkle.frame = 189;
    const int keyFrames[] = {192, 189, 190, 191, 192};
    for (int i = 0; i < 5; ++i) {
        UpdateProjectiles(*w);
        EXPECT_EQ(key.frame, keyFrames[i]);
        EXPECT_EQ(sparkle.active, i < 4 ? 1 : 0);
        EXPECT_EQ(sparkle.y, 100 - 10 * (i + 1));
    }
}

} // namespace
} // namespace ek
