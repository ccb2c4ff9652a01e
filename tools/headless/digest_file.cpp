/*
 * Stores a list of 64-bit digests as hex text, one a line, and reads it back. The writer throws on
 * failure; the reader returns false with an error text and leaves the list empty. A digest's place
 * in the list is its line, so no index is stored.
 */
#include "digest_file.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace ek {

std::string FormatHex64(uint64_t v)
{
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

void WriteDigestFile(const std::string& path, const std::vector<uint64_t>& digests)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const uint64_t d : digests)
        out << FormatHex64(d) << '\n';
    // Closing flushes the rest, so the check below also sees a disk that filled up last.
    out.close();
    if (!out)
        throw std::runtime_error("die Prüfsummen " + path + " können nicht geschrieben werden");
}

bool ReadDigestFile(const std::string& path, std::vector<uint64_t>& digests, std::string& error)
{
    digests.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "die Prüfsummen " + path + " können nicht gelesen werden";
        return false;
    }
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        uint64_t d = 0;
        const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), d, 16);
        // "12g4" ends early at 'g' and 17 digits such as "10000000000000000" overflow; both fail.
        if (line.empty() || ec != std::errc() || end != line.data() + line.size()) {
            error = path + ": line " + std::to_string(lineNumber) + " is not a digest";
            digests.clear();
            return false;
        }
        digests.push_back(d);
    }
    return true;
}

} // namespace ek
