// The records keep their file bytes: whatever a file holds, padding included, comes back unchanged.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "world/record_bytes.h"
#include "world/object_types.h"
#include "world/records.h"

namespace ek {
namespace {

// Pushes a patterned buffer through ReadRecord and AppendRecord for four record types, then pins
// single fields to their file offsets and checks the length limits of counted names. The round
// trip alone would pass if two fields swapped places, so the offset test sets chosen bytes and
// reads them back by field name.
template <typename T>
void ExpectBytesSurviveRoundTrip()
{
    std::vector<uint8_t> bytes(sizeof(T));
    // Neighbouring bytes differ, so a byte that is dropped, moved or zeroed, padding included,
    // shows in the comparison.
    std::iota(bytes.begin(), bytes.end(), uint8_t(7));
    T rec;
    ReadRecord(bytes.data(), rec);
    std::vector<uint8_t> back;
    AppendRecord(back, rec);
    EXPECT_EQ(back, bytes);
}

TEST(Records, EveryByteSurvivesReadAndWrite)
{
    ExpectBytesSurviveRoundTrip<GameObject>();
    ExpectBytesSurviveRoundTrip<PlayerState>();
    ExpectBytesSurviveRoundTrip<HiscoreEntry>();
    ExpectBytesSurviveRoundTrip<LevelInfo>();
}

TEST(Records, FieldsSitAtTheirFileOffsets)
{
    std::vector<uint8_t> bytes(GameObjectBytes, 0);
    bytes[4] = 0x10; // x = 0x10, little-endian
    bytes[24] = 0xFF;
    bytes[25] = 0xFF; // health = -1
    bytes[26] = 0xFF;
    bytes[27] = 0xFF;
    bytes[36] = 100; // col
    bytes[49] = 189; // type
    bytes[51] = 255; // target
    GameObject o;
    ReadRecord(bytes.data(), o);
    EXPECT_EQ(o.x, 0x10);
    EXPECT_EQ(o.health, -1);
    EXPECT_EQ(o.col, 100);
    EXPECT_EQ(o.type, TypeKey);
    EXPECT_EQ(o.target, NoTarget);

    std::vector<uint8_t> ps(PlayerStateBytes, 0);
    // Low byte first: 0x04E2 is 4 * 256 + 226 = 1250.
    ps[4] = 0xE2;
    ps[5] = 0x04; // score 1250
    // The name starts with its length byte; its four characters follow from offset 10.
    ps[9] = 4;
    ps[10] = 'H';
    ps[11] = 'e';
    ps[12] = 'l';
    ps[13] = 'd';
    PlayerState p;
    ReadRecord(ps.data(), p);
    EXPECT_EQ(p.score, 1250);
    EXPECT_EQ(p.name.View(), "Held");
}

TEST(CountedStrings, LengthBeyondTheSlotIsNeverRead)
{
    Name16 n;
    n.bytes[0] = 200; // a hostile length byte
    EXPECT_EQ(n.Length(), 15);
    // Set cuts the text to the 15 characters that fit after the length byte.
    n.Set("a name far longer than fifteen");
    EXPECT_EQ(n.View(), "a name far long");
    Name17 p;
    p.Set("");
    EXPECT_EQ(p.bytes[0], 0);
}

} // namespace
} // namespace ek
