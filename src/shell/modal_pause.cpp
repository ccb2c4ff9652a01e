#include "shell/modal_pause.h"

namespace ek {

bool AskUnderModalPause(Game& g, const char* text, const char* caption)
{
    ModalPause pause(g);
    return g.platform.AskYesNo(text, caption);
}

} // namespace ek
