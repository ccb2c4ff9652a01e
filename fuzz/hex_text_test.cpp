// Regression inputs live in the repository as hex text; what the fuzz runner writes must decode to the
// same bytes, comments and any spacing included, and anything else must be refused, not half read.
#include <gtest/gtest.h>

#include "hex_text.h"

namespace ek {
namespace {

TEST(HexText, RoundTripsEveryByteValue)
{
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i)
        all.push_back(uint8_t(i));
    std::vector<uint8_t> back;
    ASSERT_TRUE(DecodeHexText(EncodeHexText(all, "every byte"), back));
    EXPECT_EQ(back, all);
}

TEST(HexText, ReadsWhatOdWritesAndRefusesTheRest)
{
    struct Case {
        const char* text;
        bool ok;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"# found by make fuzz\n 00 ff 7f\n 80\n", true, {0x00, 0xFF, 0x7F, 0x80}},
        {"A0b1\r\n\tC2 # trailing words 12\n", true, {0xA0, 0xB1, 0xC2}},
        {"", true, {}},
        {"0", false, {}},
        {"0g", false, {}},
        {"12 3", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        EXPECT_EQ(DecodeHexText(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.bytes) << c.text;
        }
    }
}

} // namespace
} // namespace ek
