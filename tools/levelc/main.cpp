// emberkeep-levelc, the level compiler: compiles level sources into the game's level files, writes level
// files back as source, and checks that a level can be finished. Run by the build for every level in
// levels/, and by players for levels of their own.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "level_check.h"
#include "level_source.h"
#include "shell/version.h"
#include "world/io_error.h"
#include "world/safe_file.h"

namespace {

// Binary mode hands over the bytes as they are, carriage returns and UTF-8 included. A file that
// cannot be opened throws ek::IoError, which main turns into exit status 1.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ek::IoError(path + " kann nicht gelesen werden.");
    std::ostringstream text;
    // An empty file inserts no characters and sets the stream's failbit, but str() still returns
    // an empty string, so the caller gets an empty source and no read error.
    text << in.rdbuf();
    return text.str();
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    // The size test has to come first: with a name shorter than the tail, the unsigned subtraction
    // would wrap and compare would throw std::out_of_range.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The suffix alone decides how a file is read, and case counts: "a.lvl" is compiled in memory,
// while "a.LVL" or "a.map" is read as a level file. This lets Check take either form.
ek::LevelImage LoadAny(const std::string& path)
{
    if (EndsWith(path, ".lvl"))
        return levelc::CompileLevelSource(ReadText(path), path);
    return ek::ReadLevelFile(path);
}

void Compile(const std::string& source, const std::string& out)
{
    // The source is compiled before the output is written, so a mistake in it throws while an
    // existing output file is still untouched. The default complete = true applies, so the start
    // records, the key and the stairs are required.
    const ek::LevelImage image = levelc::CompileLevelSource(ReadText(source), source);
    ek::WriteFileSafely(out, ek::EncodeLevelFile(image));
}

void Decompile(const std::string& in, const std::string& out)
{
    const std::string text = levelc::DecompileLevel(ek::ReadLevelFile(in));
    ek::WriteFileSafely(out, std::vector<uint8_t>(text.begin(), text.end()));
}

// The return value becomes the exit status: 0 when CheckLevel has nothing to report, 1 when it
// names a problem. The two messages go to different streams, so a script can discard the good news
// and keep the problems.
int Check(const std::string& path)
{
    const std::string problem = levelc::CheckLevel(LoadAny(path));
    if (problem.empty()) {
        std::printf("%s: in Ordnung, Schlüssel und Treppe sind erreichbar\n", path.c_str());
        return 0;
    }
    std::fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
    return 1;
}

constexpr const char* UsageLines = "Aufruf: emberkeep-levelc QUELLE.lvl AUSGABE.map\n"
                                   "       emberkeep-levelc --decompile EINGABE.map AUSGABE.lvl\n"
                                   "       emberkeep-levelc --check LEVEL.map|LEVEL.lvl\n"
                                   "       emberkeep-levelc --help | --version\n";

// Status 2 marks a wrong command line, apart from the 1 used for a failed check or an exception.
int Usage(const std::string& problem)
{
    std::fprintf(stderr, "emberkeep-levelc: %s\n%s", problem.c_str(), UsageLines);
    return 2;
}

int Help()
{
    std::printf("%s"
                "Der Level-Compiler von Emberkeep: übersetzt Level-Quellen (UTF-8-Text) in die Leveldateien\n"
                "des Spiels, schreibt Leveldateien als Quelle zurück und prüft, ob ein Level zu schaffen ist.\n"
                "\n"
                "Optionen:\n"
                "      --decompile  eine Leveldatei (*.map) als Quelle (*.lvl) schreiben\n"
                "      --check      prüfen, ob Schlüssel und Treppe erreichbar sind (Exit-Status 1: nein)\n"
                "  -h, --help       diese Hilfe zeigen und beenden\n"
                "      --version    die Version zeigen und beenden\n"
                "\n"
                "Eigene Level legt man als AUSGABE.map nach ~/.local/share/emberkeep/levels (oder\n"
                "$XDG_DATA_HOME/emberkeep/levels); das Spiel bietet sie unter \"Eigenes Level\" an.\n"
                "Das Format der Quellen beschreibt die README des Spiels.\n",
                UsageLines);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const std::string first = argc > 1 ? argv[1] : "";
        if ((first == "--help" || first == "-h") && argc == 2)
            return Help();
        if (first == "--version" && argc == 2) {
            std::printf("emberkeep-levelc %s\n", ek::GameVersion);
            return 0;
        }
        if (first == "--decompile" && argc == 4) {
            Decompile(argv[2], argv[3]);
            return 0;
        }
        if (first == "--check" && argc == 3)
            return Check(argv[2]);
        if (argc == 3 && first.rfind("--", 0) != 0) {
            Compile(argv[1], argv[2]);
            return 0;
        }
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.rfind("-", 0) == 0 && arg != "--decompile" && arg != "--check")
                return Usage("unbekannte Option \"" + arg + "\" (--help zeigt alle Optionen)");
        }
        return Usage(argc == 1 ? "es fehlen die Dateien" : "falsche Zahl von Dateien");
    } catch (const std::exception& e) {
        // No program name goes in front, so the "file:line: " of a source error stays at the start
        // of the line, where editors look for it.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
