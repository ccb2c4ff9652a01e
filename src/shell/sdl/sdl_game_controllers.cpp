/*
 * Turns SDL's controller events into PadEvents. Open starts the subsystem and builds the object
 * only if that succeeds, so the destructor's shutdown always has a matching start. ReadPadEvents
 * keeps the Opened table in step with plugging and unplugging, and passes on buttons and axes only
 * for pads found there.
 */
#include "shell/sdl/sdl_game_controllers.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace ek {
namespace {

constexpr int OpenedCapacity = 16;

// Our numbering is SDL's, so buttons and axes pass through unchanged.
static_assert(int(PadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(int(PadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(int(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(int(PadButton::Count) == SDL_CONTROLLER_BUTTON_MAX);
static_assert(int(PadAxis::LeftY) == SDL_CONTROLLER_AXIS_LEFTY);
static_assert(int(PadAxis::Count) == SDL_CONTROLLER_AXIS_MAX);

} // namespace

// The controllers SDL opened for us, by instance id; more than fit are left unopened.
struct SdlGameControllers::Opened {
    // A null pointer marks a free slot. The id beside it may be left over from a closed pad, so it
    // counts only while the pointer is set.
    std::array<SDL_GameController*, OpenedCapacity> controllers{};
    std::array<SDL_JoystickID, OpenedCapacity> ids{};

    int Find(SDL_JoystickID id) const
    {
        for (int i = 0; i < OpenedCapacity; ++i)
            if (controllers[size_t(i)] && ids[size_t(i)] == id)
                return i;
        return -1;
    }
};

SdlGameControllers::SdlGameControllers() : opened_(std::make_unique<Opened>()) {}

std::unique_ptr<SdlGameControllers> SdlGameControllers::Open(std::string& failure)
{
    // Without this SDL takes over Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL returns 0 on success.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SdlGameControllers>(new SdlGameControllers());
}

SdlGameControllers::~SdlGameControllers()
{
    // The pads are closed before the subsystem that owns them shuts down.
    for (SDL_GameController*& c : opened_->controllers) {
        if (c)
            SDL_GameControllerClose(c);
        c = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Pads already plugged in at the start arrive as "added" events too.
int SdlGameControllers::ReadPadEvents(std::span<PadEvent> out)
{
    int n = 0;
    SDL_Event e;
    // Room is tested before polling, because a polled event is gone from SDL's queue. Each event
    // yields at most one PadEvent, so when `out` is full the rest wait for the next call.
    while (n < int(out.size()) && SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // For an added pad `which` is a device index; in the other events it is the instance
            // id, which is therefore fetched from the opened pad.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c)
                break;
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            Opened& o = *opened_;
            const auto free = std::find(o.controllers.begin(), o.controllers.end(), nullptr);
            // A pad announced twice, or a seventeenth one, is turned away. Opening a pad again
            // only raises SDL's reference count, so this close leaves the first opening intact.
            if (o.Find(id) >= 0 || free == o.controllers.end()) {
                SDL_GameControllerClose(c);
                break;
            }
            *free = c;
            o.ids[size_t(free - o.controllers.begin())] = id;
            out[size_t(n++)] = PadEvent{PadEvent::Attach, id, 0, 0};
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            // Pads that were turned away are not found, so no Detach goes out without an earlier
            // Attach.
            if (const int i = opened_->Find(e.cdevice.which); i >= 0) {
                SDL_GameControllerClose(opened_->controllers[size_t(i)]);
                opened_->controllers[size_t(i)] = nullptr;
                out[size_t(n++)] = PadEvent{PadEvent::Detach, e.cdevice.which, 0, 0};
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (opened_->Find(e.cbutton.which) >= 0) {
                const PadEvent::Kind kind =
                    e.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::ButtonDown : PadEvent::ButtonUp;
                out[size_t(n++)] = PadEvent{kind, e.cbutton.which, e.cbutton.button, 0};
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (opened_->Find(e.caxis.which) >= 0)
                out[size_t(n++)] = PadEvent{PadEvent::Axis, e.caxis.which, e.caxis.axis, e.caxis.value};
            break;
        default: break; // the sound's and the joysticks' own events are no concern of ours
        }
    }
    return n;
}

} // namespace ek
