// The modal pause: the timer stops while a modal window or question is up, so no tick runs inside
// another handler, and it is restarted afterwards also when the handler fails.
#pragma once
#include "shell/game.h"
#include "shell/platform.h"

namespace ek {

class ModalPause {
public:
    explicit ModalPause(Game& g) : g_(g) { g_.platform->StopTimer(); }
    ~ModalPause() { g_.platform->StartTimer(); }
    ModalPause(const ModalPause&) = delete;
    ModalPause& operator=(const ModalPause&) = delete;

private:
    Game& g_;
};

// A yes/no question under the modal pause; only yes counts as consent.
bool AskUnderModalPause(Game& g, const char* text, const char* caption);

} // namespace ek
