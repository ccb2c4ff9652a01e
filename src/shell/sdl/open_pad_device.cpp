/*
 * Opens SDL's controllers as the game's PadDevice and discards the failure text.
 */
#include "shell/sdl/open_pad_device.h"

#include <string>

#include "shell/sdl/sdl_game_controllers.h"

namespace ek {

std::unique_ptr<PadDevice> OpenPadDevice()
{
    std::string failure;
    return SdlGameControllers::Open(failure);
}

} // namespace ek
