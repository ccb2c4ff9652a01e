/*
 * Sets the window's caption and keeps a copy to restore after full screen.
 */
#include "shell/window_caption.h"

#include "shell/platform.h"

namespace ek {

void ShowCaption(Game& g, std::string_view utf8)
{
    // Emptied first, because Append adds to what is there.
    g.caption = {};
    g.caption.Append(utf8);
    if (!g.platform.IsFullScreen())
        g.platform.SetCaption(utf8);
}

void EnterFullScreen(Game& g)
{
    g.platform.SetCaption("");
    g.platform.SetFullScreen(true);
}

void LeaveFullScreen(Game& g)
{
    g.platform.SetFullScreen(false);
    // The game's name stands in while no caption is stored.
    g.platform.SetCaption(g.caption.View().empty() ? "Emberkeep" : g.caption.View());
}

} // namespace ek
