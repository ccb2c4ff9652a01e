// A line of text built in a fixed buffer, so that what the panels and screens write every tick costs no
// allocation: UTF-8 pieces, Windows-1252 record texts and decimal numbers, one after the other. Used by
// the status panel, the message lines, the briefing and hiscore screens and the deathmatch standing.
#pragma once
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "world/cp1252.h"

namespace ek {

template <size_t Capacity>
class FixedText {
public:
    // What does not fit is left off at a whole character, so the line stays valid UTF-8.
    FixedText& Append(std::string_view utf8)
    {
        size_t n = utf8.size() <= Capacity - size_ ? utf8.size() : Capacity - size_;
        while (n > 0 && n < utf8.size() && (uint8_t(utf8[n]) & 0xC0) == 0x80)
            --n;
        for (size_t k = 0; k < n; ++k)
            bytes_[size_ + k] = utf8[k];
        size_ += n;
        return *this;
    }
    FixedText& AppendCp1252(std::string_view cp1252)
    {
        size_ += Cp1252ToUtf8Into(cp1252, bytes_ + size_, Capacity - size_);
        return *this;
    }
    FixedText& AppendNumber(int64_t n)
    {
        char digits[24];
        return Append(std::string_view(digits, size_t(std::to_chars(digits, digits + sizeof digits, n).ptr - digits)));
    }

    std::string_view View() const { return {bytes_, size_}; }

private:
    char bytes_[Capacity];
    size_t size_ = 0;
};

} // namespace ek
