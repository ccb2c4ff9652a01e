/*
 * Turns bytes into commented hex text and back. The decoder carries a pending high digit from one
 * character to the next, so line layout does not matter to it.
 */
#include "hex_text.h"

namespace ek {
namespace {

constexpr int BytesPerLine = 32;

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string EncodeHexText(const std::vector<uint8_t>& bytes, const std::string& comment)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    if (!comment.empty())
        out += "# " + comment + "\n";
    for (size_t i = 0; i < bytes.size(); ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
        // A line ends after 32 bytes or at the last byte: 33 bytes give a full line and a line of
        // one.
        out += (i + 1) % BytesPerLine == 0 || i + 1 == bytes.size() ? '\n' : ' ';
    }
    return out;
}

bool DecodeHexText(const std::string& text, std::vector<uint8_t>& out)
{
    out.clear();
    int high = -1;
    bool comment = false;
    for (char c : text) {
        if (comment) {
            comment = c != '\n';
            continue;
        }
        if (c == '#') {
            comment = true;
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        const int v = HexValue(c);
        if (v < 0)
            return false;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(uint8_t(high * 16 + v));
            high = -1;
        }
    }
    // A pending digit means an incomplete byte: "12 3" has stored 0x12 but returns false, so out
    // counts only on success.
    return high < 0;
}

} // namespace ek
