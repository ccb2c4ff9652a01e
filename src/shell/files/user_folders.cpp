/*
 * Works out the player's folders from the environment and creates them only on request.
 * FindUserFolders joins the game's folder name to each base, and the path functions append to the
 * result without touching the disk. Folder creation ends in MakeFolder, whose IoError also passes
 * through MakeParentFolder and AdoptOldHiscores.
 */
#include "shell/files/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {
namespace fs = std::filesystem;
namespace {

constexpr const char* GameFolderName = "emberkeep";

std::string HomeFolder(const EnvironmentLookup& lookup)
{
    const char* home = lookup("HOME");
    // A relative home is passed over, since its meaning would change with the working directory.
    if (home != nullptr && home[0] == '/')
        return home;
    // A service started without $HOME still has a home in the password database.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return "/tmp";
}

// With XDG_DATA_HOME set to "share" and HOME to /home/player, the data base is
// /home/player/.local/share, because "share" is not absolute.
std::string BaseFolder(const EnvironmentLookup& lookup, const char* variable, const char* underHome)
{
    const char* value = lookup(variable);
    if (value != nullptr && value[0] == '/')
        return value;
    return (fs::path(HomeFolder(lookup)) / underHome).string();
}

} // namespace

UserFolders FindUserFolders(const EnvironmentLookup& lookup)
{
    UserFolders u;
    u.data = (fs::path(BaseFolder(lookup, "XDG_DATA_HOME", ".local/share")) / GameFolderName).string();
    u.config = (fs::path(BaseFolder(lookup, "XDG_CONFIG_HOME", ".config")) / GameFolderName).string();
    return u;
}

UserFolders FindUserFolders()
{
    return FindUserFolders([](const char* name) { return std::getenv(name); });
}

std::string HiscorePath(const UserFolders& u) { return (fs::path(u.data) / "hiscore.ek").string(); }
std::string SavesFolder(const UserFolders& u) { return (fs::path(u.data) / "saves").string(); }
std::string OwnLevelsFolder(const UserFolders& u) { return (fs::path(u.data) / "levels").string(); }
std::string ReplaysFolder(const UserFolders& u) { return (fs::path(u.data) / "replays").string(); }

bool AdoptOldHiscores(const std::string& oldPath, const std::string& newPath)
{
    std::error_code ec;
    // A table already at the new path wins, so repeated starts never overwrite newer results.
    if (fs::exists(newPath, ec) || !fs::is_regular_file(oldPath, ec))
        return false;
    // copy_file creates no folders. Making the parent only now means a start without an old table
    // leaves no empty folder behind.
    MakeParentFolder(newPath);
    // skip_existing: should another start have copied it meanwhile, its copy stays.
    return fs::copy_file(oldPath, newPath, fs::copy_options::skip_existing, ec) && !ec;
}

void MakeFolder(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    // Only ec tells of failure: create_directories also returns false for a folder that already
    // exists.
    if (ec)
        throw IoError("Der Ordner \"" + path + "\" kann nicht angelegt werden: " + SystemErrorText(ec.value()));
}

void MakeParentFolder(const std::string& filePath)
{
    const fs::path parent = fs::path(filePath).parent_path();
    // A bare file name has an empty parent and lies in the working directory, so there is nothing
    // to create.
    if (!parent.empty())
        MakeFolder(parent.string());
}

} // namespace ek
