/*
 * Compares two worlds member by member and builds a German text with one line per difference.
 * Tables of name, offset, size and signedness send the number members through one generic reader,
 * while texts and other compound members are compared as raw bytes and reported only as different.
 * All lines pass through one Report, which caps the text but keeps counting. The members covered
 * are those of the simulation part in world_digest.cpp; view, scroll positions and hiscores are
 * left out because they belong to one machine's screen.
 */
#include "world/world_difference.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "world/player_keys.h"

namespace ek {
namespace {

constexpr int MaxLines = 400;

struct Field {
    const char* name;
    size_t offset;
    size_t size;
    bool isSigned;
};

// The member's own name becomes its label in the report. Members must be integers of at most eight
// bytes, since ValueOf copies them into a 64-bit value.
#define EK_FIELD(record, member)                                                                                       \
    Field { #member, offsetof(record, member), sizeof(record::member), std::is_signed_v < decltype(record::member)> }

const Field ObjectFields[] = {
    EK_FIELD(GameObject, reserved), EK_FIELD(GameObject, x),         EK_FIELD(GameObject, y),
    EK_FIELD(GameObject, active),   EK_FIELD(GameObject, walkPhase), EK_FIELD(GameObject, stepCount),
    EK_FIELD(GameObject, health),   EK_FIELD(GameObject, strength),  EK_FIELD(GameObject, row),
    EK_FIELD(GameObject, col),      EK_FIELD(GameObject, destX),     EK_FIELD(GameObject, destY),
    EK_FIELD(GameObject, frame),    EK_FIELD(GameObject, type),      EK_FIELD(GameObject, cooldown),
    EK_FIELD(GameObject, target),
};

const Field PlayerFields[] = {
    EK_FIELD(PlayerState, mana),      EK_FIELD(PlayerState, walk),    EK_FIELD(PlayerState, stairsDelay),
    EK_FIELD(PlayerState, spell),     EK_FIELD(PlayerState, score),   EK_FIELD(PlayerState, hasKey),
    EK_FIELD(PlayerState, heroClass), EK_FIELD(PlayerState, present),
};

// No assertion ties these tables to the records. A simulation member added to WorldState must be
// entered here or compared in DescribeWorldDifference, or the digests could part while the report
// finds no difference.
const Field WorldFields[] = {
    EK_FIELD(WorldState, FrameCounter), EK_FIELD(WorldState, MessageTimer),    EK_FIELD(WorldState, GameState),
    EK_FIELD(WorldState, LevelNumber),  EK_FIELD(WorldState, PendingPriority), EK_FIELD(WorldState, CheatTimeout),
    EK_FIELD(WorldState, DebugMode),    EK_FIELD(WorldState, Deathmatch),      EK_FIELD(WorldState, GameOverTimer),
};

#undef EK_FIELD

// Copies the member into the low bytes of a zeroed 64-bit value, which relies on little-endian
// storage, then extends the sign.
long long ValueOf(const void* record, const Field& f)
{
    const auto* p = static_cast<const unsigned char*>(record) + f.offset;
    unsigned long long raw = 0;
    std::memcpy(&raw, p, f.size);
    // A two-byte -2 arrives as 0xFFFE; bit 15 is set, so the upper 48 bits are filled and the
    // result is -2, not 65534. Eight-byte values skip this, as a shift by 64 is undefined.
    if (f.isSigned && f.size < sizeof raw && (raw >> (8 * f.size - 1)) != 0)
        raw |= ~0ULL << (8 * f.size);
    return static_cast<long long>(raw);
}

class Report {
public:
    Report(const std::string& a, const std::string& b) : a_(a), b_(b) {}
    void Line(const std::string& where, const std::string& va, const std::string& vb)
    {
        // Counted past the limit too, so that Finish can tell how many were dropped: 403
        // differences give 400 lines and "3 weitere".
        ++count_;
        if (count_ > MaxLines)
            return;
        text_ += where + ": " + a_ + " " + va + ", " + b_ + " " + vb + "\n";
    }
    void Fields(const std::string& prefix, const void* ra, const void* rb, const Field* fields, size_t n)
    {
        for (size_t i = 0; i < n; ++i) {
            const long long va = ValueOf(ra, fields[i]), vb = ValueOf(rb, fields[i]);
            if (va != vb)
                Line(prefix + fields[i].name, std::to_string(va), std::to_string(vb));
        }
    }
    // Compares the whole storage, padding included, so a line can appear for values that read the
    // same.
    void Bytes(const std::string& where, const void* ra, const void* rb, size_t size)
    {
        if (std::memcmp(ra, rb, size) != 0)
            Line(where, "…", "… (anders)");
    }
    // Appends its closing line to the stored text, so it is to be called once, after the last
    // comparison.
    std::string Finish()
    {
        if (count_ > MaxLines)
            text_ += "… und " + std::to_string(count_ - MaxLines) + " weitere Unterschiede\n";
        if (count_ == 0)
            text_ += "Keine Unterschiede im Spielgeschehen.\n";
        return text_;
    }

private:
    std::string a_, b_, text_;
    int count_ = 0;
};

void CompareLayer(Report& r, const char* name, const uint8_t* a, const uint8_t* b)
{
    // Fields lie row by row: index MapSize + 3 is row 1, column 3, both counted from 0.
    for (int i = 0; i < MapFields; ++i)
        if (a[i] != b[i])
            r.Line(std::string(name) + " Zeile " + std::to_string(i / MapSize) + " Spalte " +
                       std::to_string(i % MapSize),
                   std::to_string(a[i]), std::to_string(b[i]));
}

} // namespace

std::string DescribeWorldDifference(const WorldState& a, const WorldState& b, const std::string& nameA,
                                    const std::string& nameB)
{
    Report r(nameA, nameB);
    // The line limit is shared by the whole report, so what is compared first survives when the
    // worlds differ widely.
    r.Fields("", &a, &b, WorldFields, std::size(WorldFields));
    for (int p = 0; p < 2; ++p) {
        const std::string prefix = "Spieler " + std::to_string(p + 1) + ".";
        r.Fields(prefix, &a.Players[p], &b.Players[p], PlayerFields, std::size(PlayerFields));
        r.Bytes(prefix + "name", &a.Players[p].name, &b.Players[p].name, sizeof a.Players[p].name);
        const PlayerKeys& k = KeysOfPlayer[p];
        // The same seven keys per player that SimulationDigest hashes; the other keys may differ
        // between machines without a desync.
        for (uint8_t key : {k.turnLeft, k.turnRight, k.forward, k.backward, k.cast, k.sword, k.nextSpell})
            if (a.KeyState[key] != b.KeyState[key])
                r.Line(prefix + "Taste " + std::to_string(key), std::to_string(a.KeyState[key]),
                       std::to_string(b.KeyState[key]));
    }
    for (int s = 0; s < ObjectSlots; ++s)
        r.Fields("Objekt " + std::to_string(s) + ".", &a.ObjectTable[s], &b.ObjectTable[s], ObjectFields,
                 std::size(ObjectFields));
    CompareLayer(r, "TileMap", a.TileMap, b.TileMap);
    CompareLayer(r, "LightMap", a.LightMap, b.LightMap);
    for (int i = 0; i < MessageLines; ++i)
        r.Bytes("MessageLine " + std::to_string(i), &a.MessageLine[i], &b.MessageLine[i], sizeof a.MessageLine[i]);
    r.Bytes("PendingSound", &a.PendingSound, &b.PendingSound, sizeof a.PendingSound);
    r.Bytes("CheatBuffer", &a.CheatBuffer, &b.CheatBuffer, sizeof a.CheatBuffer);
    r.Bytes("LevelInfo", &a.LevelInfo, &b.LevelInfo, sizeof a.LevelInfo);
    r.Bytes("Random", &a.Random, &b.Random, sizeof a.Random);
    return r.Finish();
}

} // namespace ek
