// The two players' keys as virtual-key codes: read by PlayerControls and OnCharacter, pressed by the
// keyboard, and by the pads and direct steering, which act only through the same key-state table.
#pragma once
#include <cstdint>

namespace ek {

// The virtual-key codes that have no character of their own; a letter's or digit's code is its
// upper-case character ('A' is 65).
enum KeyCode : uint8_t {
    KeyEnter = 13,
    KeyShift = 16,
    KeyCtrl = 17,
    KeyAlt = 18, // and AltGr
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
};

struct PlayerKeys {
    uint8_t turnLeft, turnRight, forward, backward, cast, sword, nextSpell;
};

// Player 1: cursor keys, Alt, Ctrl, Enter. Player 2: D G R F, A, Y, Q.
constexpr PlayerKeys KeysOfPlayer[2] = {
    {KeyLeft, KeyRight, KeyUp, KeyDown, KeyAlt, KeyCtrl, KeyEnter},
    {'D', 'G', 'R', 'F', 'A', 'Y', 'Q'},
};

} // namespace ek
