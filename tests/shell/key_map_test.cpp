// The player's own keys: a choice turns the physical key into the game's key code before the tick
// reads the table, for both players and the pads; a key taken twice is found and can be swapped;
// "Standard" gives back the game's keys.
#include <vector>

#include "shell/flow_world.h"
#include "shell/input/input.h"
#include "shell/input/key_map.h"
#include "shell/input/pads.h"
#include "shell/screens/timer_tick.h"

namespace ek::test {
namespace {

using KeyMapTest = FlowTest;

struct Choice {
    int player;
    PlayerAction action;
    uint8_t key;
    bool swap;
};

struct MapCase {
    const char* name;
    std::vector<Choice> choices;
    int32_t pressed;           // the physical key held
    std::vector<uint8_t> held; // the game's codes the table then holds
};

TEST_F(KeyMapTest, ChoicesPressTheGameKeysTheTickReads)
{
    constexpr uint8_t Ctrl = 17, Alt = 18, Enter = 13;
    const MapCase cases[] = {
        {"the game's own keys", {}, Ctrl, {Ctrl}},
        {"a key of no action passes unchanged", {}, 'X', {'X'}},
        {"player 2 strikes with X", {{1, PlayerAction::Sword, 'X', false}}, 'X', {89}},
        {"and Y no longer strikes", {{1, PlayerAction::Sword, 'X', false}}, 'Y', {}},
        {"player 2 strikes with bare Ctrl", {{1, PlayerAction::Sword, Ctrl, false}}, Ctrl, {Ctrl, 89}},
        {"swapped: Ctrl strikes for player 2 only", {{1, PlayerAction::Sword, Ctrl, true}}, Ctrl, {89}},
        {"swapped: Y strikes for player 1", {{1, PlayerAction::Sword, Ctrl, true}}, 'Y', {Ctrl}},
        {"player 1 casts with bare Ctrl, strikes with Alt", {{0, PlayerAction::Cast, Ctrl, true}}, Alt, {Ctrl}},
        {"player 1 casts with bare Ctrl", {{0, PlayerAction::Cast, Ctrl, true}}, Ctrl, {Alt}},
        {"player 1 walks with W", {{0, PlayerAction::Forward, 'W', false}}, 'W', {38}},
        {"player 1 chooses the spell with Shift", {{0, PlayerAction::Spell, 16, false}}, 16, {Enter}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        KeyMap m = DefaultKeyMap();
        for (const Choice& ch : c.choices)
            ChooseKey(m, ch.player, ch.action, ch.key, ch.swap);
        SetKeyMap(g, m);
        w.GameState = StatePlayingTwo;
        ClearKeyState(w);
        OnPhysicalKeyDown(g, c.pressed);
        std::vector<uint8_t> held;
        for (int k = 0; k < KeyCodes; ++k)
            if (w.KeyState[k])
                held.push_back(uint8_t(k));
        EXPECT_EQ(held, c.held);
        OnPhysicalKeyUp(g, c.pressed);
        for (int k = 0; k < KeyCodes; ++k)
            ASSERT_EQ(w.KeyState[k], 0) << k;
    }
}

TEST_F(KeyMapTest, TakenKeysAreFoundAcrossPlayersAndDefaultsComeBack)
{
    KeyMap m = DefaultKeyMap();
    const KeyUse ctrl = FindKeyUse(m, 17, 1, PlayerAction::Sword);
    EXPECT_EQ(ctrl.player, 0);
    EXPECT_EQ(ctrl.action, PlayerAction::Sword);
    EXPECT_EQ(FindKeyUse(m, 'X', 1, PlayerAction::Sword).player, -1);
    // Its own key is no conflict.
    EXPECT_EQ(FindKeyUse(m, 89, 1, PlayerAction::Sword).player, -1);

    ChooseKey(m, 1, PlayerAction::Sword, 17, false);
    EXPECT_TRUE(KeyUsedTwice(m, 17));
    ChooseKey(m, 1, PlayerAction::Sword, 89, false);
    EXPECT_FALSE(KeyUsedTwice(m, 17));
    ChooseKey(m, 1, PlayerAction::Sword, 17, true);
    EXPECT_EQ(m.keys[0][int(PlayerAction::Sword)], 89);
    EXPECT_EQ(m.keys[1][int(PlayerAction::Sword)], 17);
    EXPECT_FALSE(KeyUsedTwice(m, 17));
    EXPECT_FALSE(m == DefaultKeyMap());
    SetKeyMap(g, DefaultKeyMap());
    EXPECT_TRUE(g.keyMap == DefaultKeyMap());

    ChooseButton(m, 0, PlayerAction::Sword, uint8_t(PadButton::B), true);
    EXPECT_EQ(m.padButtons[0][0], uint8_t(PadButton::B));
    EXPECT_EQ(m.padButtons[0][1], uint8_t(PadButton::A));
    EXPECT_EQ(m.padButtons[1][0], uint8_t(PadButton::A)); // the second pad keeps its own
}

// A new choice lets go of what the old one held: no key stays pressed that the player cannot release.
TEST_F(KeyMapTest, ANewChoiceReleasesTheKeysHeld)
{
    w.GameState = StatePlaying;
    OnPhysicalKeyDown(g, 17);
    ASSERT_EQ(w.KeyState[17], 1);
    KeyMap m = DefaultKeyMap();
    ChooseKey(m, 0, PlayerAction::Sword, 'X', false);
    SetKeyMap(g, m);
    EXPECT_EQ(w.KeyState[17], 0);
}

// A key chosen in place of a bare modifier still ends the briefing; a spell key that types no character
// changes the spell all the same, as the pads do.
TEST_F(KeyMapTest, BriefingAndSpellKeysWorkWithChosenKeys)
{
    MakeLevel(true);
    KeyMap m = DefaultKeyMap();
    ChooseKey(m, 0, PlayerAction::Sword, 'X', false);
    ChooseKey(m, 1, PlayerAction::Spell, 16, false);
    SetKeyMap(g, m);
    w.GameState = StateBriefing;
    OnPhysicalKeyDown(g, 17); // Ctrl now plays nothing
    EXPECT_EQ(w.GameState, StatePlayingTwo);
    EXPECT_EQ(w.KeyState[17], 0);
    OnPhysicalKeyDown(g, 16);
    EXPECT_EQ(w.Players[1].spell, 1);
    EXPECT_EQ(w.Players[0].spell, 0);
}

TEST_F(KeyMapTest, PadsStrikeWithTheButtonChosenForThem)
{
    MakeLevel(false);
    w.GameState = StatePlaying;
    KeyMap m = DefaultKeyMap();
    ChooseButton(m, 0, PlayerAction::Sword, uint8_t(PadButton::Y), false);
    SetKeyMap(g, m);
    TakePadEvent(g, {PadEvent::Attach, 7, 0, 0});
    TakePadEvent(g, {PadEvent::ButtonDown, 7, uint8_t(PadButton::A), 0});
    EXPECT_EQ(w.KeyState[17], 0);
    TakePadEvent(g, {PadEvent::ButtonDown, 7, uint8_t(PadButton::Y), 0});
    EXPECT_EQ(w.KeyState[17], 1);
    TakePadEvent(g, {PadEvent::ButtonUp, 7, uint8_t(PadButton::Y), 0});
    EXPECT_EQ(w.KeyState[17], 0);
}

} // namespace
} // namespace ek::test
