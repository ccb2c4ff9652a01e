#include "shell/commands/network_command.h"

#include "audio/music.h"
#include "shell/commands/new_game.h"
#include "shell/modal_pause.h"
#include "shell/net/network_game.h"
#include "shell/platform.h"
#include "world/cp1252.h"
#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {

void StartNetworkGame(Game& g)
{
    WorldState& w = g.w;
    PlaySelectNow(g.audio);
    w.ViewHeight = g.platform.PaintHeight();
    w.ViewWidth = g.platform.PaintWidth();
    ModalPause pause(g);
    // The player is who played player 1 last; before any game the dialog's own figure stands.
    NetworkSettings s;
    s.name = Cp1252ToUtf8(w.Players[0].name.View());
    s.maleHero = !w.Players[0].present || w.Players[0].heroClass == 1;
    if (!g.platform.RunNetworkDialog(s))
        return;
    if (s.host && s.ownLevel) {
        if (s.mapPath.empty())
            throw IoError("Es wurde keine eigene Karte ausgewählt.");
        s.mapPath = OwnMapPath(g, s.mapPath);
        // The level is read only when the partner has come; a missing one is better said now.
        if (!FileExists(s.mapPath))
            throw IoError("Die Karte \"" + s.mapPath + "\" wurde nicht gefunden.");
    }
    if (s.host)
        HostNetworkGame(g, s);
    else
        JoinNetworkGame(g, s);
}

} // namespace ek
