#include "shell/files/save_game.h"

#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "shell/screens/timer_tick.h"
#include "world/safe_file.h"
#include "world/save_file.h"

namespace ek {
namespace {

constexpr const char* SaveFilter = "Spielstände (*.sav)|*.sav|Alle Dateien (*.*)|*.*";
constexpr const char* SaveExtension = "sav";

} // namespace

// Saving is refused outside play; the timer stands while the dialogs are open and runs again after,
// also when writing fails.
void SaveGame(Game& g)
{
    ModalPause pause(g);
    g.platform.ProcessPendingEvents();
    if (!IsPlayState(g.w.GameState)) {
        g.platform.ShowMessage("Ein Spielstand kann nur während dem Spiel gespeichert werden!", "Spiel speichern");
        return;
    }
    const std::string path = g.platform.ChooseSaveFile("Spielstand speichern", SaveFilter, SaveExtension);
    if (path.empty())
        return;
    WriteFileSafely(path, EncodeSaveGame(g.w));
}

// A save loads from any screen and always ends in play; the level's name, briefing, caption, music and
// messages stay as they were.
void LoadGame(Game& g)
{
    ModalPause pause(g);
    g.platform.ProcessPendingEvents();
    const std::string path = g.platform.ChooseOpenFile("Spielstand laden", SaveFilter, SaveExtension);
    // Only a name with nothing behind it is passed over in silence; a folder, pipe or device is refused.
    if (NameIsMissing(path))
        return;
    ApplySaveGame(g.w, ReadFilePrefix(path, SaveFileBytes), path);
    StopReplay(g);
    g.w.GameState = PlayStateForPlayers(g.w);
    // No briefing comes between, which is what gives the view its full width after a two-player game;
    // the one-player tick centres the view before it takes the width itself.
    g.w.ViewWidth = g.platform.PaintWidth();
    NoteGameStart(g);
}

} // namespace ek
