/*
 * Connects the hiscore table in the world to its file and turns I/O failures into error boxes.
 * Loading decides through store.writable whether later stores write; StoreHiscoreTable lets
 * IoError through, while StoreResults catches it.
 */
#include "shell/hiscore_store.h"

#include "shell/platform.h"
#include "world/io_error.h"

namespace ek {

void LoadHiscoreTable(Game& g)
{
    HiscoreStore& store = g.hiscoreFile;
    try {
        const HiscoreRead read = ReadHiscores(g.w, store.path);
        if (read.result == HiscoreReadResult::ShortFile)
            g.platform.ShowError("Die Bestenliste \"" + store.path + "\" ist unvollständig: " +
                                  std::to_string(read.wholeEntries) + " von " + std::to_string(HiscoreEntries) +
                                  " Einträgen waren lesbar, die übrigen kommen aus der Grundtabelle.");
    } catch (const IoError& e) {
        ResetHiscores(g.w);
        // Keeps later stores from overwriting a file that could not be read. A short file does not
        // come here, so its writable flag stays as it was.
        store.writable = false;
        g.platform.ShowError(std::string(e.what()) + " Die Datei bleibt unverändert; die Bestenliste dieses Spiels "
                                                      "wird nicht gespeichert.");
    }
}

void StoreHiscoreTable(Game& g)
{
    if (g.hiscoreFile.writable)
        WriteHiscores(g.w, g.hiscoreFile.path);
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
