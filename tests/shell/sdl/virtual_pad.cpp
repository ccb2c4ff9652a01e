/*
 * Attaches a virtual game controller to SDL on construction, passes button and axis values on
 * through its open joystick handle, and detaches it on unplugging or destruction; a null handle
 * marks a pad that is not there, and every call then does nothing.
 */
#include "shell/sdl/virtual_pad.h"

namespace ek::test {

VirtualPad::VirtualPad()
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Probe";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0)
        return;
    joystick_ = SDL_JoystickOpen(index);
    if (joystick_)
        id_ = SDL_JoystickInstanceID(joystick_);
}

VirtualPad::~VirtualPad() { Unplug(); }

void VirtualPad::Button(SDL_GameControllerButton button, bool down)
{
    if (joystick_)
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualPad::Axis(SDL_GameControllerAxis axis, int16_t value)
{
    if (joystick_)
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
}

// Device indices shift as pads come and go; the instance id stays.
void VirtualPad::Unplug()
{
    if (!joystick_)
        return;
    SDL_JoystickClose(joystick_);
    // Nulled here so that the destructor, after a test has already unplugged the pad, returns at
    // once.
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id_)
            SDL_JoystickDetachVirtual(i);
}

} // namespace ek::test
