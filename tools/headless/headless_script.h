// The scripts that drive a run without a window: one event per line, "TICK EVENT [ARG...]", delivered just
// before timer event TICK. Parsed by the headless runner and by the golden replays.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "audio/volumes.h"
#include "shell/input/key_map.h"
#include "shell/input/pad_events.h"
#include "shell/platform.h"

namespace ek {

enum class ScriptEventKind : uint8_t {
    KeyDown, // key: virtual-key code
    KeyUp,   // key
    Char,    // character: a Unicode code point
    Click,
    Menu,    // text: the menu item's name (NewGame, LoadGame, ..., or its old name Neu1, Laden1, ...)
    Resize,  // width, height
    Close,   // the window's close box
    Answer,  // yes: the answer to the next question
    File,    // text: the path for the next file dialog, empty = cancel
    NewGame, // ok, settings: the next new-game dialog
    Zoom,    // zoom: ZoomAuto or 1 to 4, as the menu "Vergrößerung" chooses it
    Pad,     // pad: a gamepad came, went, pressed, let go or moved an axis
    KeyMap,  // player, action, key: the player's own key for an action, as the controls dialog sets it
    Volume,  // channel, percent: the loudness of the effects or the music
};

struct ScriptEvent {
    int32_t tick = 0;
    int32_t line = 0;
    ScriptEventKind kind = ScriptEventKind::Click;
    int32_t key = 0;
    char32_t character = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool yes = false;
    bool ok = false;
    std::string text;
    NewGameSettings settings;
    uint8_t zoom = 0;
    PadEvent pad;
    int player = 0; // 0 or 1
    PlayerAction action = PlayerAction::Forward;
    VolumeChannel channel = VolumeChannel::Effects;
    uint8_t percent = FullVolume;
};

struct Script {
    std::vector<ScriptEvent> events; // ordered by tick, lines of one tick in their order
};

// On failure the script is left empty and `error` names the line ("line 7: ...").
bool ParseScript(std::string_view text, Script& out, std::string& error);

} // namespace ek
