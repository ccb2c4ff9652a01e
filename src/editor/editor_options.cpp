/*
 * Turns the command line into EditorOptions and acts on the options that end the program at once.
 * HandleEditorCommandLine parses first, then prints an error, the help or the version, or hands
 * control back with -1. Parsing stops at the first error, and what was read before it stays in the
 * options.
 */
#include "editor/editor_options.h"

#include <cstdio>
#include <string_view>

#include "shell/version.h"

namespace editor {

bool ParseEditorOptions(int argc, const char* const* argv, EditorOptions& out, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Only sets the flag; parsing goes on, so a bad option after --help still ends in the
            // error and status 2.
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--data-dir" || arg == "--screenshot") {
            // The value must be a separate, non-empty argument. It is taken as it stands, even
            // with a leading dash: "--data-dir --help" names a folder "--help".
            if (i + 1 >= argc || *argv[i + 1] == '\0') {
                error = "die Option " + std::string(arg) +
                        (arg == "--data-dir" ? " braucht einen Ordner" : " braucht eine Datei");
                return false;
            }
            (arg == "--data-dir" ? out.dataDir : out.screenshot) = argv[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unbekannte Option \"" + std::string(arg) + "\" (--help zeigt alle Optionen)";
            return false;
        } else if (!out.file.empty()) {
            error = "nur eine Datei kann geöffnet werden, nicht auch \"" + std::string(arg) + "\"";
            return false;
        } else {
            out.file = arg;
        }
    }
    return true;
}

// The options listed here repeat those ParseEditorOptions accepts, so a new one has to be added in
// both places.
std::string EditorHelpText()
{
    return "Aufruf: emberkeep-editor [OPTION]... [DATEI]\n"
           "Der Level-Editor von Emberkeep: Level malen, Kreaturen setzen, prüfen und gleich spielen.\n"
           "DATEI ist eine Level-Quelle (*.lvl) oder eine Leveldatei des Spiels (*.map); ohne sie beginnt\n"
           "ein neues Level.\n"
           "\n"
           "Optionen:\n"
           "      --data-dir ORDNER  die Grafik des Spiels aus ORDNER lesen\n"
           "      --screenshot BILD  das Fenster mit DATEI als PNG-Bild speichern und beenden\n"
           "  -h, --help             diese Hilfe zeigen und beenden\n"
           "      --version          die Version zeigen und beenden\n"
           "\n"
           "Umgebung:\n"
           "  EMBERKEEP_DATA   der Datenordner des Spiels, wenn --data-dir fehlt\n"
           "  XDG_DATA_HOME    \"Als Level speichern\" schreibt nach emberkeep/levels darunter\n"
           "                   (sonst ~/.local/share); dort findet das Spiel \"Eigenes Level\"\n";
}

int HandleEditorCommandLine(int argc, const char* const* argv, EditorOptions& out)
{
    std::string error;
    if (!ParseEditorOptions(argc, argv, out, error)) {
        std::fprintf(stderr, "emberkeep-editor: %s\n", error.c_str());
        return 2;
    }
    // Help wins when both flags are set. Errors go to stderr, while the requested texts go to
    // stdout.
    if (out.help)
        std::fputs(EditorHelpText().c_str(), stdout);
    else if (out.version)
        std::printf("emberkeep-editor %s\n", ek::GameVersion);
    else
        return -1;
    return 0;
}

} // namespace editor
