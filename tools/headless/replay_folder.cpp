/*
 * Builds a folder of symbolic links to the game folder's entries. PrepareReplayFolder checks both
 * paths, has EmptyReplayFolder create or clear the target, writes the mark and then makes the
 * links. The mark comes before the first link, so a run that breaks off halfway leaves a folder
 * the next one may clear. Each refusal returns false with a German reason in error.
 */
#include "replay_folder.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "world/hiscores.h"
#include "world/safe_file.h"

namespace ek {
namespace fs = std::filesystem;
namespace {

// Only a folder that carries this mark is ever emptied, so a mistyped path cannot lose anyone's files.
constexpr const char* ReplayMark = ".emberkeep-replay";

bool EmptyReplayFolder(const fs::path& folder, std::string& error)
{
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            error = "der Ordner " + folder.string() + " kann nicht angelegt werden: " + SystemErrorText(ec.value());
            return false;
        }
        return true;
    }
    if (!fs::is_directory(folder, ec)) {
        error = folder.string() + " ist kein Ordner";
        return false;
    }
    // An empty folder is accepted without the mark, since there is nothing in it to lose.
    if (!fs::is_empty(folder, ec) && !fs::exists(folder / ReplayMark, ec)) {
        error = folder.string() +
                " ist nicht leer und nicht für Wiederholungen angelegt; bitte einen anderen Ordner wählen";
        return false;
    }
    // Collected first and removed afterwards, so a real subfolder causes a refusal before anything
    // has been deleted. The mark is removed with the rest, and the caller writes it anew.
    std::vector<fs::path> leftOver;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        // Links and the files a replay wrote (hiscores, save games); the linked content is never touched.
        if (!e.is_symlink(ec) && e.is_directory(ec)) {
            error = e.path().string() + " ist ein eigener Ordner; bitte von Hand entfernen";
            return false;
        }
        leftOver.push_back(e.path());
    }
    // A folder that cannot be opened yields no entries and would otherwise pass for an empty one.
    if (ec) {
        error = "der Ordner " + folder.string() + " kann nicht gelesen werden: " + SystemErrorText(ec.value());
        return false;
    }
    for (const fs::path& p : leftOver) {
        // Removing a symbolic link deletes the link, not its target.
        fs::remove(p, ec);
        if (ec) {
            error = p.string() + " kann nicht entfernt werden: " + SystemErrorText(ec.value());
            return false;
        }
    }
    return true;
}

} // namespace

bool PrepareReplayFolder(const std::string& gameDir, const std::string& folder, std::string& error)
{
    std::error_code ec;
    // A relative link target would be resolved from the replay folder instead of the current one,
    // so the paths are made absolute.
    const fs::path game = fs::absolute(gameDir, ec);
    const fs::path replay = fs::absolute(folder, ec);
    if (!fs::is_directory(game, ec)) {
        error = gameDir + " ist kein Ordner";
        return false;
    }
    // Compares the folders themselves, not their spelling, so a link to the game folder is caught
    // too.
    if (fs::exists(replay, ec) && fs::equivalent(game, replay, ec)) {
        error = "der Wiederholungsordner darf nicht der Spielordner sein";
        return false;
    }
    if (!EmptyReplayFolder(replay, error))
        return false;
    std::ofstream(replay / ReplayMark).put('\n');
    for (const fs::directory_entry& e : fs::directory_iterator(game, ec)) {
        const fs::path name = e.path().filename();
        // A replay folder inside the game folder turns up in this listing and would otherwise get
        // a link to itself.
        if (name == HiscoreFileName || fs::equivalent(e.path(), replay, ec))
            continue;
        fs::create_symlink(e.path(), replay / name, ec);
        if (ec) {
            error = e.path().string() + " kann nicht verknüpft werden: " + SystemErrorText(ec.value());
            return false;
        }
    }
    if (ec) {
        error = "der Ordner " + game.string() + " kann nicht gelesen werden: " + SystemErrorText(ec.value());
        return false;
    }
    return true;
}

} // namespace ek
