// Lines built in a fixed buffer: pieces in order, numbers, record texts turned into UTF-8, and a full
// buffer that leaves off whole characters only.
#include <gtest/gtest.h>

#include "world/fixed_text.h"

namespace ek {
namespace {

TEST(FixedText, PiecesNumbersAndRecordTexts)
{
    FixedText<64> line;
    line.Append("Score (").AppendCp1252("J\xF6rg \x80").Append("):").AppendNumber(65535);
    EXPECT_EQ(line.View(), "Score (Jörg €):65535");
    EXPECT_EQ(FixedText<16>().AppendNumber(-2147483648LL).View(), "-2147483648");
    EXPECT_EQ(FixedText<4>().View(), "");
}

TEST(FixedText, AFullBufferLeavesOffWholeCharacters)
{
    struct Case {
        const char* label;
        const char* utf8;
        const char* cp1252; // appended after utf8
        const char* expected;
    };
    const Case cases[] = {
        {"ascii cut", "abcdefg", "", "abcd"},
        {"two-byte character does not fit", "abcü", "", "abc"},
        {"three-byte character does not fit", "ab€", "", "ab"},
        {"exactly full", "a€", "", "a€"},
        {"record text: ö needs two bytes", "", "abc\xF6", "abc"},
        {"record text: € needs three", "a", "b\x80", "ab"},
        {"record text after a full line", "abcd", "e", "abcd"},
    };
    for (const Case& c : cases) {
        FixedText<4> line;
        line.Append(c.utf8).AppendCp1252(c.cp1252);
        EXPECT_EQ(line.View(), c.expected) << c.label;
    }
}

} // namespace
} // namespace ek
