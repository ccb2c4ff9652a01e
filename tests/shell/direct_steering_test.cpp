// Direct steering tick by tick: the pointed direction turns the hero the shorter way, one step a tick,
// and walks him once he faces it, all through his turn and walk keys.
#include <string>

#include "shell/flow_world.h"
#include "shell/input/direct_steering.h"
#include "shell/input/input.h"
#include "shell/input/pads.h"
#include "shell/screens/timer_tick.h"
#include "sim/movement.h"
#include "world/player_keys.h"

namespace ek::test {
namespace {

using DirectSteeringTest = FlowTest;

// The player's turn and walk keys as the tick left them: "L", "R", "F", "LF" ..., "-" for none.
std::string HeldMoves(const WorldState& w, int player)
{
    const PlayerKeys& k = KeysOfPlayer[player];
    std::string s;
    if (w.KeyState[k.turnLeft])
        s += 'L';
    if (w.KeyState[k.turnRight])
        s += 'R';
    if (w.KeyState[k.forward])
        s += 'F';
    if (w.KeyState[k.backward])
        s += 'B';
    return s.empty() ? "-" : s;
}

TEST_F(DirectSteeringTest, PointedDirectionTurnsTheShorterWayThenWalks)
{
    const struct {
        const char* name;
        int player;
        int facing;
        int keys[2];       // the player's movement keys held (0: none)
        const char* ticks; // the keys of each tick
    } cases[] = {
        {"already facing down", 0, 0, {40, 0}, "F F"},
        {"up-right from down", 0, 0, {38, 39}, "L L LF F"},
        {"straight behind turns left", 0, 0, {38, 0}, "L L L LF F"},
        {"left from down turns right", 0, 0, {37, 0}, "R RF F"},
        {"one step off walks at once", 0, 2, {40, 39}, "RF F"},
        {"over the wrap from 7 to 1", 0, 7, {40, 39}, "L LF F"},
        {"up and down cancel", 0, 3, {38, 40}, "- -"},
        {"player 2 with R and G", 1, 0, {82, 71}, "L L LF F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLevel(true);
        g.checks.directSteering = true;
        g.keyboardPointing[0] = g.keyboardPointing[1] = 0;
        GameObject& hero = w.ObjectTable[c.player];
        SetStandingFrame(hero, c.facing);
        for (int key : c.keys)
            if (key)
                OnKeyDown(g, key);
        std::string seen;
        for (int tick = 0; tick < 5 && seen.size() < std::string(c.ticks).size(); ++tick) {
            OnTimer(g);
            seen += (seen.empty() ? "" : " ") + HeldMoves(w, c.player);
        }
        EXPECT_EQ(seen, c.ticks);
        // Letting go stops the steering's keys in the next tick.
        for (int key : c.keys)
            if (key)
                OnKeyUp(g, key);
        OnTimer(g);
        EXPECT_EQ(HeldMoves(w, c.player), "-");
    }
}

// A pad's stick points as the keys do; switching the option off gives the stick back its own keys.
TEST_F(DirectSteeringTest, PadStickPointsAndTheSwitchHandsItBack)
{
    MakeLevel(false);
    TakePadEvent(g, {PadEvent::Attach, 7, 0, 0});
    ToggleDirectSteering(g);
    ASSERT_TRUE(g.checks.directSteering);
    TakePadEvent(g, {PadEvent::Axis, 7, uint8_t(PadAxis::LeftX), 32767}); // right: facing 2
    std::string seen;
    for (int tick = 0; tick < 3; ++tick) {
        OnTimer(g);
        seen += HeldMoves(w, 0) + " ";
    }
    EXPECT_EQ(seen, "L LF F ");
    EXPECT_EQ(FacingOf(w.ObjectTable[0]), 2);

    ToggleDirectSteering(g);
    EXPECT_FALSE(g.checks.directSteering);
    EXPECT_EQ(HeldMoves(w, 0), "R"); // the stick, pushed right, is the turn key again
    EXPECT_TRUE(platform.checks.directSteering == false && platform.checksShown > 0);
}

// Under direct steering the keyboard's movement keys only point; the other keys go to the table.
TEST_F(DirectSteeringTest, MovementKeysOnlyPointWhileTheOptionIsOn)
{
    MakeLevel(false);
    ToggleDirectSteering(g);
    OnKeyDown(g, KeyLeft);
    OnKeyDown(g, KeyCtrl);
    EXPECT_EQ(w.KeyState[KeyLeft], 0);
    EXPECT_EQ(w.KeyState[KeyCtrl], 1);
    EXPECT_EQ(g.keyboardPointing[0], PointLeft);
    ToggleDirectSteering(g);
    EXPECT_EQ(g.keyboardPointing[0], 0);
    OnKeyDown(g, KeyLeft);
    EXPECT_EQ(w.KeyState[KeyLeft], 1);
}

// The keyboard's releases go elsewhere while a menu or a dialog has it: its keys and its pointing are
// let go, a pad's keys stay held.
TEST_F(DirectSteeringTest, LosingTheKeyboardForgetsItsPointingButNotThePads)
{
    MakeLevel(false);
    ToggleDirectSteering(g);
    TakePadEvent(g, {PadEvent::Attach, 3, 0, 0});
    TakePadEvent(g, {PadEvent::ButtonDown, 3, uint8_t(PadButton::A), 0});
    OnKeyDown(g, KeyUp);
    OnKeyDown(g, KeyAlt);
    ReleaseKeyboard(g);
    EXPECT_EQ(g.keyboardPointing[0], 0);
    EXPECT_EQ(w.KeyState[KeyAlt], 0);
    EXPECT_EQ(w.KeyState[KeyCtrl], 1);
    OnTimer(g);
    EXPECT_EQ(HeldMoves(w, 0), "-");
}

} // namespace
} // namespace ek::test
