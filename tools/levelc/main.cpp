// ek-levelc: compiles level sources into the game's level files, writes level files back as source,
// and checks that a level can be finished. Run by the build for every level in levels/.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "level_check.h"
#include "level_source.h"
#include "world/io_error.h"
#include "world/safe_file.h"

namespace {

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ek::IoError("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

ek::LevelImage LoadAny(const std::string& path)
{
    if (EndsWith(path, ".lvl"))
        return levelc::CompileLevelSource(ReadText(path), path);
    return ek::ReadLevelFile(path);
}

void Compile(const std::string& source, const std::string& out)
{
    const ek::LevelImage image = levelc::CompileLevelSource(ReadText(source), source);
    ek::WriteFileSafely(out, ek::EncodeLevelFile(image));
}

void Decompile(const std::string& in, const std::string& out)
{
    const std::string text = levelc::DecompileLevel(ek::ReadLevelFile(in));
    ek::WriteFileSafely(out, std::vector<uint8_t>(text.begin(), text.end()));
}

int Check(const std::string& path)
{
    const std::string problem = levelc::CheckLevel(LoadAny(path));
    if (problem.empty())
        return 0;
    std::fprintf(stderr, "%s: %s\n", path.c_str(), problem.c_str());
    return 1;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: ek-levelc SOURCE.lvl OUT.map\n"
                 "       ek-levelc --decompile IN.map OUT.lvl\n"
                 "       ek-levelc --check LEVEL.map|LEVEL.lvl\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const std::string first = argc > 1 ? argv[1] : "";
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
        return Usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
