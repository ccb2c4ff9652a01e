// The guard around every window event and tick: a failing file or device operation ends the handler,
// its text is shown in the error box, and the program runs on. Used by the Qt shell and the headless runner.
#pragma once
#include <exception>

#include "shell/game.h"
#include "shell/platform.h"
#include "world/io_error.h"

namespace ek {

template <typename Handler>
void RunGuarded(Game& g, Handler&& handler)
{
    try {
        handler();
    } catch (const IoError& e) {
        g.platform.ShowError(e.what());
    } catch (const std::exception& e) {
        g.platform.ShowError(e.what());
    }
    // A handler that failed inside a modal pause has already restarted the timer (ModalPause is RAII).
}

} // namespace ek
