/*
 * Plays a script against a game by numbered timer events. For each tick it sets the tick, delivers
 * the script events that are due, fires the timer if it runs and then calls the caller's hook.
 * Events and timer both run guarded, and a wish to close is looked at after each, since a closed
 * window ends the run.
 */
#include "headless_runner.h"

#include "menu_table.h"
#include "shell/error_guard.h"
#include "shell/input/window_events.h"
#include "shell/input/input.h"
#include "shell/commands/menu_commands.h"
#include "shell/commands/settings_commands.h"
#include "shell/input/key_map.h"
#include "shell/input/pads.h"
#include "shell/screens/timer_tick.h"
#include "world/random.h"

namespace ek {
namespace {

void HandleEvent(HeadlessGame& h, const ScriptEvent& e)
{
    Game& g = h.game;
    switch (e.kind) {
    case ScriptEventKind::KeyDown: OnPhysicalKeyDown(g, e.key); break;
    case ScriptEventKind::KeyUp: OnPhysicalKeyUp(g, e.key); break;
    case ScriptEventKind::Char: OnCharacter(g, e.character); break;
    case ScriptEventKind::Click: OnPaintBoxClick(g); break;
    case ScriptEventKind::Menu:
        // ParseScript refuses unknown items; an event built otherwise does nothing here.
        if (const MenuHandler handler = FindMenuHandler(e.text))
            handler(g);
        break;
    case ScriptEventKind::Resize:
        h.platform.Resize(e.width, e.height);
        OnWindowResize(g);
        break;
    case ScriptEventKind::Close: h.platform.CloseMainWindow(); break;
    case ScriptEventKind::Answer: h.platform.QueueAnswer(e.yes); break;
    case ScriptEventKind::File: h.platform.QueueFile(e.text); break;
    case ScriptEventKind::NewGame:
        if (e.ok)
            h.platform.QueueNewGame(e.settings);
        else
            h.platform.QueueNewGameCancel();
        break;
    case ScriptEventKind::Zoom: ChooseZoom(g, e.zoom); break;
    case ScriptEventKind::Pad: TakePadEvent(g, e.pad); break;
    case ScriptEventKind::KeyMap: {
        // Changed on a copy, because SetKeyMap takes a whole map.
        KeyMap m = g.keyMap;
        ChooseKey(m, e.player, e.action, uint8_t(e.key), false);
        SetKeyMap(g, m);
        break;
    }
    case ScriptEventKind::Volume: SetVolume(g, e.channel, e.percent); break;
    }
}

} // namespace

void DeliverScriptEvent(HeadlessGame& h, const ScriptEvent& e)
{
    if (h.closed)
        return;
    RunGuarded(h.game, [&] { HandleEvent(h, e); });
    CloseIfAsked(h);
}

int32_t RunHeadlessScript(HeadlessGame& h, const Script& script, int32_t ticks,
                          const std::function<void(int32_t tick)>& afterTick, SyncCheck* sync)
{
    size_t next = 0;
    int32_t tick = 0;
    for (; tick < ticks && !h.closed; ++tick) {
        SetHeadlessTick(h, tick);
        // Relies on the events being sorted by tick; an unsorted one would hold back those behind
        // it.
        for (; next < script.events.size() && script.events[next].tick <= tick && !h.closed; ++next)
            DeliverScriptEvent(h, script.events[next]);
        if (h.closed)
            break;
        // The modal pause always restarts the timer; a stopped one would mean a handler forgot to.
        if (h.platform.timerRunning) {
            if (sync)
                sync->RunTimerEvent(h, tick);
            else
                RunGuarded(h.game, [&] { OnTimer(h.game); });
        }
        CloseIfAsked(h);
        if (afterTick)
            afterTick(tick);
    }
    // A window closed by the script at tick 5 gives 5, since that timer event did not run; closed
    // during timer event 5 it gives 6.
    return tick;
}

} // namespace ek
