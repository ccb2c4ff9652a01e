// Little-endian bytes for the replay file: an appending writer into a vector, and a bounded cursor
// over untrusted bytes that never reads past its end. Used by the replay's header, snapshot and stream.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ek {

inline void PutU8(std::vector<uint8_t>& out, uint8_t v) { out.push_back(v); }
inline void PutLe(std::vector<uint8_t>& out, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
// A short text: a length byte and at most 255 bytes.
inline void PutText(std::vector<uint8_t>& out, std::string_view s)
{
    const size_t n = s.size() < 255 ? s.size() : 255;
    out.push_back(uint8_t(n));
    out.insert(out.end(), s.begin(), s.begin() + std::ptrdiff_t(n));
}

// Every read past the end fails and leaves the cursor failed; values read then are 0.
struct ByteCursor {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    bool failed = false;

    bool Has(size_t n) const { return !failed && size - pos >= n; }
    uint64_t Le(int bytes)
    {
        if (!Has(size_t(bytes))) {
            failed = true;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= uint64_t(data[pos + size_t(i)]) << (8 * i);
        pos += size_t(bytes);
        return v;
    }
    uint8_t U8() { return uint8_t(Le(1)); }
    std::string Text()
    {
        const size_t n = U8();
        if (!Has(n)) {
            failed = true;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(data + pos), n);
        pos += n;
        return s;
    }
};

} // namespace ek
