/*
 * Turns the command line into GameOptions and answers --help and --version itself.
 * HandleCommandLine has ParseGameOptions fill the options, then either prints the error to stderr
 * and returns 2, prints the help or version to stdout and returns 0, or returns -1 so that the
 * game starts. The parser reads from left to right and stops at the first argument it cannot use.
 */
#include "shell/commands/game_options.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "shell/version.h"

namespace ek {

// Fields that no argument names keep their values, and a failure leaves those already set, so out
// counts only after true. Where options contradict each other the last one wins: --fullscreen
// --windowed opens a window.
bool ParseGameOptions(int argc, const char* const* argv, GameOptions& out, std::string& error)
{
    // argv[0] is the program. Nothing ends the loop early on success, so --help followed by an
    // unknown option is still an error.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            out.help = true;
        else if (arg == "--version")
            out.version = true;
        else if (arg == "--fullscreen")
            out.window = GameOptions::Window::FullScreen;
        else if (arg == "--windowed")
            out.window = GameOptions::Window::Windowed;
        else if (arg == "--no-sound")
            out.noSound = true;
        else if (arg == "--no-music")
            out.noMusic = true;
        else if (arg == "--level") {
            // The next argument is taken whatever it looks like: --level --help makes "--help" the
            // level file.
            if (i + 1 >= argc || *argv[i + 1] == '\0') {
                error = "die Option --level braucht eine Leveldatei";
                return false;
            }
            out.levelFile = argv[++i];
        } else if (arg == "--data-dir" || arg.substr(0, 11) == "--data-dir=") {
            // "--data-dir=/x" is cut after 11 characters and leaves "/x". A bare "--data-dir" at
            // the end has only 10, so min keeps substr from throwing, and the empty rest meets the
            // check below.
            if (arg == "--data-dir" && i + 1 < argc)
                out.dataDir = argv[++i];
            else
                out.dataDir = std::string(arg.substr(std::min<size_t>(arg.size(), 11)));
            if (out.dataDir.empty()) {
                error = "die Option --data-dir braucht einen Ordner";
                return false;
            }
        } else if (!arg.starts_with("-") && out.replayFile.empty()) {
            // There is room for one replay: a second plain name finds replayFile filled and ends
            // in the error below.
            out.replayFile = std::string(arg);
        } else {
            error = "unbekannte Option \"" + std::string(arg) + "\" (--help zeigt alle Optionen)";
            return false;
        }
    }
    return true;
}

// Nothing ties this text to ParseGameOptions, so a new option needs its line here by hand. The
// environment variables are only described, not read, here.
std::string GameHelpText()
{
    return "Aufruf: emberkeep [OPTION]... [WIEDERHOLUNG.ekrep]\n"
           "Emberkeep, ein isometrisches Action-Rollenspiel für einen oder zwei Spieler an einer Tastatur.\n"
           "\n"
           "Optionen:\n"
           "      --data-dir ORDNER  die Spieldaten (Grafik, Level, Klänge) aus ORDNER lesen\n"
           "      --fullscreen       im Vollbild starten (wie F4)\n"
           "      --windowed         in einem Fenster von 640 × 480 Punkten starten statt maximiert\n"
           "      --no-sound         ohne Soundeffekte starten (Optionen / Sound)\n"
           "      --no-music         ohne Musik starten (Optionen / Musik)\n"
           "      --level DATEI      gleich ein Spiel für einen Spieler auf dieser Leveldatei (*.map)\n"
           "                         beginnen (so startet der Level-Editor sein Testspiel)\n"
           "  -h, --help             diese Hilfe zeigen und beenden\n"
           "      --version          die Version zeigen und beenden\n"
           "\n"
           "Eine angegebene Wiederholung (.ekrep) wird gleich nach dem Start gezeigt.\n"
           "\n"
           "Umgebung:\n"
           "  EMBERKEEP_DATA   der Datenordner, wenn --data-dir fehlt\n"
           "  XDG_DATA_HOME    darunter liegen emberkeep/hiscore.ek, emberkeep/saves, emberkeep/levels\n"
           "                   und emberkeep/replays"
           "                   (sonst ~/.local/share)\n"
           "  XDG_CONFIG_HOME  darunter liegen die Einstellungen in emberkeep/ (sonst ~/.config)\n"
           "\n"
           "Ohne --data-dir sucht das Spiel seine Daten neben dem Programm: im Ordner game/ (im\n"
           "Build-Verzeichnis) oder in ../share/games/emberkeep (installiert), sonst im aktuellen Ordner.\n"
           "Eigene Level (*.map) in ~/.local/share/emberkeep/levels erscheinen unter \"Eigenes Level\".\n";
}

// Ends the line itself, because fputs adds no newline.
std::string VersionLine(const char* program) { return std::string(program) + " " + GameVersion + "\n"; }

int HandleCommandLine(int argc, const char* const* argv, GameOptions& out)
{
    std::string error;
    if (!ParseGameOptions(argc, argv, out, error)) {
        std::fprintf(stderr, "emberkeep: %s\n", error.c_str());
        return ExitBadCommandLine;
    }
    // With both options given, the help wins and the version is not printed.
    if (out.help)
        std::fputs(GameHelpText().c_str(), stdout);
    else if (out.version)
        std::fputs(VersionLine("emberkeep").c_str(), stdout);
    else
        return -1;
    return 0;
}

} // namespace ek
