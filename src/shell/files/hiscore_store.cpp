#include "shell/files/hiscore_store.h"

#include "shell/platform.h"
#include "shell/files/user_folders.h"
#include "world/io_error.h"

namespace ek {

namespace {

// What the file held that no game writes, one sentence each, or empty when it was sound.
std::string ReadProblems(const HiscoreRead& read, const std::string& path)
{
    const std::string of = " von " + std::to_string(HiscoreEntries) + " Einträgen";
    std::string text;
    auto say = [&](const std::string& what) {
        text += (text.empty() ? "Die Bestenliste \"" + path + "\" ist " : " Sie ist ") + what;
    };
    if (read.result == HiscoreReadResult::ShortFile)
        say("unvollständig: " + std::to_string(read.wholeEntries) + of +
            " waren lesbar, die übrigen kommen aus der Grundtabelle.");
    if (read.damagedEntries > 0)
        say("beschädigt: " + std::to_string(read.damagedEntries) + of +
            " waren unmöglich, an ihrer Stelle stehen die der Grundtabelle.");
    if (read.damagedNames > 0)
        say("beschädigt: die Namen der letzten Spieler sind unlesbar und werden nicht übernommen.");
    if (read.longFile)
        say("länger als eine Bestenliste (" + std::to_string(HiscoreFileBytes) +
            " Bytes): was danach kommt, wird nicht gelesen und beim Speichern nicht behalten.");
    return text;
}

} // namespace

void LoadHiscoreTable(Game& g)
{
    const std::string& path = g.files.hiscoreFile;
    try {
        const std::string problems = ReadProblems(ReadHiscores(g.w, path), path);
        if (!problems.empty())
            g.platform.ShowError(problems);
    } catch (const IoError& e) {
        ResetHiscores(g.w);
        g.keepHiscoreFile = true;
        g.platform.ShowError(std::string(e.what()) + " Die Datei bleibt unverändert; die Bestenliste dieses Spiels "
                                                     "wird nicht gespeichert.");
    }
}

void StoreHiscoreTable(Game& g)
{
    // A replay's results are no one's results on this machine; a game without a table file keeps none.
    if (g.keepHiscoreFile || g.files.hiscoreFile.empty() || IsWatchingReplay(g))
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
