// The game without a window: a Game on the scripted platform and sound device, started as the window
// would start it, then driven timer event by timer event with a script's events in between. Used by
// emberkeep-headless and by the golden replays.
#pragma once
#include <cstdint>
#include <functional>

#include "headless_script.h"
#include "shell/headless/headless_game.h"
#include "shell/headless/sync_check.h"

namespace ek {

void DeliverScriptEvent(HeadlessGame& h, const ScriptEvent& e);
// Timer events 0 .. ticks - 1, each after the script's events for it; afterTick sees the world after
// every timer event. With a sync check every timer event goes through it. Stops early once the window
// has closed; returns the number of timer events run.
int32_t RunHeadlessScript(HeadlessGame& h, const Script& script, int32_t ticks,
                          const std::function<void(int32_t tick)>& afterTick = {}, SyncCheck* sync = nullptr);

} // namespace ek
