/*
 * Converts text in both directions through single code points: bytes are looked up and encoded as
 * UTF-8, while UTF-8 is decoded and searched for in the same table. The string and fixed-buffer
 * variants share these steps and differ in where the output goes. Nothing fails on bad input; what
 * cannot be represented becomes a question mark in Windows-1252.
 */
#include "world/cp1252.h"

#include <cstdint>

namespace ek {
namespace {

// Code points of bytes 0x80..0x9F; the five unassigned bytes map to the C1 controls of the same value so
// that every byte survives a round trip.
constexpr char32_t HighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t ByteToCodePoint(uint8_t b) { return (b >= 0x80 && b < 0xA0) ? HighTable[b - 0x80] : char32_t(b); }

char CodePointToByte(char32_t cp)
{
    char byte = '?';
    return CodePointToCp1252(cp, byte) ? byte : '?';
}

// The UTF-8 bytes of cp at out (room for four); returns how many.
size_t EncodeUtf8(char32_t cp, char* out)
{
    if (cp < 0x80) {
        out[0] = char(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = char(0xC0 | (cp >> 6));
        out[1] = char(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = char(0xE0 | (cp >> 12));
        out[1] = char(0x80 | ((cp >> 6) & 0x3F));
        out[2] = char(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (cp >> 18));
    out[1] = char(0x80 | ((cp >> 12) & 0x3F));
    out[2] = char(0x80 | ((cp >> 6) & 0x3F));
    out[3] = char(0x80 | (cp & 0x3F));
    return 4;
}

} // namespace

void AppendUtf8(std::string& out, char32_t cp)
{
    char bytes[4];
    out.append(bytes, EncodeUtf8(cp, bytes));
}

bool CodePointToCp1252(char32_t cp, char& byte)
{
    // These ranges have the same number in both sets. Code points 0x80 to 0x9F must go through the
    // table: 0x81 is found there, but 0x80 is not and gives false.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        byte = char(cp);
        return true;
    }
    for (int i = 0; i < 32; ++i)
        if (HighTable[i] == cp) {
            byte = char(0x80 + i);
            return true;
        }
    return false;
}

// The caller must ensure i < s.size(), as the first byte is read unchecked.
char32_t NextCodePoint(std::string_view s, size_t& i)
{
    const uint8_t b = uint8_t(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // 0x80..0xBF only continue a sequence, and no sequence starts with 0xF8 or above.
    const int extra = b >= 0xF8 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    // The last byte of the sequence must lie inside the text. A text ending in E2 82 thus gives
    // U+FFFD twice, once for each byte.
    if (extra < 0 || i + size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload of the lead byte: five bits for one extra byte, four for two,
    // three for three. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const uint8_t c = uint8_t(s[i + size_t(k)]);
        // Moving on by only one byte lets the byte that broke the sequence be read as a start of
        // its own.
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (char c : cp1252)
        AppendUtf8(out, ByteToCodePoint(uint8_t(c)));
    return out;
}

size_t Cp1252ToUtf8Into(std::string_view cp1252, char* out, size_t capacity)
{
    size_t n = 0;
    for (char c : cp1252) {
        char bytes[4];
        const size_t len = EncodeUtf8(ByteToCodePoint(uint8_t(c)), bytes);
        // Stops at the first character that does not fit, even if a shorter one after it would.
        if (n + len > capacity)
            break;
        for (size_t k = 0; k < len; ++k)
            out[n + k] = bytes[k];
        n += len;
    }
    return n;
}

size_t Utf8ToCp1252Into(std::string_view utf8, char* out, size_t capacity)
{
    size_t n = 0;
    size_t i = 0;
    // Each decoded code point yields exactly one byte, so one free place is enough for every
    // round.
    while (i < utf8.size() && n < capacity)
        out[n++] = CodePointToByte(NextCodePoint(utf8, i));
    return n;
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size())
        out += CodePointToByte(NextCodePoint(utf8, i));
    return out;
}

} // namespace ek
