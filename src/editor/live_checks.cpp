/*
 * Turns a document back into source text and compiles that for the problem list; works out on the
 * image itself which fields each start can walk to.
 */
#include "editor/live_checks.h"

#include "level_source.h"

namespace editor {

std::vector<levelc::LevelProblem> CheckDocument(const LevelDocument& d, const std::string& fileName)
{
    try {
        return levelc::FindLevelProblems(levelc::CompileLevelSource(WriteLevelSource(d), fileName));
    } catch (const levelc::SourceError& e) {
        return {{e.what(), -1, -1}};
    }
}

std::vector<uint8_t> ReachableByStarts(const LevelDocument& d)
{
    std::vector<uint8_t> bits(ek::MapFields, 0);
    for (int p = 0; p < 2; ++p) {
        if (!HasStart(d, p))
            continue;
        const ek::GameObject& o = d.image.objects[p];
        const std::vector<bool> reach = levelc::ReachableFrom(d.image, o.row, o.col);
        // One bit per start: a field both starts reach holds 1 | 2 = 3, one that only the second
        // reaches holds 2.
        for (size_t k = 0; k < bits.size(); ++k)
            if (reach[k])
                bits[k] = uint8_t(bits[k] | (1 << p));
    }
    return bits;
}

} // namespace editor
