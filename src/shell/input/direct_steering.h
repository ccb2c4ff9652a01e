// Direct steering, the option beside the game's own turn-and-walk steering: the movement keys and the
// pads' sticks point the hero at one of the eight screen directions, and before every play tick he is
// turned there the shortest way and walks, by pressing his turn and walk keys in the key-state table.
// OnKeyDown and OnKeyUp hand the movement keys over; the timer tick steers.
#pragma once
#include <cstdint>

namespace ek {

struct Game;

struct SteeringKeys {
    bool turnLeft = false;
    bool turnRight = false;
    bool forward = false;
};

// The facing (0 down the screen, counter-clockwise) that direction bits point at, or -1 for none.
int PointedFacing(uint8_t pointBits);
// One tick's keys: a turn step the shorter way round (left on a tie), and the walk key once this
// tick's turn brings the hero to face the pointed direction.
SteeringKeys SteerTowards(int facing, int pointed);

// Under direct steering a movement key only points: true when the key was taken for that.
bool TakeSteeringKey(Game& g, int32_t key, bool down);
// Presses and lets go of both players' turn and walk keys for this tick.
void SteerPlayers(Game& g);
// Switching the option on or off lets go of every movement key and forgets the pointing.
void ToggleDirectSteering(Game& g);

} // namespace ek
