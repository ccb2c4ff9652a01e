// Windows-1252 at the edges, counted strings and the message lines.
#include <gtest/gtest.h>

#include "world/counted_string.h"
#include "world/cp1252.h"
#include "world/messages.h"

namespace ek {
namespace {

TEST(Cp1252, GermanTextRoundTrips)
{
    const std::string utf8 = "Schlüssel gefunden! Größe: 5 € – „Ähre“";
    const std::string bytes = Utf8ToCp1252(utf8);
    EXPECT_EQ(bytes.size(), 39u);
    EXPECT_EQ(uint8_t(bytes[4]), 0xFC); // ü
    EXPECT_EQ(Cp1252ToUtf8(bytes), utf8);
}

TEST(Cp1252, EveryByteSurvivesAndStrangersBecomeQuestionMarks)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Utf8ToCp1252("日本"), "??");
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?"); // a cut sequence
}

// Malformed UTF-8 from a typed name or a level source gives U+FFFD and moves one byte on, so the next
// character is still read.
TEST(Cp1252, DecodingUtf8StepsOverMalformedBytes)
{
    const struct {
        const char* label;
        std::string utf8;
        char32_t cp;
        size_t next;
    } cases[] = {
        {"ascii", "A", U'A', 1},
        {"two bytes", "\xC3\xA4x", U'ä', 2},
        {"three bytes", "\xE2\x82\xAC", U'€', 3},
        {"four bytes", "\xF0\x9F\x94\xA5", char32_t(0x1F525), 4},
        {"cut sequence", "\xE2\x82", 0xFFFD, 1},
        {"stray continuation",
         "\x80"
         "A",
         0xFFFD, 1},
        {"bad continuation",
         "\xC3"
         "A",
         0xFFFD, 1},
        {"no such lead byte", "\xF8\x88\x80\x80\x80", 0xFFFD, 1},
        {"lead byte 0xFF", "\xFF", 0xFFFD, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        size_t i = 0;
        EXPECT_EQ(NextCodePoint(c.utf8, i), c.cp);
        EXPECT_EQ(i, c.next);
    }
}

TEST(Cp1252, CodePointsWithAndWithoutAByte)
{
    const struct {
        char32_t cp;
        int byte; // -1: none
    } cases[] = {{U'a', 'a'},    {U'ß', 0xDF}, {U'€', 0x80}, {U'„', 0x84},
                 {0x0081, 0x81}, {0x0080, -1}, {U'→', -1},   {0x1F525, -1}};
    for (const auto& c : cases) {
        char byte = 0;
        const bool has = CodePointToCp1252(c.cp, byte);
        EXPECT_EQ(has, c.byte >= 0) << unsigned(c.cp);
        if (has) {
            EXPECT_EQ(uint8_t(byte), c.byte) << unsigned(c.cp);
        }
    }
}

TEST(Messages, SeventhPushesTheFirstOutAndAgeingDrains)
{
    WorldState w;
    for (const char* m : {"A", "B", "C", "D", "E", "F", "G"})
        AddMessage(w, m);
    const char* expected[] = {"B", "C", "D", "E", "F", "G"};
    for (int k = 0; k < MessageLines; ++k)
        EXPECT_EQ(w.MessageLine[k].View(), expected[k]);
    EXPECT_EQ(w.MessageTimer, 0);
    for (int tick = 0; tick < 149; ++tick)
        AgeMessages(w);
    EXPECT_EQ(w.MessageLine[0].View(), "G");
    AgeMessages(w);
    EXPECT_TRUE(w.MessageLine[0].Empty());
}

// Appending to a full slot changes nothing, not even the byte after the slot: in the world that byte
// is the next member (after the cheat buffer, its timeout).
template <int SlotBytes>
void CheckAppendStopsAtTheSlotsEnd()
{
    struct Guarded {
        CountedString<SlotBytes> text;
        uint8_t after = 0x5A;
    } g;
    static_assert(sizeof g == SlotBytes + 1);
    for (int i = 0; i < SlotBytes - 1; ++i)
        ASSERT_TRUE(g.text.Append(char('a' + i % 26)));
    EXPECT_FALSE(g.text.Append('!'));
    EXPECT_FALSE(g.text.Append('?'));
    EXPECT_EQ(g.text.Length(), SlotBytes - 1);
    EXPECT_EQ(g.text.View().back(), char('a' + (SlotBytes - 2) % 26));
    EXPECT_EQ(g.after, 0x5A);
}

TEST(CountedString, AppendStopsAtTheSlotsEnd)
{
    CheckAppendStopsAtTheSlotsEnd<2>();
    CheckAppendStopsAtTheSlotsEnd<17>();
    CheckAppendStopsAtTheSlotsEnd<64>(); // the cheat buffer's slot
}

} // namespace
} // namespace ek
