// The whole world as JSON, every member and record field under its own name, with the digest and what
// the window and the sound device were asked to do. Written by the headless runner's --dump.
#pragma once
#include <string>

#include "shell/headless/scripted_audio.h"
#include "shell/input/key_map.h"
#include "shell/headless/scripted_platform.h"
#include "world/world_state.h"

namespace ek {

// keys: the player's own keys, shown under "shell"; none: the game's defaults.
std::string DumpWorldJson(const WorldState& w, const ScriptedPlatform& p, const ScriptedAudio& a,
                          const KeyMap* keys = nullptr);

} // namespace ek
