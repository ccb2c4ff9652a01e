/*
 * Builds replay file names and thins out the folder they lie in. A new name is put together from
 * the header's start time, level and players, then numbered until it is free on disk; pruning goes
 * by name ending, mark and write time.
 */
#include "shell/replay/replay_names.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace ek {
namespace fs = std::filesystem;
namespace {

// Names come from the players: only plain letters and digits go into a file name.
std::string FileWord(const std::string& cp1252)
{
    std::string out;
    for (const char c : cp1252)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out += c;
    // Umlauts, spaces, dots and slashes all drop out, so "Zoë 2" becomes "Zo2"; a name with
    // nothing left still gets a word.
    return out.empty() ? "Spieler" : out;
}

bool EndsWith(const std::string& s, const std::string& end)
{
    // The length test comes first: with a shorter `s` the subtraction would wrap and compare would
    // throw.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::string NewReplayPath(const std::string& folder, const ReplayHeader& h)
{
    const std::time_t t = std::time_t(h.startTime);
    std::tm parts{};
    localtime_r(&t, &parts);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d_%H-%M-%S", &parts);
    std::string stem = std::string(date) + "_";
    stem += h.levelNumber >= 1 && h.levelNumber <= 15 ? "Ebene-" + std::to_string(h.levelNumber) : "Eigenes-Level";
    stem += "_" + FileWord(h.players[0].name);
    if (h.playerCount > 1)
        stem += "-" + FileWord(h.players[1].name);
    std::string path = (fs::path(folder) / (stem + ReplayExtension)).string();
    std::error_code ec;
    // fs::exists follows links and reports a dangling one as absent, so links are asked for
    // separately and count as taken.
    for (int n = 2; fs::exists(path, ec) || fs::is_symlink(path, ec); ++n)
        path = (fs::path(folder) / (stem + "-" + std::to_string(n) + ReplayExtension)).string();
    return path;
}

void PruneReplays(const std::string& folder, int keep, const std::string& spare)
{
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file(ec) || e.is_symlink(ec) || !EndsWith(name, ReplayExtension) ||
            EndsWith(name, std::string(KeepMark) + ReplayExtension) || e.path() == fs::path(spare))
            continue;
        found.emplace_back(e.last_write_time(ec), e.path());
    }
    if (int(found.size()) <= keep)
        return;
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // With 53 files found and `keep` at 50, indexes 50 to 52 go, the three oldest; `spare` was not
    // counted, so it stays on top of the fifty.
    for (size_t i = size_t(keep); i < found.size(); ++i)
        fs::remove(found[i].second, ec);
}

std::string NumberedReplayPath(const std::string& path, int32_t number)
{
    if (number <= 1)
        return path;
    const fs::path p(path);
    // The number goes before the extension: "a/b.ekrep" with 3 gives "a/b-3.ekrep".
    return (p.parent_path() / (p.stem().string() + "-" + std::to_string(number) + p.extension().string())).string();
}

} // namespace ek
