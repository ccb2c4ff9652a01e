// Gamepads through SDL's own virtual joysticks, read by the game's SDL backend: every button and axis
// of the mapping presses and lets go of the right key of the right player, a pad that goes lets go of
// what it held, and Start is the key that leaves the screens.
#include <memory>
#include <string>
#include <vector>

#include "shell/flow_world.h"
#include "shell/sdl/sdl_game_controllers.h"
#include "shell/sdl/virtual_pad.h"
#include "shell/input/pads.h"
#include "world/player_keys.h"

namespace ek::test {
namespace {

class SdlPadTest : public FlowTest {
protected:
    void SetUp() override
    {
        std::string failure;
        device_ = SdlGameControllers::Open(failure);
        if (!device_)
            GTEST_SKIP() << "no game controller support here: " << failure;
        g.padDevice = device_.get();
    }

    void TearDown() override
    {
        pads_.clear();
        g.padDevice = nullptr;
        device_.reset();
    }

    VirtualPad& Plug()
    {
        pads_.push_back(std::make_unique<VirtualPad>());
        EXPECT_TRUE(pads_.back()->Plugged()) << SDL_GetError();
        ReadPads(g);
        return *pads_.back();
    }

    std::vector<int> HeldKeys() const
    {
        std::vector<int> held;
        for (int k = 0; k < KeyCodes; ++k)
            if (w.KeyState[k])
                held.push_back(k);
        return held;
    }

    std::vector<std::unique_ptr<VirtualPad>> pads_;

private:
    std::unique_ptr<SdlGameControllers> device_;
};

struct Control {
    const char* name;
    bool axis;
    int index;     // SDL_GameControllerButton or SDL_GameControllerAxis
    int16_t value; // how far an axis is pushed
    int key[2];    // the key it holds for player 1 and for player 2; 0 none
};

constexpr Control Controls[] = {
    {"dpup", false, SDL_CONTROLLER_BUTTON_DPAD_UP, 0, {38, 82}},
    {"dpdown", false, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, {40, 70}},
    {"dpleft", false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, {37, 68}},
    {"dpright", false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, {39, 71}},
    {"stick up", true, SDL_CONTROLLER_AXIS_LEFTY, -32768, {38, 82}},
    {"stick down", true, SDL_CONTROLLER_AXIS_LEFTY, 32767, {40, 70}},
    {"stick left", true, SDL_CONTROLLER_AXIS_LEFTX, -32768, {37, 68}},
    {"stick right", true, SDL_CONTROLLER_AXIS_LEFTX, 32767, {39, 71}},
    {"stick barely moved", true, SDL_CONTROLLER_AXIS_LEFTY, -9000, {0, 0}},
    {"right stick", true, SDL_CONTROLLER_AXIS_RIGHTY, -32768, {0, 0}},
    {"a", false, SDL_CONTROLLER_BUTTON_A, 0, {17, 89}},
    {"b", false, SDL_CONTROLLER_BUTTON_B, 0, {18, 65}},
    {"x", false, SDL_CONTROLLER_BUTTON_X, 0, {13, 81}},
    {"leftshoulder", false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, {13, 81}},
    {"rightshoulder", false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, {13, 81}},
    {"y", false, SDL_CONTROLLER_BUTTON_Y, 0, {0, 0}},
};

void Set(VirtualPad& pad, const Control& c, bool pushed)
{
    if (c.axis)
        pad.Axis(SDL_GameControllerAxis(c.index), pushed ? c.value : 0);
    else
        pad.Button(SDL_GameControllerButton(c.index), pushed);
}

// Which pad plays whom: the first pad player 1, the second player 2, a lone pad in a two-player game
// player 2 (the keyboard keeps player 1).
TEST_F(SdlPadTest, EveryControlHoldsTheKeyOfThePlayerItsPadPlays)
{
    const struct {
        const char* name;
        bool twoPlayerGame;
        int pads;
        int pressing;
        int player;
    } arrangements[] = {
        {"one pad, one player", false, 1, 0, 0},
        {"first of two pads", true, 2, 0, 0},
        {"second of two pads", true, 2, 1, 1},
        {"one pad in a two-player game", true, 1, 0, 1},
    };
    for (const auto& a : arrangements) {
        SCOPED_TRACE(a.name);
        MakeLevel(a.twoPlayerGame);
        for (int i = 0; i < a.pads; ++i)
            Plug();
        VirtualPad& pad = *pads_[size_t(a.pressing)];
        for (const Control& c : Controls) {
            SCOPED_TRACE(c.name);
            Set(pad, c, true);
            ReadPads(g);
            const int key = c.key[a.player];
            EXPECT_EQ(HeldKeys(), key ? std::vector<int>{key} : std::vector<int>{});
            Set(pad, c, false);
            ReadPads(g);
            EXPECT_EQ(HeldKeys(), std::vector<int>{});
        }
        pads_.clear();
        ReadPads(g);
    }
}

// Unplugging lets go of everything the pad held, and the second pad becomes the first.
TEST_F(SdlPadTest, UnpluggedPadReleasesItsKeysAndTheNextTakesItsPlace)
{
    MakeLevel(false);
    VirtualPad& first = Plug();
    VirtualPad& second = Plug();
    first.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    first.Button(SDL_CONTROLLER_BUTTON_B, true);
    second.Button(SDL_CONTROLLER_BUTTON_A, true);
    ReadPads(g);
    EXPECT_EQ(HeldKeys(), (std::vector<int>{18, 38, 89}));

    first.Unplug();
    ReadPads(g);
    EXPECT_EQ(HeldKeys(), std::vector<int>{17});
    second.Unplug();
    ReadPads(g);
    EXPECT_EQ(HeldKeys(), std::vector<int>{});
    EXPECT_EQ(g.pads.count, 0);
}

// Start is a character key outside play: it ends the briefing and opens the new game from the credits;
// in play it does nothing (it would be player 1's Enter and change his spell).
TEST_F(SdlPadTest, StartLeavesTheScreensAndRestsInPlay)
{
    const struct {
        const char* name;
        uint8_t state;
        uint8_t after;
        size_t newGameDialogs;
    } cases[] = {
        {"briefing", StateBriefing, StatePlaying, 0},
        {"credits", StateCredits, StateCredits, 1},
        {"title", StateTitle, StateTitle, 0},
        {"play", StatePlaying, StatePlaying, 0},
    };
    VirtualPad& pad = Plug();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLevel(false);
        platform.windows.clear();
        w.GameState = c.state;
        w.Players[0].spell = 2;
        pad.Button(SDL_CONTROLLER_BUTTON_START, true);
        ReadPads(g);
        EXPECT_EQ(w.GameState, c.after);
        EXPECT_EQ(platform.Shown(WindowKind::NewGame).size(), c.newGameDialogs);
        EXPECT_EQ(w.Players[0].spell, 2);
        pad.Button(SDL_CONTROLLER_BUTTON_START, false);
        ReadPads(g);
        EXPECT_EQ(w.KeyState[KeyEnter], 0);
    }
}

} // namespace
} // namespace ek::test
