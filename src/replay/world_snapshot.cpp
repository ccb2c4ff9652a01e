/*
 * Packs the world record's raw bytes with a run-length code and unpacks them again. Unpacking
 * fills a scratch world, tests each count against the room and the input left, then checks the
 * game state and the values that index tables. The caller's world is written only when all of that
 * holds.
 */
#include "replay/world_snapshot.h"

#include <cstring>
#include <memory>
#include <type_traits>

#include "world/object_check.h"

namespace ek {
namespace {

// Both directions treat the record as plain bytes, which the language allows only for a trivially
// copyable type.
static_assert(std::is_trivially_copyable_v<WorldState>);

// A control byte below 128 is followed by that many + 1 bytes as they are; from 128 on, the one byte
// after it stands for (control - 125) copies, 3 to 130.
constexpr size_t MinRun = 3;
// The limits fill the control byte: a run of 130 gives 255, the highest value, and 128 literal
// bytes give 127, just below the first run code.
constexpr size_t MaxRun = 130;
constexpr size_t MaxLiteral = 128;

size_t RunAt(const uint8_t* b, size_t at, size_t n)
{
    size_t run = 1;
    while (at + run < n && run < MaxRun && b[at + run] == b[at])
        ++run;
    return run;
}

bool IsKnownState(uint8_t s)
{
    switch (s) {
    case StateStart:
    case StatePlaying:
    case StateCredits:
    case StateEnding:
    case StateTitle:
    case StatePlayingTwo:
    case StateBriefing:
    case StateHiscores: return true;
    }
    return false;
}

// Only what indexes a table is checked; counted strings clamp their own length byte.
std::string FindWorldFault(const WorldState& w)
{
    if (!IsKnownState(w.GameState))
        return "Der Spielzustand der Wiederholung ist unbekannt.";
    if (w.FollowedSlot >= ObjectSlots)
        return "Die Wiederholung folgt einem Objekt außerhalb der Tabelle.";
    for (const PlayerState& p : w.Players)
        if (p.spell >= 5)
            return "Die Wiederholung nennt einen unbekannten Zauber.";
    return FindObjectFault(w.ObjectTable);
}

} // namespace

void PackWorld(const WorldState& w, std::vector<uint8_t>& out)
{
    const auto* b = reinterpret_cast<const uint8_t*>(&w);
    const size_t n = sizeof(WorldState);
    size_t at = 0;
    while (at < n) {
        const size_t run = RunAt(b, at, n);
        if (run >= MinRun) {
            out.push_back(uint8_t(run + 125));
            out.push_back(b[at]);
            at += run;
            continue;
        }
        size_t lit = 0;
        // The literal stretch ends where a run of at least 3 begins. The bytes 1 2 7 7 7 become 1,
        // 1, 2 and then 128, 7. At least one byte is taken, since a run at this place was ruled
        // out above, so lit - 1 cannot wrap.
        while (at + lit < n && lit < MaxLiteral && RunAt(b, at + lit, n) < MinRun)
            ++lit;
        out.push_back(uint8_t(lit - 1));
        out.insert(out.end(), b + at, b + at + lit);
        at += lit;
    }
}

std::string UnpackWorld(const uint8_t* packed, size_t size, WorldState& out)
{
    const auto scratch = std::make_unique<WorldState>();
    auto* b = reinterpret_cast<uint8_t*>(scratch.get());
    const size_t n = sizeof(WorldState);
    size_t at = 0;
    size_t pos = 0;
    while (pos < size) {
        const uint8_t c = packed[pos++];
        const size_t count = c < 128 ? size_t(c) + 1 : size_t(c) - 125;
        // Compared by subtraction: at never exceeds n, so the difference cannot wrap, and no write
        // passes the record's end.
        if (n - at < count)
            return "Der Weltzustand der Wiederholung ist zu lang.";
        if (c < 128) {
            if (size - pos < count)
                return "Der Weltzustand der Wiederholung bricht ab.";
            std::memcpy(b + at, packed + pos, count);
            pos += count;
        } else {
            if (pos >= size)
                return "Der Weltzustand der Wiederholung bricht ab.";
            std::memset(b + at, packed[pos++], count);
        }
        at += count;
    }
    // A block that ends early would leave the rest of the scratch world at its starting values, so
    // every byte must have been filled.
    if (at != n)
        return "Der Weltzustand der Wiederholung ist unvollständig.";
    std::string fault = FindWorldFault(*scratch);
    if (fault.empty())
        out = *scratch;
    return fault;
}

} // namespace ek
