/*
 * Keeps the score table in memory and turns it into file bytes and back. Reading fills the entries
 * the file holds whole, puts defaults in place of missing or damaged ones and sorts if any were
 * used, because InsertHiscore relies on falling scores. The file starts with the two player names
 * in 16-byte slots, followed by the entries; DecodeHiscores and WriteHiscores must agree on that
 * order.
 */
#include "world/hiscores.h"

#include <algorithm>
#include <vector>

#include "world/random.h"
#include "world/record_bytes.h"
#include "world/safe_file.h"

namespace ek {
namespace {

void CopyName(Name17& to, const Name16& from) { to.Set(from.View().substr(0, NameCapacity)); }

Name16 ToSlot16(const Name17& from)
{
    Name16 slot;
    slot.Set(from.View().substr(0, NameCapacity));
    return slot;
}

const char* DefaultName(int entry)
{
    if (entry <= 4)
        return "Sir Aldric";
    if (entry <= 8)
        return "Tarn";
    return "Grimwalde";
}

// Scores depend on the place alone: entry 0 gets 1133, entry 1 gets 1030. The level is drawn, so
// replacing even one damaged entry moves the random generator.
void SetDefaultEntry(WorldState& w, int i)
{
    w.Hiscores[i].name.Set(DefaultName(i));
    w.Hiscores[i].score = uint16_t(1133 - 103 * i);
    w.Hiscores[i].level = uint8_t(RandomBelow(w, 25) + 1);
}

void SortBestFirst(WorldState& w)
{
    // Stable, so entries with equal scores keep their order.
    std::stable_sort(std::begin(w.Hiscores), std::end(w.Hiscores),
                     [](const HiscoreEntry& a, const HiscoreEntry& b) { return a.score > b.score; });
}

// Every entry the game wrote holds a name that fits and no more points than the entry above it.
int ReplaceDamagedEntries(WorldState& w, int entries)
{
    int damaged = 0;
    // Starts at the highest 16-bit score, so the first entry can fail only by its name.
    int above = 0xFFFF;
    for (int i = 0; i < entries; ++i) {
        HiscoreEntry& e = w.Hiscores[i];
        if (e.name.bytes[0] <= NameCapacity && e.score <= above) {
            // Only a kept entry moves the bound. With 900, 1000, 800 the second is replaced, and
            // 800 is still measured against 900.
            above = e.score;
            continue;
        }
        SetDefaultEntry(w, i);
        ++damaged;
    }
    return damaged;
}

} // namespace

HiscoreRead DecodeHiscores(WorldState& w, const std::vector<uint8_t>& bytes)
{
    HiscoreRead read;
    if (bytes.size() < size_t(HiscoreFileBytes)) {
        read.result = HiscoreReadResult::ShortFile;
        read.wholeEntries = bytes.size() < 32 ? 0 : int((bytes.size() - 32) / HiscoreEntryBytes);
        // Must come before the entries are read: they overwrite the defaults from the top, and the
        // places below stay filled.
        ResetHiscores(w);
    }
    read.longFile = bytes.size() > size_t(HiscoreFileBytes);
    for (int i = 0; i < read.wholeEntries; ++i)
        ReadRecord(bytes.data() + 32 + i * HiscoreEntryBytes, w.Hiscores[i]);
    read.damagedEntries = ReplaceDamagedEntries(w, read.wholeEntries);
    // Filled up from the defaults the table may be out of order; the screen and the insertion need it
    // best first.
    if (read.result == HiscoreReadResult::ShortFile || read.damagedEntries > 0)
        SortBestFirst(w);
    // A short file leaves both player names as they were, even if it holds their 32 bytes.
    if (read.result == HiscoreReadResult::ShortFile)
        return read;
    for (int p = 0; p < 2; ++p) {
        Name16 name;
        ReadRecord(bytes.data() + 16 * p, name);
        if (name.bytes[0] > NameCapacity)
            ++read.damagedNames;
        else
            CopyName(w.Players[p].name, name);
    }
    return read;
}

HiscoreRead ReadHiscores(WorldState& w, const std::string& path)
{
    if (NameIsMissing(path)) {
        ResetHiscores(w);
        return {HiscoreReadResult::MissingFile, 0};
    }
    // One byte more than a table tells a longer file from a whole one.
    return DecodeHiscores(w, ReadFilePrefix(path, HiscoreFileBytes + 1));
}

void WriteHiscores(const WorldState& w, const std::string& path)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(HiscoreFileBytes);
    AppendRecord(bytes, ToSlot16(w.Players[0].name));
    AppendRecord(bytes, ToSlot16(w.Players[1].name));
    for (const HiscoreEntry& e : w.Hiscores)
        AppendRecord(bytes, e);
    WriteFileSafely(path, bytes);
}

void InsertHiscore(WorldState& w, int player)
{
    if (!IsPlayer(player))
        return;
    const uint16_t s = w.Players[player].score;
    int at = 0;
    // Equal scores don't count as beaten, so the earlier result stays above: in the default table
    // 1030 passes 1133 and 1030 and enters at index 2, before 927.
    while (at < HiscoresShown && !(s > w.Hiscores[at].score))
        ++at;
    if (at == HiscoresShown)
        return;
    // Runs from the bottom up so that each entry is copied before it is overwritten.
    for (int j = HiscoresShown - 1; j >= at; --j)
        w.Hiscores[j + 1] = w.Hiscores[j];
    HiscoreEntry& e = w.Hiscores[at];
    e.name.Set(w.Players[player].name.View().substr(0, NameCapacity));
    e.score = s;
    e.level = w.LevelNumber;
}

void ResetHiscores(WorldState& w)
{
    for (int i = 0; i < HiscoreEntries; ++i)
        SetDefaultEntry(w, i);
}

} // namespace ek
