// Picks the game's audio device at start: the real mixer when a sound device opens, otherwise the
// silent one (with one line on stderr), so the game runs on either way. Called by main.
#pragma once
#include <memory>

#include "audio/audio_device.h"

namespace ek {

std::unique_ptr<AudioDevice> OpenAudioDevice();

} // namespace ek
