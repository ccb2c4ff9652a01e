// Handing the game over from the silent device that stands in during start-up to the real one: the
// track that start-up asked for plays on the real device. Called once by main after the window is up.
#pragma once
#include "audio/silent_audio.h"
#include "shell/game.h"

namespace ek {

// g.audio must already be the real device.
void ResumeMusicOn(Game& g, SilentAudio& before);

} // namespace ek
