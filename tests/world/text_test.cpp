// Windows-1252 at the edges and the message lines.
#include <gtest/gtest.h>

#include "world/cp1252.h"
#include "world/messages.h"

namespace ek {
namespace {

TEST(Cp1252, GermanTextRoundTrips)
{
    const std::string utf8 = "Schlüssel gefunden! Größe: 5 € – „Ähre“";
    const std::string bytes = Utf8ToCp1252(utf8);
    EXPECT_EQ(bytes.size(), 39u);
    EXPECT_EQ(uint8_t(bytes[4]), 0xFC);   // ü
    EXPECT_EQ(Cp1252ToUtf8(bytes), utf8);
}

TEST(Cp1252, EveryByteSurvivesAndStrangersBecomeQuestionMarks)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Utf8ToCp1252("日本"), "??");
    EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");   // a cut sequence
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

} // namespace
} // namespace ek
