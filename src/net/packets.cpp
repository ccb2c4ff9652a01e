/*
 * Turns each kind of Packet into bytes and back again. The first byte names the kind, and the
 * fields follow in one fixed order, so a change to an Encoder overload needs the same change in
 * the matching decoder. The sending side cuts texts and counts that are too long, while the
 * receiving side refuses them. A decoder that meets a bad value marks the shared reader with Fail
 * and reads on; DecodePacket looks at that mark once at the end, and a half-filled packet never
 * reaches the caller.
 */
#include "net/packets.h"

#include "net/byte_stream.h"

namespace ek::net {
namespace {

// Most ticks carry only keys: one byte. Bit 7 says that a count of typed characters and they follow.
constexpr uint8_t ExtrasBit = 0x80;

// The length goes out as one byte, so cap may not exceed 255; the largest in use is MaxReasonText
// with 200. It counts bytes: a name of 20 bytes leaves as its first 15.
void PutText(ByteWriter& out, const std::string& s, size_t cap)
{
    const size_t n = s.size() < cap ? s.size() : cap;
    out.U8(uint8_t(n));
    out.Bytes({reinterpret_cast<const uint8_t*>(s.data()), n});
}

std::string GetText(ByteReader& in, size_t cap)
{
    const uint8_t n = in.U8();
    if (n > cap)
        in.Fail();
    // After a failure no bytes are asked for, so a refused length is never used to read. The
    // caller carries on with its next field and the packet is dropped at the end.
    std::span<const uint8_t> b = in.Bytes(in.Ok() ? n : 0);
    return std::string(b.begin(), b.end());
}

// Unlike PutText nothing is cut here, since half a level or world would be of no use. The caller
// has to stay within the cap that GetBlob applies for the same field.
void PutBlob(ByteWriter& out, const std::vector<uint8_t>& b)
{
    out.U32(uint32_t(b.size()));
    out.Bytes(b);
}

std::vector<uint8_t> GetBlob(ByteReader& in, size_t cap)
{
    const uint32_t n = in.U32();
    if (n > cap)
        in.Fail();
    // The length is the sender's claim and can be anything up to 32 bits; only one within cap
    // decides how much is read and copied.
    std::span<const uint8_t> b = in.Bytes(in.Ok() ? n : 0);
    return {b.begin(), b.end()};
}

// TurnLeft with Forward and nothing typed is the single byte 0x05. With two characters typed it
// becomes 0x85, then 2, then the two characters. The action bits fill bits 0 to 6, which leaves
// bit 7 free for the mark.
void PutInput(ByteWriter& out, const PlayerInput& in)
{
    const bool extras = in.typedCount > 0;
    out.U8(uint8_t((in.keys & AllActionBits) | (extras ? ExtrasBit : 0)));
    if (!extras)
        return;
    // The count written is also the number of bytes read from the typed array, so it must not pass
    // the array's size.
    const uint8_t count = in.typedCount < MaxTypedPerTick ? in.typedCount : MaxTypedPerTick;
    out.U8(count);
    out.Bytes({in.typed, count});
}

PlayerInput GetInput(ByteReader& in)
{
    PlayerInput p;
    const uint8_t first = in.U8();
    p.keys = first & AllActionBits;
    if ((first & ExtrasBit) == 0)
        return p;
    p.typedCount = in.U8();
    // PutInput sets the extras bit only when something was typed, so a count of zero behind it is
    // refused like one above four.
    if (p.typedCount == 0 || p.typedCount > MaxTypedPerTick) {
        in.Fail();
        // A blank input goes back instead of p, whose typedCount could point past its typed array.
        return PlayerInput{};
    }
    std::span<const uint8_t> typed = in.Bytes(p.typedCount);
    for (size_t i = 0; i < typed.size(); ++i)
        p.typed[i] = typed[i];
    return p;
}

// Used through std::visit, which needs an overload for every alternative of Packet: a new packet
// type does not compile until it has one here.
struct Encoder {
    ByteWriter& out;
    void operator()(const InputsPacket& p) const
    {
        out.U8(uint8_t(PacketKind::Inputs));
        out.U32(p.sendTime);
        out.U32(p.echoTime);
        out.U32(p.inputAck);
        out.U32(p.digestAck);
        out.U32(p.firstTick);
        // The limited count is both written and used for the loop, so the count byte always
        // matches the entries that follow it.
        const uint8_t inputs = p.inputCount < MaxInputsPerPacket ? p.inputCount : MaxInputsPerPacket;
        out.U8(inputs);
        for (int i = 0; i < inputs; ++i)
            PutInput(out, p.inputs[i]);
        out.U32(p.firstDigestTick);
        const uint8_t digests = p.digestCount < MaxDigestsPerPacket ? p.digestCount : MaxDigestsPerPacket;
        out.U8(digests);
        for (int i = 0; i < digests; ++i)
            out.U64(p.digests[i]);
    }
    void operator()(const HelloPacket& p) const
    {
        out.U8(uint8_t(PacketKind::Hello));
        out.U16(p.protocol);
        PutText(out, p.gameVersion, MaxVersionText);
        out.U32(p.simulationVersion);
        out.U64(p.contentDigest);
        PutText(out, p.name, MaxNameText);
        // Sent as exactly 0 or 1, because DecodeHello refuses anything higher.
        out.U8(p.maleHero ? 1 : 0);
    }
    void operator()(const StartPacket& p) const
    {
        out.U8(uint8_t(PacketKind::Start));
        out.U64(p.seed);
        out.U8(uint8_t(p.mode));
        out.U8(p.levelNumber);
        PutBlob(out, p.ownLevel);
        for (int i = 0; i < 2; ++i) {
            PutText(out, p.names[i], MaxNameText);
            out.U8(p.maleHero[i] ? 1 : 0);
        }
        out.U8(p.inputDelay);
    }
    void operator()(const CommandPacket& p) const
    {
        out.U8(uint8_t(PacketKind::Command));
        out.U32(p.tick);
        out.U8(uint8_t(p.kind));
        out.U8(p.player);
    }
    void operator()(const WorldRequestPacket& p) const
    {
        out.U8(uint8_t(PacketKind::WorldRequest));
        out.U32(p.tick);
    }
    void operator()(const WorldPacket& p) const
    {
        out.U8(uint8_t(PacketKind::World));
        out.U32(p.tick);
        PutBlob(out, p.bytes);
    }
    void operator()(const ByePacket& p) const
    {
        out.U8(uint8_t(PacketKind::Bye));
        PutText(out, p.reason, MaxReasonText);
    }
};

InputsPacket DecodeInputs(ByteReader& in)
{
    InputsPacket p;
    p.sendTime = in.U32();
    p.echoTime = in.U32();
    p.inputAck = in.U32();
    p.digestAck = in.U32();
    p.firstTick = in.U32();
    p.inputCount = in.U8();
    if (p.inputCount > MaxInputsPerPacket)
        in.Fail();
    // The Ok test protects the array as well: a count of 41 has just failed the reader, so the
    // loop does not start and the 40 slots are not overrun. It also ends the loop at the first bad
    // input.
    for (int i = 0; in.Ok() && i < p.inputCount; ++i)
        p.inputs[i] = GetInput(in);
    p.firstDigestTick = in.U32();
    p.digestCount = in.U8();
    if (p.digestCount > MaxDigestsPerPacket)
        in.Fail();
    for (int i = 0; in.Ok() && i < p.digestCount; ++i)
        p.digests[i] = in.U64();
    return p;
}

HelloPacket DecodeHello(ByteReader& in)
{
    HelloPacket p;
    p.protocol = in.U16();
    p.gameVersion = GetText(in, MaxVersionText);
    p.simulationVersion = in.U32();
    p.contentDigest = in.U64();
    p.name = GetText(in, MaxNameText);
    p.maleHero = in.U8();
    if (p.maleHero > 1)
        in.Fail();
    return p;
}

StartPacket DecodeStart(ByteReader& in)
{
    StartPacket p;
    p.seed = in.U64();
    const uint8_t mode = in.U8();
    // Checked as a plain number before the cast, so that an accepted packet holds only a NetMode
    // that has a name.
    if (mode > uint8_t(NetMode::Deathmatch))
        in.Fail();
    p.mode = NetMode(mode);
    p.levelNumber = in.U8();
    p.ownLevel = GetBlob(in, MaxLevelBytes);
    for (int i = 0; i < 2; ++i) {
        p.names[i] = GetText(in, MaxNameText);
        p.maleHero[i] = in.U8();
        if (p.maleHero[i] > 1)
            in.Fail();
    }
    // Any byte passes here. LockstepSession clamps the delay it is given to 1 to 3, so a 0 would
    // act as 1 there.
    p.inputDelay = in.U8();
    return p;
}

CommandPacket DecodeCommand(ByteReader& in)
{
    CommandPacket p;
    p.tick = in.U32();
    const uint8_t kind = in.U8();
    // Lets through 1 and 4 to 6; the unused 2 and 3 are refused together with 0 and everything
    // from 7 up.
    if (kind != uint8_t(CommandKind::Leave) &&
        (kind < uint8_t(CommandKind::StairsYes) || kind > uint8_t(CommandKind::Ready)))
        in.Fail();
    p.kind = CommandKind(kind);
    p.player = in.U8();
    // Players are numbered 0 and 1.
    if (p.player > 1)
        in.Fail();
    return p;
}

} // namespace

std::vector<uint8_t> EncodePacket(const Packet& p)
{
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    std::visit(Encoder{out}, p);
    return bytes;
}

std::optional<Packet> DecodePacket(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    std::optional<Packet> p;
    // PacketKind has a fixed underlying type, so casting an unknown byte is well defined and ends
    // in the default branch.
    switch (PacketKind(in.U8())) {
    case PacketKind::Inputs: p = DecodeInputs(in); break;
    case PacketKind::Hello: p = DecodeHello(in); break;
    case PacketKind::Start: p = DecodeStart(in); break;
    case PacketKind::Command: p = DecodeCommand(in); break;
    case PacketKind::WorldRequest: p = WorldRequestPacket{in.U32()}; break;
    case PacketKind::World: {
        WorldPacket w;
        w.tick = in.U32();
        w.bytes = GetBlob(in, MaxWorldBytes);
        // Moved, as the world can be up to 256 KB.
        p = std::move(w);
        break;
    }
    case PacketKind::Bye: p = ByePacket{GetText(in, MaxReasonText)}; break;
    default: return std::nullopt;
    }
    // Trailing bytes are as suspicious as missing ones: the packet is not what its kind says.
    if (!in.Ok() || !in.AtEnd())
        return std::nullopt;
    return p;
}

} // namespace ek::net
