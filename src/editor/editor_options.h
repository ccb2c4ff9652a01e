// The level editor's command line: a level to open, the game's data folder for the sheets, --help and
// --version. Parsed by the editor's main before the window toolkit starts.
#pragma once
#include <string>

namespace editor {

struct EditorOptions {
    bool help = false;
    bool version = false;
    std::string dataDir;
    std::string file;       // .lvl or .map; empty: a new level
    std::string screenshot; // --screenshot: the window as a PNG picture, then the editor ends
};

// On failure, error holds one German line that names the option.
bool ParseEditorOptions(int argc, const char* const* argv, EditorOptions& out, std::string& error);
std::string EditorHelpText();
// Parses; prints the help, the version or the error. Returns the exit status, or -1 to start the editor.
int HandleEditorCommandLine(int argc, const char* const* argv, EditorOptions& out);

} // namespace editor
