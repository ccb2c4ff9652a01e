// The two players' keys as virtual-key codes: read by PlayerControls and OnCharacter, pressed by the
// keyboard, and by the pads and direct steering, which act only through the same key-state table.
#pragma once
#include <cstdint>

namespace ek {

struct PlayerKeys {
    uint8_t turnLeft, turnRight, forward, backward, cast, sword, nextSpell;
};

// Player 1: cursor keys, Alt, Ctrl, Enter. Player 2: D G R F, A, Y, Q.
constexpr PlayerKeys KeysOfPlayer[2] = {
    {37, 39, 38, 40, 18, 17, 13},
    {68, 71, 82, 70, 65, 89, 81},
};

} // namespace ek
