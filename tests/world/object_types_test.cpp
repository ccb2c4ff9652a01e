// The object types' table against the rest of the game: a row for every type a file may hold, the cells
// of every type the game makes or names in the sheets, and the generator's creatures as their rows say.
#include <gtest/gtest.h>

#include <memory>

#include "render/sheets.h"
#include "world/dungeon_generator.h"
#include "world/field.h"
#include "world/object_types.h"

namespace ek {
namespace {

// Level and save files may hold any type byte; a type below 10 is a creature, as the game has it.
TEST(ObjectTypes, EveryTypeByteHasARowAndTheCreaturesAreTheTypesBelowTen)
{
    for (int t = 0; t < 256; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(IsCreatureType(uint8_t(t)), t < 10);
        const ObjectKind& k = KindOf(uint8_t(t));
        EXPECT_EQ(k.crossesLiquids, t == TypeFlyingDemon || t > 168);
        if (k.objectClass == ObjectClass::Creature) {
            EXPECT_EQ(k.firstFrame, CreatureFrameBase(uint8_t(t)));
        }
    }
}

// What a level source names and what the rules make as they play (smoke, sparkles, projectiles) must
// find every cell of its cycle in the sheets, or it would vanish while it is drawn.
TEST(ObjectTypes, EveryCellOfANamedOrMadeTypeLiesInTheSheets)
{
    const uint8_t made[] = {TypeFireball, TypeMeteor, TypeSmoke, TypeSparkle};
    auto expectCells = [](uint8_t type) {
        SCOPED_TRACE(int(type));
        const ObjectKind& k = KindOf(type);
        const int low = std::min(k.firstFrame, k.lastFrame);
        const int high = std::max(k.firstFrame, k.lastFrame);
        for (int cell = low; cell <= high; ++cell)
            EXPECT_GT(CellRect(cell).w, 0) << "cell " << cell;
    };
    for (int t = 0; t < 256; ++t)
        if (!KindOf(uint8_t(t)).name.empty())
            expectCells(uint8_t(t));
    for (const uint8_t type : made)
        expectCells(type);
}

// The random dungeons are populated from the rows: each creature has its row's health and strength,
// starts standing in one of its own cells, and stands where its own kind may walk.
TEST(ObjectTypes, GeneratedCreaturesAreAsTheirRowsSay)
{
    auto w = std::make_unique<WorldState>();
    bool seen[LastCreatureType + 1] = {};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        GenerateDungeon(*w, 5, 1, seed, 800);
        for (int slot = FirstFreeSlot; slot < ObjectSlots; ++slot) {
            const GameObject& o = w->ObjectTable[slot];
            if (o.active == 0)
                continue;
            SCOPED_TRACE(testing::Message() << "seed " << seed << " slot " << slot);
            ASSERT_TRUE(IsCreatureType(o.type));
            const ObjectKind& k = KindOf(o.type);
            seen[o.type] = true;
            EXPECT_FALSE(k.name.empty());
            EXPECT_EQ(o.health, k.health);
            EXPECT_EQ(o.strength, k.strength);
            EXPECT_GE(o.frame, k.firstFrame);
            EXPECT_LT(o.frame, k.firstFrame + 8);
            EXPECT_TRUE(IsPassable(*w, o.row, o.col, slot));
        }
    }
    for (int t = TypeHero; t <= TypeLavaDemon; ++t)
        EXPECT_TRUE(seen[t]) << "no creature of type " << t;
}

} // namespace
} // namespace ek
