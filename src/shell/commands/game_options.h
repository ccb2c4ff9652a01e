// The game's command line: the data folder, how the window opens, sound and music off, a level to play at
// once or a replay to show. Parsed by main before the window toolkit starts, so that --help and --version
// work without a display.
#pragma once
#include <string>

namespace ek {

struct GameOptions {
    enum class Window { Maximised, FullScreen, Windowed };
    bool help = false;
    bool version = false;
    std::string dataDir;
    Window window = Window::Maximised;
    bool noSound = false;
    bool noMusic = false;
    std::string levelFile;  // --level: a one-player game on this level file begins at once
    std::string replayFile; // a .ekrep to show at once (the file manager's "open with")
};

// Exit status for a command line that cannot be understood.
constexpr int ExitBadCommandLine = 2;

// On failure, error holds one German line that names the option.
bool ParseGameOptions(int argc, const char* const* argv, GameOptions& out, std::string& error);
std::string GameHelpText();
// Parses; prints the help, the version or the error. Returns the exit status, or -1 to start the game.
int HandleCommandLine(int argc, const char* const* argv, GameOptions& out);
std::string VersionLine(const char* program);

} // namespace ek
