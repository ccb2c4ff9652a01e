// ek-playbot: plays levels as a player would, through the keys and the game's own ticks, with several
// seeds each, and tells whether each was won and what it cost. For the level tests and for level makers.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bot_report.h"
#include "bot_run.h"
#include "level_source.h"
#include "shell/files/data_folder.h"
#include "shell/version.h"
#include "world/level_file.h"

namespace {

struct Options {
    // Empty means no folder was asked for.
    std::string gameDir;
    int32_t seeds = 3;
    int32_t firstSeed = 1;
    int32_t ticks = 6000;
    std::string json;
    playbot::BotProfile profile = playbot::BotProfile::Expert;
    std::vector<std::string> levels;
};

constexpr const char* UsageLines = "Aufruf: ek-playbot [--game-dir ORDNER] [--seeds N] [--first-seed S] [--ticks MAX] "
                                   "[--novice] [--json DATEI] LEVEL...\n"
                                   "       ek-playbot --help | --version\n";

void PrintHelp()
{
    // The help text is itself part of the printf format, after the one %s for the usage lines, so
    // a percent sign added to it must be doubled.
    std::printf("%s"
                "Der Spielroboter von Emberkeep: spielt jedes LEVEL wie ein Spieler, nur mit den Tasten von\n"
                "Spieler 1 und den Timer-Ereignissen des Spiels, einmal je Startwert, und zeigt für jedes Spiel\n"
                "gewonnen oder verloren (und warum), Ticks, verlorene Gesundheit, Siege, Tränke, Mana und Punkte.\n"
                "LEVEL ist eine Levelnummer 1..15, eine Leveldatei (*.map) oder eine Level-Quelle (*.lvl).\n"
                "\n"
                "Optionen:\n"
                "      --game-dir ORDNER  die Spieldaten aus ORDNER lesen (auch --data-dir)\n"
                "      --seeds N          jedes Level mit den Startwerten 1..N spielen (3)\n"
                "      --first-seed S     mit dem Startwert S beginnen statt mit 1 (S..S+N-1)\n"
                "      --ticks MAX        ein Spiel nach MAX Ticks als verloren werten (6000, zehn Minuten)\n"
                "      --novice           wie ein neuer Spieler spielen: spät reagieren, geradewegs gehen, nur\n"
                "                         kämpfen, wer ihn schlägt, keine Umwege für Tränke, keine Zauber\n"
                "      --json DATEI       die Ergebnisse auch als JSON-Liste in DATEI schreiben\n"
                "  -h, --help             diese Hilfe zeigen und beenden\n"
                "      --version          die Version zeigen und beenden\n"
                "\n"
                "Ohne --game-dir werden die Daten gesucht wie vom Spiel: $EMBERKEEP_DATA, dann neben dem\n"
                "Programm. Exit-Status: 0 jedes Level wurde mit mindestens einem Startwert gewonnen, 1 ein Level\n"
                "nie, 2 falsche Befehlszeile, ein fehlendes Level oder eine Datei, die nicht geschrieben wurde.\n",
                UsageLines);
}

int UsageError(const std::string& problem)
{
    std::fprintf(stderr, "ek-playbot: %s\n%s", problem.c_str(), UsageLines);
    return 2;
}

// A whole number from MIN on, nothing else in the text.
bool ParseCount(const char* text, int32_t min, int32_t& out)
{
    int32_t value = 0;
    const char* end = text + std::strlen(text);
    // from_chars skips no blanks and takes no plus sign. "12x" stops before the x, so at is not
    // end; "99999999999" sets ec for being out of range. In both cases out keeps its old value,
    // which lets the defaults in Options stand.
    const auto [at, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || at != end || at == text || value < min)
        return false;
    out = value;
    return true;
}

enum class Request { Play, Help, Version };

// Returns 0 with the request, or the exit status of a wrong command line (its line already printed).
int ParseOptions(int argc, char** argv, Options& o, Request& request)
{
    request = Request::Play;
    // Arguments are taken left to right: --help or --version ends the parse at once, so a missing
    // level is no error then, but a mistake standing before it is still reported. A repeated
    // option overwrites the earlier value, while levels add up.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            request = Request::Help;
            return 0;
        }
        if (a == "--version") {
            request = Request::Version;
            return 0;
        }
        if (a == "--novice") {
            o.profile = playbot::BotProfile::Novice;
            continue;
        }
        const bool valued = a == "--game-dir" || a == "--data-dir" || a == "--seeds" || a == "--first-seed" ||
                            a == "--ticks" || a == "--json";
        if (!valued) {
            // A lone "-" is not an option; it goes on as a level name and must then exist as a
            // file.
            if (a.size() > 1 && a[0] == '-')
                return UsageError("unbekannte Option \"" + a + "\" (--help zeigt alle Optionen)");
            o.levels.push_back(a);
            continue;
        }
        if (i + 1 >= argc)
            return UsageError("die Option " + a + " braucht einen Wert");
        const char* v = argv[++i];
        if (a == "--game-dir" || a == "--data-dir")
            o.gameDir = v;
        else if (a == "--json")
            o.json = v;
        else if (!ParseCount(v, 1, a == "--seeds" ? o.seeds : a == "--first-seed" ? o.firstSeed : o.ticks))
            return UsageError("die Option " + a + " braucht eine ganze Zahl ab 1, nicht \"" + std::string(v) + "\"");
    }
    if (o.levels.empty())
        return UsageError("es fehlt das Level");
    return 0;
}

