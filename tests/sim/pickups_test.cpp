// Items taken by walking over them: effects, messages, limits, deathmatch gold and the order of takers.
#include <gtest/gtest.h>

#include "sim/pickups.h"
#include "sim_world.h"
#include "world/cp1252.h"

namespace ek {
namespace {

// Taking an item empties its slot, plays the sound and limits health to 100, whatever else it
// does. Type 200 shows this alone: it has no message, yet brings 150 down to 100.
TEST(Pickups, ItemEffects)
{
    struct Case {
        uint8_t type;
        int32_t health;
        uint8_t mana;
        uint8_t deathmatch;
        int32_t expectHealth;
        uint8_t expectMana;
        uint16_t expectScore;
        uint8_t expectKey;
        bool taken;
        const char* message;
    };
    // Health and mana are capped at 100 after adding. Mana 250 + 40 = 290 would become 34 in a
    // byte, so the sum must be formed in a wider type before the cap. In a deathmatch gold is
    // still taken and announced, only the score stays. The last three types are not items and must
    // leave even a health of 150 as it is.
    const Case cases[] = {
        {169, 40, 0, 0, 100, 0, 0, 0, true, "Vollständige Heilung!"},
        {170, 100, 0, 0, 100, 0, 500, 0, true, "500 Goldstücke!"},
        {171, 100, 0, 0, 100, 0, 50, 0, true, "50 Goldstücke!"},
        {172, 100, 0, 0, 100, 0, 100, 0, true, "100 Goldstücke!"},
        {170, 100, 0, 1, 100, 0, 0, 0, true, "500 Goldstücke!"}, // deathmatch: no gold
        {173, 95, 0, 0, 100, 0, 0, 0, true, "Heilung: 10 Pt."},
        {174, 90, 0, 0, 100, 0, 0, 0, true, "Heilung: 20 Pt."},
        {175, 100, 50, 0, 100, 70, 0, 0, true, "Mana: 20 Pt."},
        {176, 100, 80, 0, 100, 100, 0, 0, true, "Mana: 40 Pt."},
        {176, 100, 250, 0, 100, 100, 0, 0, true, "Mana: 40 Pt."}, // no byte wrap
        {189, 100, 0, 0, 100, 0, 0, 1, true, "Schlüssel gefunden!"},
        {172, 150, 0, 0, 100, 0, 100, 0, true, "100 Goldstücke!"}, // any item brings 150 down
        {189, 150, 0, 0, 100, 0, 0, 1, true, "Schlüssel gefunden!"},
        {200, 150, 0, 0, 100, 0, 0, 0, true, ""},
        {178, 150, 0, 0, 150, 0, 0, 0, false, ""}, // a fireball is no item
        {188, 100, 0, 0, 100, 0, 0, 0, false, ""},
        {168, 100, 0, 0, 100, 0, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        w->Deathmatch = c.deathmatch;
        w->Players[0].mana = c.mana;
        GameObject& p = PlaceOnField(*w, 0, TypeHero, 20, 20, 0, c.health);
        // The farthest offset that still counts, 19 across and 29 down or up; the limits
        // themselves are 20 and 30.
        GameObject& item = PlaceAt(*w, 5, c.type, p.x + 19, p.y - 29);
        CollectItems(*w);
        // The type is a byte, which a stream would print as a character; to_string gives its
        // number.
        const std::string what = "type " + std::to_string(c.type);
        EXPECT_EQ(p.health, c.expectHealth) << what;
        EXPECT_EQ(w->Players[0].mana, c.expectMana) << what;
        EXPECT_EQ(w->Players[0].score, c.expectScore) << what;
        EXPECT_EQ(w->Players[0].hasKey, c.expectKey) << what;
        EXPECT_EQ(item.active, c.taken ? 0 : 1) << what;
        // The expected text is UTF-8, where an umlaut takes two bytes, while the message line
        // holds one byte per character, so it is converted before comparing.
        EXPECT_EQ(w->MessageLine[0].Str(), Utf8ToCp1252(c.message)) << what;
        EXPECT_EQ(Pending(*w), c.taken ? "heal.wav" : "") << what;
    }
}

TEST(Pickups, TwoItemsInSlotOrderWithOneSound)
{
    auto w = MakeWorld();
    GameObject& p = PlaceOnField(*w, 0, TypeHero, 20, 20);
    // Slot 6 is filled before slot 4, so the order of the messages shows the order of slots and
    // not of placing.
    PlaceAt(*w, 6, TypeGold50, p.x, p.y);
    PlaceAt(*w, 4, TypeMana20, p.x - 5, p.y + 5);
    // Exactly 20 across is already out of reach, so this item stays and adds no third message.
    const GameObject& far = PlaceAt(*w, 5, TypeGold500, p.x + 20, p.y);
    CollectItems(*w);
    EXPECT_EQ(w->MessageLine[0].Str(), "Mana: 20 Pt.");
    EXPECT_EQ(w->MessageLine[1].Str(), Utf8ToCp1252("50 Goldstücke!"));
    EXPECT_TRUE(w->MessageLine[2].Empty());
    EXPECT_EQ(far.active, 1);
    EXPECT_EQ(Pending(*w), "heal.wav");
    // Priority 2 lies between a sword blow at 1 and a death cry at 3.
    EXPECT_EQ(w->PendingPriority, 2);
}

// The gold is 12 from player 1 and 13 from player 2, so both could reach it, but player 1 is
// served first and it is gone afterwards. The key is 50 from player 1, out of reach, and 25 from
// player 2, so it stays lying when he is absent.
TEST(Pickups, PlayerOneFirstAndPlayerTwoOnlyWhenPresent)
{
    for (const bool present : {true, false}) {
        auto w = MakeWorld();
        GameObject& p1 = PlaceOnField(*w, 0, TypeHero, 20, 20);
        PlaceAt(*w, 1, TypeWarrioress, p1.x, p1.y + 25).active = present;
        PlaceAt(*w, 3, TypeGold100, p1.x, p1.y + 12); // under both players
        PlaceAt(*w, 4, TypeKey, p1.x, p1.y + 50);     // under player 2 only
        CollectItems(*w);
        EXPECT_EQ(w->Players[0].score, 100);
        EXPECT_EQ(w->Players[1].score, 0);
        EXPECT_EQ(w->Players[1].hasKey, present ? 1 : 0);
    }
}

// A player who fell earlier in the tick takes nothing: a full healing would make a ghost of him, health
// 100 in a slot left to his corpse. Player 2 likewise.
TEST(Pickups, OnlyAnActiveLivingPlayerTakes)
{
    struct Case {
        const char* what;
        int player;
        uint8_t active;
        int32_t health;
        bool taken;
    };
    // Both conditions are needed: an inactive slot takes nothing, and an active one needs health
    // above 0. Health 1 is the least that still takes.
    const Case cases[] = {
        {"player 1 alive", 0, 1, 1, true},
        {"player 1 fell, slot left to the corpse", 0, 0, -5, false},
        {"player 1 dead in his slot (table full)", 0, 1, 0, false},
        {"player 2 alive", 1, 1, 1, true},
        {"player 2 dead in his slot", 1, 1, -1, false},
    };
    for (const Case& c : cases) {
        auto w = MakeWorld();
        GameObject& p = PlaceOnField(*w, c.player, c.player == 0 ? TypeHero : TypeWarrioress, 20, 20, 0, c.health);
        p.active = c.active;
        // Player 2's cases also have a living player 1, placed far enough away that he cannot take
        // the potion himself.
        if (c.player == 1)
            PlaceOnField(*w, 0, TypeHero, 30, 30);
        const GameObject& potion = PlaceAt(*w, 5, TypeFullHealing, p.x, p.y);
        CollectItems(*w);
        EXPECT_EQ(potion.active, c.taken ? 0 : 1) << c.what;
        // Someone who may not take keeps his exact health, negative values included, so the cap
        // and the healing must both be skipped for him.
        EXPECT_EQ(p.health, c.taken ? 100 : c.health) << c.what;
        EXPECT_EQ(Pending(*w), c.taken ? "heal.wav" : "") << c.what;
    }
}

} // namespace
} // namespace ek
