// The packets' bytes: every kind survives the trip, the one-byte form of a plain tick, and bytes that
// break a limit or end early are refused rather than read past.
#include <gtest/gtest.h>

#include "net/packets.h"

namespace ek::net {
namespace {

// The tests send packets through EncodePacket and DecodePacket and judge the result by bytes, by
// single fields or by refusal. This sample serves both the round trip and, as valid bytes to be
// spoiled, the refusals. Its counts must match the slots filled in, three inputs and two digests.
// The damaged packets are patched at fixed offsets, so a change to the byte layout has to move
// those offsets too.
InputsPacket SomeInputs()
{
    InputsPacket p;
    p.sendTime = 123456;
    p.echoTime = 654321;
    p.inputAck = 70;
    p.digestAck = 68;
    p.firstTick = 71;
    p.inputCount = 3;
    p.inputs[0].keys = ForwardBit | SwordBit;
    p.inputs[1].keys = CastBit;
    p.inputs[2].typedCount = 2;
    p.inputs[2].typed[0] = 'h';
    p.inputs[2].typed[1] = 0xE4;
    p.firstDigestTick = 60;
    p.digestCount = 2;
    p.digests[0] = 0x0123456789ABCDEFULL;
    p.digests[1] = 42;
    return p;
}

TEST(Packets, EveryKindComesBackAsItWent)
{
    StartPacket start;
    start.seed = 99;
    start.mode = NetMode::Deathmatch;
    start.ownLevel = {1, 2, 3};
    start.names[0] = "Ärger";
    start.names[1] = "Zwei";
    start.inputDelay = 2;
    const Packet packets[] = {
        SomeInputs(),
        HelloPacket{ProtocolVersion, "1.0", 7, 0xFEEDULL, "Gast", 0},
        start,
        CommandPacket{500, CommandKind::StairsYes, 1},
        WorldRequestPacket{77},
        WorldPacket{77, std::vector<uint8_t>(1000, 5)},
        ByePacket{"Tschüss"},
    };
    for (const Packet& p : packets) {
        const std::vector<uint8_t> bytes = EncodePacket(p);
        const std::optional<Packet> back = DecodePacket(bytes);
        ASSERT_TRUE(back) << p.index();
        // Comparing encodings works for every kind alike, but a field that the encoder drops would
        // go unnoticed; the field checks below cover that for the inputs packet.
        EXPECT_EQ(EncodePacket(*back), bytes) << p.index();
    }
    const auto back = std::get<InputsPacket>(*DecodePacket(EncodePacket(SomeInputs())));
    EXPECT_EQ(back.inputs[0].keys, ForwardBit | SwordBit);
    EXPECT_EQ(back.inputs[1].keys, CastBit);
    EXPECT_EQ(back.inputs[2].typed[1], 0xE4);
    EXPECT_EQ(back.digests[0], 0x0123456789ABCDEFULL);
}

TEST(Packets, PlainTickTakesOneByte)
{
    InputsPacket one, two;
    one.inputCount = 1;
    two.inputCount = 2;
    // Taking the difference cancels the fields both packets share and leaves the cost of one more
    // untouched input.
    EXPECT_EQ(EncodePacket(two).size() - EncodePacket(one).size(), 1u);
}

TEST(Packets, DamagedBytesAreRefused)
{
    const std::vector<uint8_t> good = EncodePacket(SomeInputs());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> tooMany = good;
    // The offset is 1 byte of packet kind plus 5 * 4, which is 21.
    tooMany[21] = MaxInputsPerPacket + 1; // the input count after five 32-bit fields
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    std::vector<uint8_t> hugeLevel = EncodePacket(StartPacket{});
    hugeLevel[11] = 0xFF; // the level's length, high byte
    hugeLevel[12] = 0xFF;
    std::vector<uint8_t> longName = EncodePacket(HelloPacket{ProtocolVersion, "1.0", 1, 1, "x", 1});
    // The sum is 19: packet kind, protocol version, length and three characters of "1.0", then the
    // 4-byte and 8-byte numbers. A longer version text would shift it.
    longName[1 + 2 + 1 + 3 + 4 + 8] = 200; // the name's length byte
    std::vector<uint8_t> noSuchCommand = EncodePacket(CommandPacket{1, CommandKind::StairsYes, 0});
    noSuchCommand[5] = 2; // the command's kind, after the packet kind and the tick
    // The cut packet lacks just its last byte and the longer one has one too many, so the decoder
    // has to use up the bytes exactly.
    const Case cases[] = {
        {"empty", {}},
        {"a command the game does not have", noSuchCommand},
        {"unknown kind", {0x55, 0, 0}},
        {"cut short", {good.begin(), good.end() - 1}},
        {"trailing byte", longer},
        {"input count over the limit", tooMany},
        {"level over the limit", hugeLevel},
        {"name over the limit", longName},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(DecodePacket(c.bytes)) << c.name;
}

} // namespace
} // namespace ek::net