// Gives 0 for whatever is not a level number, which PlanLevels then takes for a path. "7" and "07"
// both give 7, "16" gives 0. A file named just "7" has to be written "./7" to be played.
int LevelNumber(const std::string& a)
{
    if (a.empty() || a.size() > 2 || a.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    // At most two digits get this far, so atoi cannot overflow.
    const int n = std::atoi(a.c_str());
    return n >= 1 && n <= ek::LevelCount ? n : 0;
}

// A level source becomes a level file of its own in the temporary folder.
std::string CompileSource(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": kann nicht gelesen werden");
    std::stringstream text;
    text << in.rdbuf();
    // Compiling and encoding come before the temporary file is made, so a source that throws here
    // leaves no file behind.
    const std::vector<uint8_t> bytes = ek::EncodeLevelFile(levelc::CompileLevelSource(text.str(), path));
    // mkstemps writes the unique name into this array, so it cannot be a const literal; the 4 is
    // the length of ".map", the ending that stays as it is.
    char name[] = "/tmp/ek-playbot-XXXXXX.map";
    const int fd = mkstemps(name, 4);
    if (fd < 0)
        throw std::runtime_error("keine temporäre Datei für " + path);
    // A short write counts as failure too, and the descriptor is closed before the throw.
    const bool written = write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    close(fd);
    if (!written)
        throw std::runtime_error("das übersetzte " + path + " kann nicht geschrieben werden");
    return name;
}

// One level to play: either level.number is 1..15, or it is 0 and level.mapPath names the file.
// temporary is set only for a compiled source, so that main deletes the file made here and never
// the user's own map.
struct PlannedLevel {
    std::string label;
    playbot::BotLevel level;
    std::string temporary;
};

// Settles every level before the first is played, so a wrong name late in the list costs no
// playing time. It has to run before main changes folder, since the names given may be relative to
// the caller's folder.
bool PlanLevels(const Options& o, std::vector<PlannedLevel>& out)
{
    for (const std::string& a : o.levels) {
        PlannedLevel p;
        p.label = a;
        p.level.number = LevelNumber(a);
        if (p.level.number == 0) {
            if (!std::filesystem::exists(a)) {
                std::fprintf(stderr, "ek-playbot: %s ist keine Levelnummer 1..15 und keine Datei\n", a.c_str());
                return false;
            }
            try {
                const bool source = std::filesystem::path(a).extension() == ".lvl";
                p.temporary = source ? CompileSource(a) : std::string();
                // The absolute path still holds after main's chdir; the temporary one already
                // begins at /tmp.
                p.level.mapPath = source ? p.temporary : std::filesystem::absolute(a).string();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "ek-playbot: %s\n", e.what());
                return false;
            }
        }
        out.push_back(p);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    Request request = Request::Play;
    if (const int status = ParseOptions(argc, argv, o, request); status != 0)
        return status;
    if (request == Request::Help) {
        PrintHelp();
        return 0;
    }
    if (request == Request::Version) {
        std::printf("ek-playbot %s\n", ek::GameVersion);
        return 0;
    }
    std::vector<PlannedLevel> planned;
    if (!PlanLevels(o, planned))
        return 2;
    // Made absolute while the caller's folder is still current; after the chdir below, a relative
    // name would land in the data folder.
    const std::string json = o.json.empty() ? std::string() : std::filesystem::absolute(o.json).string();
    // Found as the game finds it: the folder asked for, $EMBERKEEP_DATA, then beside the program.
    const std::string gameDir = ek::FindDataFolder(o.gameDir, std::getenv("EMBERKEEP_DATA"), ek::ProgramFolder(""));
    if (chdir(gameDir.c_str()) != 0) {
        std::fprintf(stderr, "ek-playbot: kein Spielordner unter %s\n", gameDir.c_str());
        return 2;
    }

    std::vector<playbot::ReportRow> rows;
    bool everyLevelWon = true;
    for (const PlannedLevel& p : planned) {
        bool won = false;
        // The sum is made in 64 bits: with first seed 2147483647 and 3 seeds the end lies beyond
        // int32_t. First seed 5 with 3 seeds plays 5, 6 and 7.
        for (int64_t seed = o.firstSeed; seed < int64_t(o.firstSeed) + o.seeds; ++seed) {
            playbot::ReportRow row{p.label, p.level.number != 0, uint64_t(seed),
                                   playbot::RunBot(p.level, uint64_t(seed), o.ticks, o.profile)};
            // One win is enough for the level, yet the remaining seeds are still played so that
            // the report has a row for each.
            won = won || row.result.won;
            rows.push_back(row);
        }
        everyLevelWon = everyLevelWon && won;
        // The map may go only now, as every seed's run is handed the same path.
        if (!p.temporary.empty())
            std::remove(p.temporary.c_str());
    }
    playbot::PrintTable(stdout, rows);
    if (!json.empty()) {
        std::ofstream out(json, std::ios::binary);
        out << playbot::JsonText(rows);
        if (!out) {
            std::fprintf(stderr, "ek-playbot: %s konnte nicht geschrieben werden\n", json.c_str());
            return 2;
        }
    }
    return everyLevelWon ? 0 : 1;
}
