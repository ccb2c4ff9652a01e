#include "replay_folder.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "world/hiscores.h"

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
            error = "cannot create " + folder.string() + ": " + ec.message();
            return false;
        }
        return true;
    }
    if (!fs::is_directory(folder, ec)) {
        error = folder.string() + " is not a folder";
        return false;
    }
    if (!fs::is_empty(folder, ec) && !fs::exists(folder / ReplayMark, ec)) {
        error = folder.string() + " is not empty and was not made for replays; choose another folder";
        return false;
    }
    std::vector<fs::path> leftOver;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        // Links and the files a replay wrote (hiscores, save games); the linked content is never touched.
        if (!e.is_symlink(ec) && e.is_directory(ec)) {
            error = e.path().string() + " is a folder of its own; remove it by hand";
            return false;
        }
        leftOver.push_back(e.path());
    }
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return false;
    }
    for (const fs::path& p : leftOver) {
        fs::remove(p, ec);
        if (ec) {
            error = "cannot remove " + p.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

} // namespace

bool PrepareReplayFolder(const std::string& gameDir, const std::string& folder, std::string& error)
{
    std::error_code ec;
    const fs::path game = fs::absolute(gameDir, ec);
    const fs::path replay = fs::absolute(folder, ec);
    if (!fs::is_directory(game, ec)) {
        error = gameDir + " is not a folder";
        return false;
    }
    if (fs::exists(replay, ec) && fs::equivalent(game, replay, ec)) {
        error = "the replay folder must not be the game folder";
        return false;
    }
    if (!EmptyReplayFolder(replay, error))
        return false;
    std::ofstream(replay / ReplayMark).put('\n');
    for (const fs::directory_entry& e : fs::directory_iterator(game, ec)) {
        const fs::path name = e.path().filename();
        if (name == HiscoreFileName || fs::equivalent(e.path(), replay, ec))
            continue;
        fs::create_symlink(e.path(), replay / name, ec);
        if (ec) {
            error = "cannot link " + e.path().string() + ": " + ec.message();
            return false;
        }
    }
    if (ec) {
        error = "cannot list " + game.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace ek
