/*
 * Turns a replay's header and start world into bytes and back. Encoder and decoder walk the same
 * fields in the same order with no tags between them, so a change to one needs the same change in
 * the other and a new format version. The packed world comes last, behind its four-byte length,
 * and the inputs follow directly after it.
 */
#include "replay/replay_header.h"

#include <cstring>
#include <memory>

#include "replay/world_snapshot.h"

namespace ek {

void EncodeReplayHeader(const ReplayHeader& h, const WorldState& start, std::vector<uint8_t>& out)
{
    out.insert(out.end(), std::begin(ReplayMagic), std::end(ReplayMagic));
    PutLe(out, h.formatVersion, 2);
    PutLe(out, h.simulationVersion, 4);
    PutText(out, h.gameVersion);
    PutLe(out, uint64_t(h.startTime), 8);
    PutU8(out, uint8_t(h.mode));
    PutU8(out, h.playerCount);
    // The count has gone out before the entries, so the decoder knows how many to read; with one
    // player the second entry takes no bytes.
    for (int p = 0; p < h.playerCount; ++p) {
        PutText(out, h.players[p].name);
        PutU8(out, h.players[p].heroClass);
    }
    PutU8(out, h.levelNumber);
    PutText(out, h.levelName);
    PutLe(out, h.paintWidth, 2);
    PutLe(out, h.paintHeight, 2);
    // The hiscore table is this machine's, read from its file: it stays out of a file that is shared.
    const auto shared = std::make_unique<WorldState>(start);
    std::memset(static_cast<void*>(shared->Hiscores), 0, sizeof shared->Hiscores);
    std::vector<uint8_t> packed;
    PackWorld(*shared, packed);
    PutLe(out, packed.size(), 4);
    out.insert(out.end(), packed.begin(), packed.end());
}

std::string DecodeReplayHeader(ByteCursor& in, ReplayHeader& h, WorldState& start)
{
    // The comparison reads from the start of the data, not from the cursor, so the cursor must
    // stand at 0 on entry.
    if (!in.Has(sizeof ReplayMagic) || std::memcmp(in.data, ReplayMagic, sizeof ReplayMagic) != 0)
        return "Die Datei ist keine Emberkeep-Wiederholung.";
    in.pos += sizeof ReplayMagic;
    h.formatVersion = uint16_t(in.Le(2));
    if (in.failed)
        return "Die Wiederholung ist zu kurz.";
    if (h.formatVersion != ReplayFormatVersion)
        return "Die Wiederholung hat das Dateiformat " + std::to_string(h.formatVersion) +
               "; dieses Spiel liest nur das Format " + std::to_string(ReplayFormatVersion) + ".";
    h.simulationVersion = uint32_t(in.Le(4));
    // Read before the simulation version is judged, so that the refusal can name the game that
    // made the recording.
    h.gameVersion = in.Text();
    if (in.failed)
        return "Die Wiederholung ist zu kurz.";
    if (h.simulationVersion != SimulationVersion)
        return "Die Wiederholung wurde mit der Simulationsversion " + std::to_string(h.simulationVersion) +
               " (Emberkeep " + h.gameVersion + ") aufgenommen; dieses Spiel hat die Simulationsversion " +
               std::to_string(SimulationVersion) + " und spielt sie nicht ab.";
    h.startTime = int64_t(in.Le(8));
    const uint8_t mode = in.U8();
    h.playerCount = in.U8();
    // The count bounds the loop over the two-entry player array, so it has to be 1 or 2 before
    // that loop runs.
    if (mode > uint8_t(ReplayMode::Deathmatch) || h.playerCount < 1 || h.playerCount > 2)
        return "Der Kopf der Wiederholung ist beschädigt.";
    h.mode = ReplayMode(mode);
    for (int p = 0; p < h.playerCount; ++p) {
        h.players[p].name = in.Text();
        h.players[p].heroClass = in.U8();
    }
    h.levelNumber = in.U8();
    h.levelName = in.Text();
    h.paintWidth = uint16_t(in.Le(2));
    h.paintHeight = uint16_t(in.Le(2));
    const size_t packedSize = size_t(in.Le(4));
    // A failed cursor stays failed, so this one test covers every read above. It comes before the
    // paint box test, where the zeros of a short file would pass for damage.
    if (in.failed || !in.Has(packedSize))
        return "Die Wiederholung ist zu kurz.";
    if (h.paintWidth == 0 || h.paintHeight == 0 || h.paintWidth > 8192 || h.paintHeight > 8192)
        return "Der Kopf der Wiederholung ist beschädigt.";
    std::string fault = UnpackWorld(in.data + in.pos, packedSize, start);
    in.pos += packedSize;
    return fault;
}

ReplayHeader DescribeReplayStart(const WorldState& w, const std::string& gameVersion, int64_t startTime,
                                 int32_t paintWidth, int32_t paintHeight)
{
    ReplayHeader h;
    h.gameVersion = gameVersion;
    h.startTime = startTime;
    const bool two = w.ObjectTable[1].active != 0 || w.Players[1].present != 0;
    // Deathmatch outranks the two-player test, and it gets two player entries even when the second
    // player is neither active nor present.
    h.mode = w.Deathmatch ? ReplayMode::Deathmatch : two ? ReplayMode::Cooperative : ReplayMode::OnePlayer;
    h.playerCount = two || w.Deathmatch ? 2 : 1;
    for (int p = 0; p < h.playerCount; ++p) {
        h.players[p].name = w.Players[p].name.Str();
        h.players[p].heroClass = w.Players[p].heroClass;
    }
    h.levelNumber = w.LevelNumber;
    h.levelName = w.LevelInfo.name.Str();
    // The decoder refuses sizes outside 1 to 8192, so they are replaced here: a width of 0 or 9000
    // is stored as 640.
    h.paintWidth = uint16_t(paintWidth > 0 && paintWidth <= 8192 ? paintWidth : 640);
    h.paintHeight = uint16_t(paintHeight > 0 && paintHeight <= 8192 ? paintHeight : 480);
    return h;
}

} // namespace ek
