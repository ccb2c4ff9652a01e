// ek-playbot: plays levels as a player would, through the keys and the game's own ticks, with several
// seeds each, and tells whether each was won and what it cost. For the level tests and for level makers.
#include <QGuiApplication>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bot_report.h"
#include "bot_run.h"
#include "level_source.h"
#include "shell/data_folder.h"
#include "world/level_file.h"

namespace {

struct Options {
    std::string gameDir;
    int seeds = 3;
    int32_t ticks = 6000;
    std::string json;
    std::vector<std::string> levels;
};

constexpr const char* Usage = "usage: ek-playbot [--game-dir DIR] [--seeds N] [--ticks MAX] [--json FILE] LEVEL...\n"
                              "  LEVEL: a level number 1..15, a level file (.map) or a level source (.lvl)\n";

bool ParseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--game-dir" && v) o.gameDir = argv[++i];
        else if (a == "--seeds" && v) o.seeds = std::atoi(argv[++i]);
        else if (a == "--ticks" && v) o.ticks = std::atoi(argv[++i]);
        else if (a == "--json" && v) o.json = argv[++i];
        else if (!a.empty() && a[0] == '-') return false;
        else o.levels.push_back(a);
    }
    return !o.levels.empty() && o.seeds >= 1 && o.ticks >= 1;
}

int LevelNumber(const std::string& a)
{
    if (a.empty() || a.size() > 2 || a.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int n = std::atoi(a.c_str());
    return n >= 1 && n <= 15 ? n : 0;
}

// A level source becomes a level file of its own in the temporary folder.
std::string CompileSource(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<uint8_t> bytes = ek::EncodeLevelFile(levelc::CompileLevelSource(text.str(), path));
    char name[] = "/tmp/ek-playbot-XXXXXX.map";
    const int fd = mkstemps(name, 4);
    if (fd < 0)
        throw std::runtime_error("no temporary file for " + path);
    const bool written = write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    close(fd);
    if (!written)
        throw std::runtime_error("cannot write the compiled " + path);
    return name;
}

struct PlannedLevel {
    std::string label;
    playbot::BotLevel level;
    std::string temporary;
};

bool PlanLevels(const Options& o, std::vector<PlannedLevel>& out)
{
    for (const std::string& a : o.levels) {
        PlannedLevel p;
        p.label = a;
        p.level.number = LevelNumber(a);
        if (p.level.number == 0) {
            if (!std::filesystem::exists(a)) {
                std::fprintf(stderr, "ek-playbot: %s is no level number 1..15 and no file\n", a.c_str());
                return false;
            }
            try {
                const bool source = std::filesystem::path(a).extension() == ".lvl";
                p.temporary = source ? CompileSource(a) : std::string();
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
    if (!ParseOptions(argc, argv, o)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    std::vector<PlannedLevel> planned;
    if (!PlanLevels(o, planned))
        return 2;
    const std::string json = o.json.empty() ? std::string() : std::filesystem::absolute(o.json).string();
    // Found as the game finds it: the folder asked for, $EMBERKEEP_DATA, then beside the program.
    const std::string gameDir = ek::FindDataFolder(o.gameDir, std::getenv("EMBERKEEP_DATA"), ek::ProgramFolder(""));
    if (chdir(gameDir.c_str()) != 0) {
        std::fprintf(stderr, "ek-playbot: no game folder at %s\n", gameDir.c_str());
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);

    std::vector<playbot::ReportRow> rows;
    bool everyLevelWon = true;
    for (const PlannedLevel& p : planned) {
        bool won = false;
        for (int seed = 1; seed <= o.seeds; ++seed) {
            playbot::ReportRow row{p.label, p.level.number != 0, uint64_t(seed), playbot::RunBot(p.level, uint64_t(seed), o.ticks)};
            won = won || row.result.won;
            rows.push_back(row);
        }
        everyLevelWon = everyLevelWon && won;
        if (!p.temporary.empty())
            std::remove(p.temporary.c_str());
    }
    playbot::PrintTable(stdout, rows);
    if (!json.empty()) {
        std::ofstream out(json, std::ios::binary);
        out << playbot::JsonText(rows);
        if (!out) {
            std::fprintf(stderr, "ek-playbot: cannot write %s\n", json.c_str());
            return 2;
        }
    }
    return everyLevelWon ? 0 : 1;
}
