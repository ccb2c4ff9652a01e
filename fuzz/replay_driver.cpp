// The fuzz targets' main where there is no libFuzzer (gcc builds, `make test`): every file of the given
// folders is run, then a fixed number of mutations of each (bit flips, overwritten bytes and numbers,
// truncations, appended play actions) drawn from a fixed seed, so that every run tries the same inputs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "world/random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace fs = std::filesystem;

namespace {

struct DriverOptions {
    int mutations = 4;
    uint64_t seed = 1;
    std::vector<std::string> paths;
};

bool ParseOptions(int argc, char** argv, DriverOptions& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--mutations" && i + 1 < argc)
            o.mutations = std::atoi(argv[++i]);
        else if (a == "--seed" && i + 1 < argc)
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!a.empty() && a[0] == '-')
            return false;
        else
            o.paths.push_back(a);
    }
    return !o.paths.empty();
}

// Files in name order, so that the mutations drawn for each file stay the same from run to run.
std::vector<fs::path> InputFiles(const std::vector<std::string>& paths)
{
    std::vector<fs::path> files;
    for (const std::string& p : paths) {
        if (fs::is_directory(p)) {
            std::vector<fs::path> in;
            for (const fs::directory_entry& e : fs::directory_iterator(p))
                if (e.is_regular_file())
                    in.push_back(e.path());
            std::sort(in.begin(), in.end());
            files.insert(files.end(), in.begin(), in.end());
        } else if (fs::is_regular_file(p)) {
            files.push_back(p);
        }
    }
    return files;
}

std::vector<uint8_t> ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int32_t Below(ek::RandomState& r, size_t n) { return ek::RandomBelow(r, int32_t(n > 0x7FFFFFFF ? 0x7FFFFFFF : n)); }

// Numbers that break careless code: the edges of the map, of a byte and of 32 bits.
void WriteSpecialNumber(ek::RandomState& r, std::vector<uint8_t>& b)
{
    static constexpr int32_t specials[] = {0, -1, 1, 100, 101, 255, 256, -101, 0x7FFFFFFF, INT32_MIN, 14645, -3685};
    if (b.size() < 4)
        return;
    const size_t at = size_t(Below(r, b.size() - 3)) & ~size_t(3);
    const int32_t v = specials[Below(r, std::size(specials))];
    for (int k = 0; k < 4; ++k)
        b[at + size_t(k)] = uint8_t(uint32_t(v) >> (8 * k));
}

std::vector<uint8_t> Mutate(std::vector<uint8_t> b, ek::RandomState& r)
{
    const int kind = ek::RandomBelow(r, 6);
    const int count = 1 + ek::RandomBelow(r, 8);
    for (int i = 0; i < count && !b.empty(); ++i) {
        switch (kind) {
        case 0: b[size_t(Below(r, b.size()))] ^= uint8_t(1u << ek::RandomBelow(r, 8)); break;
        case 1: b[size_t(Below(r, b.size()))] = uint8_t(ek::RandomBelow(r, 256)); break;
        case 2: WriteSpecialNumber(r, b); break;
        case 3:
            b.resize(size_t(Below(r, b.size())));
            i = count;
            break;
        case 4:
            for (int k = 0; k < 64; ++k)
                b.push_back(uint8_t(ek::RandomBelow(r, 256)));
            break;
        default: {
            // A run of one byte value, as a file cut short and padded would hold.
            const size_t at = size_t(Below(r, b.size()));
            const uint8_t v = ek::RandomBelow(r, 2) == 0 ? 0 : 255;
            for (size_t k = at; k < b.size() && k < at + 64; ++k)
                b[k] = v;
        }
        }
    }
    return b;
}

// Each input is written here before it runs, so the one that aborts the driver can be kept.
fs::path LastInputPath(const char* program)
{
    return fs::temp_directory_path() / (fs::path(program).filename().string() + "-last-input");
}

void RunInput(const fs::path& last, const std::vector<uint8_t>& bytes)
{
    std::ofstream(last, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    DriverOptions o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: %s [--mutations N] [--seed S] FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    const std::vector<fs::path> files = InputFiles(o.paths);
    if (files.empty()) {
        std::fprintf(stderr, "%s: no inputs\n", argv[0]);
        return 2;
    }
    const fs::path last = LastInputPath(argv[0]);
    std::fprintf(stderr, "each input is written to %s before it runs\n", last.c_str());
    ek::RandomState r;
    ek::SeedRandom(r, o.seed);
    long runs = 0;
    for (const fs::path& file : files) {
        const std::vector<uint8_t> bytes = ReadAll(file);
        std::fprintf(stderr, "%s\n", file.c_str());
        RunInput(last, bytes);
        ++runs;
        for (int m = 0; m < o.mutations; ++m) {
            const std::vector<uint8_t> mutated = Mutate(bytes, r);
            RunInput(last, mutated);
            ++runs;
        }
    }
    fs::remove(last);
    std::printf("%ld inputs from %zu files ran without a finding\n", runs, files.size());
    return 0;
}
