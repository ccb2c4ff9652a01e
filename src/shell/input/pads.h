// The gamepads plugged in, in the order they came, and the keys of the key-state table they hold for
// the players: the first pad plays player 1, the second player 2, and a lone pad in a two-player game
// plays player 2 beside the keyboard's player 1. Fed with PadEvents by the timer tick and the headless
// runner; a pad presses and lets go of keys exactly as the keyboard does, so every rule stays one.
#pragma once
#include <cstdint>

#include "shell/input/pad_events.h"
#include "world/limits.h"

namespace ek {

struct Game;

constexpr int MaxPads = 8;

// Direction bits a player points with: a pad's d-pad or stick, or the movement keys under direct
// steering.
enum : uint8_t { PointUp = 1, PointDown = 2, PointLeft = 4, PointRight = 8 };

struct PadSlot {
    int32_t id = 0;
    uint32_t buttons = 0; // bit n: PadButton n held
    int16_t axes[PadAxisCount] = {};
};

struct PadTable {
    PadSlot plugged[MaxPads];
    int count = 0;
    uint8_t heldKeys[KeyCodes] = {}; // what the pads hold in the key-state table now
};

void TakePadEvent(Game& g, const PadEvent& e);
// The pad table alone follows the event, no key is pressed: for a modal window that listens to the
// pads (the controls dialog), so that the game's keys catch up with the next tick.
void NotePadEvent(PadTable& t, const PadEvent& e);
// Everything the game's pad device has to say (nothing without one).
void ReadPads(Game& g);
// Presses and lets go of keys until the key-state table holds what the pads hold, for the players
// they play now. Run after every pad event and before every tick (a two-player game may have begun).
void FitPadKeys(Game& g);
// The player (0 or 1) the pad in that slot plays, or -1.
int PadPlayer(const Game& g, int slot);
// The direction bits of all pads that play this player.
uint8_t PadPointing(const Game& g, int player);

} // namespace ek
