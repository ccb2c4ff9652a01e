// A gamepad without hardware: one of SDL's virtual joysticks, laid out as a game controller, so the
// pad tests plug, press and unplug through the same SDL the game reads.
#pragma once
#include <SDL.h>

namespace ek::test {

class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return joystick_ != nullptr; }
    void Button(SDL_GameControllerButton button, bool down);
    void Axis(SDL_GameControllerAxis axis, int16_t value);
    void Unplug();

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

} // namespace ek::test
