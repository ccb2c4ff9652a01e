// One play tick of the rules, for one or two players, in the one order the game has: called by the
// shell's OnePlayerTick and TwoPlayerTick, and by whatever plays ticks again (the sync check, replays).
//
// A tick is a function of the world's simulation part (world/world_digest.h, SimulationDigest) and of
// these inputs, and of nothing else:
// - the players' keys in w.KeyState, as the keyboard, the pads and direct steering pressed them before
//   the tick: of KeysOfPlayer[p] the six keys turn left, turn right, forward, backward, cast and sword
//   (nonzero = held), for player 1 and, whenever slot 1 is active, player 2. No other key is read; the
//   next-spell key is read by OnCharacter with the character it types.
// - the answer to the stairs question, from PlayTickHost::ClimbsStairs, asked only when the question is
//   due for that player, player 1 first, at most once per player and tick.
// Typed characters are no input of the tick: OnCharacter takes them between ticks (the spell choice, the
// cheat buffer and its codes, the level jump), each as an event of its own before the tick that follows.
#pragma once
#include "world/world_state.h"

namespace ek {

// What a play tick asks of the machine it runs on, at the moment the rules reach it.
class PlayTickHost {
public:
    virtual ~PlayTickHost() = default;
    // Input: does `player` (0 or 1) answer "Wirklich zur nächsten Ebene hinaufsteigen?" with yes?
    virtual bool ClimbsStairs(int player) = 0;
    // The level change a yes leads to: level `number` is loaded from the game's own files (the same on
    // every machine), above 15 the ending begins. May throw IoError; the tick then ends there.
    virtual void EnterLevel(int number, bool playSelectSound) = 0;
    // The frame, drawn from the world as the rules have left it so far; changes no member of the
    // simulation's part.
    virtual void ShowFrame() = 0;
    // This machine's share of a game ended by death, after the results are entered: the hiscore music and
    // the table stored in this machine's file.
    virtual void StoreResults() = 0;
};

// players: 1 (StatePlaying) or 2 (StatePlayingTwo).
void RunPlayTick(WorldState& w, int players, PlayTickHost& host);

} // namespace ek
