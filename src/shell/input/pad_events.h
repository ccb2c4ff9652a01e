// Gamepad events as the game takes them: a pad came, went, pressed or let go of a button, or moved an
// axis. Buttons and axes carry the numbers and names of SDL's game controller interface, so the SDL
// backend passes them straight through and scripts can name them as SDL does. No SDL in here.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace ek {

enum class PadButton : uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Misc1,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
    Count
};

enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

constexpr int PadButtonCount = int(PadButton::Count);
constexpr int PadAxisCount = int(PadAxis::Count);

struct PadEvent {
    enum Kind : uint8_t { Attach, Detach, ButtonDown, ButtonUp, Axis };
    Kind kind = Attach;
    int32_t pad = 0;     // the device's own number, stable while it stays plugged in
    uint8_t control = 0; // a PadButton or a PadAxis
    int16_t value = 0;   // axis position, -32768 .. 32767
};

// "a", "dpup", "leftshoulder" ... and "leftx", "lefty", "lefttrigger" ...: Count when unknown.
PadButton PadButtonFromName(std::string_view name);
PadAxis PadAxisFromName(std::string_view name);
std::string_view PadButtonName(PadButton b); // "" for Count

// Where the events come from: the SDL backend, or nothing. Polled by the timer tick, never inside a
// modal window (the timer stops there), so a pad can open no second dialog over the first.
class PadDevice {
public:
    virtual ~PadDevice() = default;
    // Fills `out` with what happened since the last call; returns how many were written. A full
    // buffer means more may be waiting.
    virtual int ReadPadEvents(std::span<PadEvent> out) = 0;
};

} // namespace ek
