/*
 * Converts between UTF-8 bytes and code points, one at a time. Decoding moves the caller's index
 * forward by at least one byte on every path, so a loop over a line ends even on malformed input.
 */
#include "utf8_text.h"

#include <cstdio>

namespace levelc {

// The caller must make sure that i < s.size(), since the first byte is read unchecked.
char32_t NextCodePoint(std::string_view s, size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last byte needed is s[i + extra]. With 3 bytes and i = 1, one extra byte fits (index 2),
    // but two would need index 3, so the sequence counts as cut off.
    if (i + size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Skips the lead byte alone, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            return 0xFFFD;
        }
        // Each following byte adds six bits: C3 BC gives 0x03, then (0x03 << 6) | 0x3C = 0xFC, the
        // letter ü.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

std::string CodePointToUtf8(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string ShowCodePoint(char32_t cp)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
    // Blanks, control characters and U+FFFD would be invisible or misleading between quotes, so
    // their code stands alone; ü appears as 'ü' (U+00FC).
    if (cp <= 0x20 || cp == 0x7F || cp == 0xFFFD)
        return code;
    return "'" + CodePointToUtf8(cp) + "' (" + code + ")";
}

} // namespace levelc
