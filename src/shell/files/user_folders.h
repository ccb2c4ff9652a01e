// The folders a player's files live in, after the XDG base directory rules: hiscores, save games, own
// levels and replays under $XDG_DATA_HOME/emberkeep, settings under $XDG_CONFIG_HOME/emberkeep. Used by
// main and the headless runner at start-up; the game never writes into its data folder.
#pragma once
#include <functional>
#include <string>

namespace ek {

struct UserFolders {
    std::string data;   // $XDG_DATA_HOME/emberkeep
    std::string config; // $XDG_CONFIG_HOME/emberkeep
};

// lookup reads an environment variable (nullptr when unset). A relative or empty XDG value is ignored,
// as the XDG rules ask, and the default under $HOME is used.
using EnvironmentLookup = std::function<const char*(const char*)>;
UserFolders FindUserFolders(const EnvironmentLookup& lookup);
UserFolders FindUserFolders();

std::string HiscorePath(const UserFolders& u);
std::string SavesFolder(const UserFolders& u);
std::string OwnLevelsFolder(const UserFolders& u);
// Every game is recorded here (see shell/replay/replay_names.h for which ones stay); the network game
// writes its desync reports and the own level a guest was sent here too.
std::string ReplaysFolder(const UserFolders& u);

// Copies a table kept in the old place (beside the game's data) to newPath once, when newPath does not
// exist yet; the old file is left alone. Returns true when it copied.
bool AdoptOldHiscores(const std::string& oldPath, const std::string& newPath);
// Creates the folder and its parents; an existing one is fine. Throws IoError.
void MakeFolder(const std::string& path);
// Creates the folder that will hold the file, when the path names one.
void MakeParentFolder(const std::string& filePath);

} // namespace ek
