// Finding the folder the game reads its sheets, levels, sounds and pictures from. Called by main and the
// headless runner before anything is loaded; the chosen folder becomes the working directory.
#pragma once
#include <string>

namespace ek {

// Installed, the data lies in PREFIX/share/games/emberkeep and the programs in PREFIX/games and
// PREFIX/bin; in a build tree it is build/game beside the programs.
inline constexpr const char* InstalledDataFromProgram = "../share/games/emberkeep";
inline constexpr const char* BuildDataFromProgram = "game";

// True when the folder holds the colour sheet, the one file without which nothing can be drawn.
bool HoldsGameData(const std::string& folder);

// In this order: the folder asked for on the command line, then $EMBERKEEP_DATA (envValue, may be
// nullptr), both taken as they are; then the first folder beside the program (build tree, then
// installed) or the working directory that holds the game's data. When none does, the working
// directory: the game starts and names the missing sheet.
std::string FindDataFolder(const std::string& asked, const char* envValue, const std::string& programFolder);

// The folder of the running program, from /proc/self/exe; fallback when that cannot be read.
std::string ProgramFolder(const std::string& fallback);

} // namespace ek
