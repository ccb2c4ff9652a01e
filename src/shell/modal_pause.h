// The modal pause: the timer stops while a modal window or question is up, so no tick runs inside
// another handler, and it is restarted afterwards also when the handler fails.
#pragma once
#include "shell/game.h"
#include "shell/platform.h"

namespace ek {

// Only the outermost pause restarts the timer: a handler that runs while the window messages are
// worked off before a file dialog may pause as well, and must not let ticks into that dialog.
class ModalPause {
public:
    explicit ModalPause(Game& g) : g_(g), restart_(g.platform.TimerRunning()) { g_.platform.StopTimer(); }
    ~ModalPause()
    {
        if (restart_)
            g_.platform.StartTimer();
    }
    ModalPause(const ModalPause&) = delete;
    ModalPause& operator=(const ModalPause&) = delete;

private:
    Game& g_;
    bool restart_;
};

// A yes/no question under the modal pause; only yes counts as consent.
bool AskUnderModalPause(Game& g, const char* text, const char* caption);

} // namespace ek
