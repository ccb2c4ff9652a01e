#include "audio/sounds.h"
#include "render/screen_parts.h"
#include "shell/game_music.h"
#include "shell/screens/present.h"
#include "shell/screens/screen_texts.h"
#include "shell/screens/screen_ticks.h"

namespace ek {

// The text climbs over a picture that stands still, and starts again from the bottom for as long as
// the player stays; only the menu leaves this screen.
void EndingTick(Game& g)
{
    WorldState& w = g.w;
    KeepMusicAlive(g, IntroMusic);
    w.TextScrollY -= 2;
    DrawPicture(g.frame, g.sheets, w.ViewWidth / 2 - 75, w.ViewHeight / 2 - 75, Picture::Picture1);
    DrawScreenLines(w, g.frame, w.TextScrollY, EndingLines());
    PresentFrame(g);
    if (w.TextScrollY <= -980)
        w.TextScrollY = w.ViewHeight - 10;
}

} // namespace ek
