/*
 * Asks with the timer stopped and notes the answer; a watched replay supplies it without a dialog.
 */
#include "shell/modal_pause.h"

namespace ek {

bool AskUnderModalPause(Game& g, const char* text, const char* caption)
{
    if (IsWatchingReplay(g))
        return TakeReplayAnswer(g);
    ModalPause pause(g);
    const bool yes = g.platform.AskYesNo(text, caption);
    NoteAnswer(g, yes);
    return yes;
}

} // namespace ek
