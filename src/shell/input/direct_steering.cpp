#include "shell/input/direct_steering.h"

#include "shell/game.h"
#include "shell/input/pads.h"
#include "shell/platform.h"
#include "sim/movement.h"
#include "world/player_keys.h"

namespace ek {
namespace {

// Straight into the table, as OnKeyDown and OnKeyUp would write it: they hand these keys to the
// steering while the option is on.
void SetKey(Game& g, uint8_t key, bool down) { g.w.KeyState[key] = down ? 1 : 0; }

// The direction bit a player's movement key stands for (its forward key points up the screen).
uint8_t PointBitOfKey(const PlayerKeys& k, int32_t key)
{
    if (key == k.forward)
        return PointUp;
    if (key == k.backward)
        return PointDown;
    if (key == k.turnLeft)
        return PointLeft;
    if (key == k.turnRight)
        return PointRight;
    return 0;
}

// Neither the keyboard, the pads nor the steering holds a movement key any more.
void ReleaseMovementKeys(Game& g)
{
    for (const PlayerKeys& k : KeysOfPlayer) {
        for (uint8_t key : {k.turnLeft, k.turnRight, k.forward, k.backward}) {
            SetKey(g, key, false);
            g.pads.heldKeys[key] = 0;
        }
    }
}

} // namespace

int PointedFacing(uint8_t pointBits)
{
    const int dx = ((pointBits & PointRight) ? 1 : 0) - ((pointBits & PointLeft) ? 1 : 0);
    const int dy = ((pointBits & PointDown) ? 1 : 0) - ((pointBits & PointUp) ? 1 : 0);
    // Indexed by (dy + 1) * 3 + (dx + 1); the facings run counter-clockwise from "down".
    constexpr int Facings[9] = {5, 4, 3, 6, -1, 2, 7, 0, 1};
    return Facings[(dy + 1) * 3 + (dx + 1)];
}

SteeringKeys SteerTowards(int facing, int pointed)
{
    SteeringKeys keys;
    if (pointed < 0)
        return keys;
    const int diff = ((pointed - facing) % 8 + 8) % 8;
    keys.turnLeft = diff >= 1 && diff <= 4; // a left turn adds one to the facing
    keys.turnRight = diff >= 5;
    keys.forward = diff <= 1 || diff == 7;
    return keys;
}

bool TakeSteeringKey(Game& g, int32_t key, bool down)
{
    if (!g.checks.directSteering)
        return false;
    for (int p = 0; p < 2; ++p) {
        if (const uint8_t bit = PointBitOfKey(KeysOfPlayer[p], key)) {
            g.keyboardPointing[p] = down ? uint8_t(g.keyboardPointing[p] | bit) : uint8_t(g.keyboardPointing[p] & ~bit);
            return true;
        }
    }
    return false;
}

void SteerPlayers(Game& g)
{
    WorldState& w = g.w;
    if (!g.checks.directSteering || !IsPlayState(w.GameState))
        return;
    for (int p = 0; p < 2; ++p) {
        const PlayerKeys& k = KeysOfPlayer[p];
        const uint8_t bits = uint8_t(g.keyboardPointing[p] | PadPointing(g, p));
        const SteeringKeys s = SteerTowards(FacingOf(w.ObjectTable[p]), PointedFacing(bits));
        SetKey(g, k.turnLeft, s.turnLeft);
        SetKey(g, k.turnRight, s.turnRight);
        SetKey(g, k.forward, s.forward);
        SetKey(g, k.backward, false);
    }
}

void ToggleDirectSteering(Game& g)
{
    g.checks.directSteering = !g.checks.directSteering;
    ReleaseMovementKeys(g);
    g.keyboardPointing[0] = 0;
    g.keyboardPointing[1] = 0;
    // A stick held over the switch presses the movement keys again at once (or points, now).
    FitPadKeys(g);
    g.platform.ShowMenuChecks(g.checks);
}

} // namespace ek
