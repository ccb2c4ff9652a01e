/*
 * Settles the data folder by early returns: an explicit choice wins unchecked, and only folders
 * derived from the program's place must pass HoldsGameData.
 */
#include "shell/files/data_folder.h"

#include <filesystem>
#include <system_error>

#include "render/sheets.h"

namespace ek {
namespace fs = std::filesystem;

bool HoldsGameData(const std::string& folder)
{
    std::error_code ec;
    // With an error_code nothing is thrown: a missing or unreadable folder simply gives false.
    return fs::is_regular_file(fs::path(folder) / SpriteSheetFile, ec);
}

std::string FindDataFolder(const std::string& asked, const char* envValue, const std::string& programFolder)
{
    if (!asked.empty())
        return asked;
    if (envValue != nullptr && envValue[0] != '\0')
        return envValue;
    if (!programFolder.empty()) {
        for (const char* relative : {BuildDataFromProgram, InstalledDataFromProgram}) {
            // Folds the dots without touching the disk: /usr/games with ../share/games/emberkeep
            // becomes /usr/share/games/emberkeep.
            const fs::path candidate = (fs::path(programFolder) / relative).lexically_normal();
            if (HoldsGameData(candidate.string()))
                return candidate.string();
        }
    }
    return ".";
}

std::string ProgramFolder(const std::string& fallback)
{
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fallback : self.parent_path().string();
}

} // namespace ek
