#include "shell/files/hiscore_store.h"

#include "shell/platform.h"
#include "shell/files/user_folders.h"
#include "world/io_error.h"

namespace ek {

void LoadHiscoreTable(Game& g)
{
    const std::string& path = g.files.hiscoreFile;
    try {
        const HiscoreRead read = ReadHiscores(g.w, path);
        if (read.result == HiscoreReadResult::ShortFile)
            g.platform.ShowError("Die Bestenliste \"" + path + "\" ist unvollständig: " +
                                  std::to_string(read.wholeEntries) + " von " + std::to_string(HiscoreEntries) +
                                  " Einträgen waren lesbar, die übrigen kommen aus der Grundtabelle.");
    } catch (const IoError& e) {
        ResetHiscores(g.w);
        g.keepHiscoreFile = true;
        g.platform.ShowError(std::string(e.what()) + " Die Datei bleibt unverändert; die Bestenliste dieses Spiels "
                                                      "wird nicht gespeichert.");
    }
}

void StoreHiscoreTable(Game& g)
{
    // A replay's results are no one's results on this machine.
    if (g.keepHiscoreFile || IsWatchingReplay(g))
        return;
    // The player's folder is made with the first table written, not before: a game that is only
    // looked at leaves nothing behind.
    MakeParentFolder(g.files.hiscoreFile);
    WriteHiscores(g.w, g.files.hiscoreFile);
}

void StoreResults(Game& g)
{
    try {
        StoreHiscoreTable(g);
    } catch (const IoError& e) {
        g.platform.ShowError(e.what());
    }
}

} // namespace ek
