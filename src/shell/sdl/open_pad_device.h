// The pad device the game gets: SDL's game controllers, or none when SDL has no support for them here
// (the game then plays on the keyboard, without a word). Called by main.
#pragma once
#include <memory>

#include "shell/input/pad_events.h"

namespace ek {

std::unique_ptr<PadDevice> OpenPadDevice();

} // namespace ek
