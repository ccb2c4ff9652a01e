// Counted strings as the files store them: a length byte and Windows-1252 characters in a fixed slot.
// Used by the records of the world, the level and save files and the hiscore table.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ek {

template <int SlotBytes>
struct CountedString {
    static constexpr int Capacity = SlotBytes - 1;
    uint8_t bytes[SlotBytes] = {};

    // The length byte of a file may claim more than the slot holds; never read past the slot.
    int Length() const { return std::min<int>(bytes[0], Capacity); }
    std::string_view View() const { return {reinterpret_cast<const char*>(bytes + 1), size_t(Length())}; }
    std::string Str() const { return std::string(View()); }
    bool Empty() const { return Length() == 0; }

    // Stores at most Capacity bytes; the bytes after the text keep what they held (files rely on that).
    void Set(std::string_view cp1252)
    {
        const int n = std::min<int>(int(cp1252.size()), Capacity);
        bytes[0] = uint8_t(n);
        if (n > 0)
            std::memcpy(bytes + 1, cp1252.data(), size_t(n));
    }
    void Clear() { bytes[0] = 0; }
    bool Append(char c)
    {
        const int n = Length();
        if (n >= Capacity)
            return false;
        bytes[1 + n] = uint8_t(c);
        bytes[0] = uint8_t(n + 1);
        return true;
    }
};

} // namespace ek
