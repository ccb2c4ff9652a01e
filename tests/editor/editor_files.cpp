/*
 * File access and level comparison for the editor's tests, with files read and written in binary
 * mode so that a round trip can be compared byte for byte.
 */
#include "editor_files.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace editor::test {

std::vector<std::filesystem::path> ShippedSources()
{
    std::vector<std::filesystem::path> out;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(EK_SOURCE_DIR) / "levels"))
        if (entry.path().extension() == ".lvl")
            out.push_back(entry.path());
    // The directory iterator promises no order; sorting gives the tests the same sequence
    // everywhere.
    std::sort(out.begin(), out.end());
    return out;
}

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // caller opens it.
    std::ofstream(path, std::ios::binary) << text;
}

bool SameLevel(const ek::LevelImage& a, const ek::LevelImage& b)
{
    if (std::memcmp(a.tiles, b.tiles, sizeof a.tiles) != 0 || std::memcmp(a.objects, b.objects, sizeof a.objects) != 0)
        return false;
    if (a.info.name.View() != b.info.name.View() || a.info.footer.View() != b.info.footer.View())
        return false;
    for (int i = 0; i < ek::BriefingLines; ++i)
        if (a.info.briefing[i].View() != b.info.briefing[i].View())
            return false;
    return true;
}

} // namespace editor::test
