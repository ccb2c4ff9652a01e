// Reading a level source line by line into a level image; every mistake stops with file:line.
#include <array>
#include <charconv>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "level_source.h"
#include "object_kinds.h"
#include "code_point_names.h"
#include "source_words.h"
#include "world/cp1252.h"
#include "world/field.h"

namespace levelc {
namespace {

// A map line kept for later, with its own line number, because it is decoded only after the whole
// source has been read. The text is a view into the caller's source and holds no copy.
struct MapRow {
    int line = 0;
    std::string_view text;
};

// Everything gathered while one source is read. The readers fill it in passing, and line must be
// kept current because Fail puts it into the message.
struct Compilation {
    std::string fileName;
    int line = 0;
    ek::LevelImage image;
    int briefings = 0;
    std::map<char32_t, uint8_t> legend;
    // Line of the word map; 0 means none was seen yet, which works because lines count from 1.
    int mapLine = 0;
    std::vector<MapRow> mapRows;
    bool havePlayer[2] = {};
    // Next slot to hand out. Slots are given in the order of the object lines, so moving a line
    // changes slot numbers.
    int nextSlot = ek::FirstFreeSlot;
};

// Does not return, so callers go on below it as if their condition held.
[[noreturn]] void Fail(const Compilation& c, const std::string& message)
{
    throw SourceError(c.fileName + ":" + std::to_string(c.line) + ": " + message);
}

// The limits are inclusive. Callers narrow the result to smaller types, which is lossless only
// because the range was checked here.
int64_t ParseNumber(const Compilation& c, std::string_view word, int64_t low, int64_t high, const std::string& what)
{
    int64_t value = 0;
    const auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 and is caught
    // by comparing end. An empty word, a leading plus sign and a value too big for int64_t fail
    // here too.
    if (err != std::errc() || end != word.data() + word.size())
        Fail(c, what + " muss eine ganze Zahl sein, nicht \"" + std::string(word) + "\"");
    if (value < low || value > high)
        Fail(c, what + " " + std::to_string(value) + " liegt nicht in " + std::to_string(low) + ".." +
                    std::to_string(high) + (what == "row" || what == "col" ? " (außerhalb der Karte)" : ""));
    return value;
}

// Gives 0 to 15, or -1 for anything that is not a hex digit; callers test for the -1 before they
// combine digits.
int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// A quoted text: UTF-8 in the source, Windows-1252 in the file. \" \\ and \xNN (a raw byte) are escapes.
std::string ParseText(const Compilation& c, std::string_view rest)
{
    rest = Trim(rest);
    if (rest.size() < 2 || rest.front() != '"')
        Fail(c, "hier gehört ein Text in doppelten Anführungszeichen hin");
    std::string bytes;
    // Byte position in rest, starting behind the opening quote. Each branch of the loop must move
    // it on.
    size_t i = 1;
    for (;;) {
        if (i >= rest.size())
            Fail(c, "dem Text fehlt das schließende Anführungszeichen");
        const char ch = rest[i];
        if (ch == '"') {
            ++i;
            break;
        }
        if (ch == '\\') {
            // A backslash at the very end yields '\0' here, which matches no escape and ends in
            // the error below.
            const char e = i + 1 < rest.size() ? rest[i + 1] : '\0';
            if (e == '"' || e == '\\') {
                bytes += e;
                i += 2;
            } else if (e == 'x' && i + 3 < rest.size() && HexDigit(rest[i + 2]) >= 0 && HexDigit(rest[i + 3]) >= 0) {
                // For \x9D this gives 9 * 16 + 13 = 157. The byte skips the conversion below, so
                // values that have no character in Windows-1252 can still be written.
                bytes += char(HexDigit(rest[i + 2]) * 16 + HexDigit(rest[i + 3]));
                i += 4;
            } else {
                Fail(c, "unbekanntes Escape im Text; erlaubt sind \\\", \\\\ und \\xNN");
            }
            continue;
        }
        // NextCodePoint moves i past the whole character, which may be several bytes long.
        const char32_t cp = ek::NextCodePoint(rest, i);
        char byte = 0;
        if (cp == 0xFFFD || !ek::CodePointToCp1252(cp, byte))
            Fail(c, "das Zeichen " + ShowCodePoint(cp) + " hat keine Form in Windows-1252");
        bytes += byte;
    }
    // Nothing but blanks may follow the text, so a trailing remark is refused here as well.
    if (!Trim(rest.substr(i)).empty())
        Fail(c, "nach dem schließenden Anführungszeichen folgen noch Wörter");
    // Measured after conversion: \x41 counts as one, and so does an umlaut that takes two bytes in
    // the source.
    if (bytes.size() > size_t(ek::LevelTextCapacity))
        Fail(c, "der Text ist " + std::to_string(bytes.size()) + " Zeichen lang; höchstens " +
                    std::to_string(ek::LevelTextCapacity) + " passen");
    return bytes;
}

void ReadLegend(Compilation& c, const std::vector<std::string_view>& words)
{
    if (words.size() < 3)
        Fail(c, "legend braucht ein Zeichen und einen Kachelwert: legend # 6");
    size_t i = 0;
    const char32_t ch = ek::NextCodePoint(words[1], i);
    // The word must be used up by one character; "ab" leaves i at 1 and is refused.
    if (i != words[1].size() || ch == 0xFFFD)
        Fail(c, "legend bindet ein Zeichen, nicht \"" + std::string(words[1]) + "\"");
    if (c.legend.count(ch))
        Fail(c, "das Legendenzeichen " + ShowCodePoint(ch) + " ist doppelt gebunden");
    c.legend[ch] = uint8_t(ParseNumber(c, words[2], 0, 255, "tile value"));
}

// Collects the values of `keys` from "key value" pairs; every key is given at most once, and is needed
// unless `fallback` holds a value for it.
template <size_t N>
std::array<int64_t, N> ReadPairs(const Compilation& c, const std::vector<std::string_view>& words,
                                 const std::array<std::string_view, N>& keys, const std::array<int64_t, N>& low,
                                 const std::array<int64_t, N>& high,
                                 const std::array<std::optional<int64_t>, N>& fallback = {})
{
    // Values come back in the order of keys, whatever order the line uses: with keys row and col,
    // "col 4 row 3" yields 3, 4.
    std::array<int64_t, N> values{};
    std::array<bool, N> seen{};
    // The first word is the head and has no partner, so the rest must be even in number: "key row
    // 3 col" leaves three words and fails.
    if ((words.size() - 1) % 2 != 0)
        Fail(c, "nach \"" + std::string(words[0]) + "\" gehören Paare aus Name und Zahl");
    for (size_t w = 1; w + 1 < words.size(); w += 2) {
        size_t k = 0;
        while (k < N && keys[k] != words[w])
            ++k;
        if (k == N)
            Fail(c, "\"" + std::string(words[0]) + "\" hat keine Eigenschaft \"" + std::string(words[w]) + "\"");
        if (seen[k])
            Fail(c, "\"" + std::string(words[w]) + "\" steht doppelt da");
        seen[k] = true;
        values[k] = ParseNumber(c, words[w + 1], low[k], high[k], std::string(keys[k]));
    }
    for (size_t k = 0; k < N; ++k) {
        if (seen[k])
            continue;
        // A fallback is used as it stands, without the range check that written values get.
        if (!fallback[k])
            Fail(c, "\"" + std::string(words[0]) + "\" braucht \"" + std::string(keys[k]) + "\"");
        values[k] = *fallback[k];
    }
    return values;
}

// Reads a record given as hex digits, the reverse of RawRecord. at is the index of the hex word,
// which must be the last on the line; slot decides how strictly the record is checked.
ek::GameObject ReadRaw(const Compilation& c, const std::vector<std::string_view>& words, size_t at, int slot)
{
    if (words.size() != at + 1 || words[at].size() != 2 * sizeof(ek::GameObject))
        Fail(c, "raw braucht die " + std::to_string(sizeof(ek::GameObject)) + " Bytes des Eintrags als " +
                    std::to_string(2 * sizeof(ek::GameObject)) + " Hex-Ziffern");
    uint8_t bytes[sizeof(ek::GameObject)];
    for (size_t b = 0; b < sizeof bytes; ++b) {
        const int hi = HexDigit(words[at][2 * b]);
        const int lo = HexDigit(words[at][2 * b + 1]);
        if (hi < 0 || lo < 0)
            Fail(c, "der raw-Eintrag enthält ein Zeichen, das keine Hex-Ziffer ist");
        bytes[b] = uint8_t(hi * 16 + lo);
    }
    ek::GameObject o;
    // Copies the bytes over the record as they lie in memory, so the text is tied to the layout
    // and byte order of GameObject.
    std::memcpy(&o, bytes, sizeof o);
    // The game refuses files whose objects in use stand off the map or chase no slot; so do we.
    if (slot < ek::FirstFreeSlot || o.active != 0) {
        // An object slot with active 0 skips these tests and may hold anything, so that leftover
        // records survive the round trip. Player slots are checked whatever their active says.
        if (!ek::InMap(o.row, o.col))
            Fail(c, "der raw-Eintrag steht außerhalb der Karte (Zeile " + std::to_string(o.row) + ", Spalte " +
                        std::to_string(o.col) + ")");
        if (o.target != ek::NoTarget && !ek::IsSlot(o.target))
            Fail(c, "das Ziel " + std::to_string(o.target) + " des raw-Eintrags ist kein Platz");
    }
    return o;
}

// Highest row or column, as ParseNumber's limits are inclusive.
constexpr int64_t MaxPosition = ek::MapSize - 1;

void ReadPlayer(Compilation& c, const std::vector<std::string_view>& words, int player)
{
    if (c.havePlayer[player])
        Fail(c, std::string(words[0]) + " steht doppelt da");
    c.havePlayer[player] = true;
    // A reference into the image, so both ways below write straight to the player's slot.
    ek::GameObject& o = c.image.objects[player];
    // This form must be caught before ReadPairs, which would take raw for a property name and
    // refuse it.
    if (words.size() >= 2 && words[1] == "raw") {
        o = ReadRaw(c, words, 2, player);
        return;
    }
    // No fallbacks are given, so all four properties are needed.
    const auto v = ReadPairs<4>(c, words, {"row", "col", "facing", "strength"}, {0, 0, 0, 0},
                                {MaxPosition, MaxPosition, FacingCount - 1, 255});
    o = MakePlayerStart(int32_t(v[0]), int32_t(v[1]), int(v[2]), int(v[3]));
}

// Hands out the next slot and fails once LastSlot is used up. The count in the message fits a
// FirstFreeSlot of 2: with a LastSlot of 9, slots 2 to 9 make 8.
int TakeSlot(Compilation& c)
{
    if (c.nextSlot > ek::LastSlot)
        Fail(c, "mehr Objekte als die " + std::to_string(ek::LastSlot - 1) + " freien Plätze eines Levels");
    return c.nextSlot++;
}

// Handles each line that is not a text, a legend or the map. Players have fixed slots; everything
// else takes the next free one.
void ReadObject(Compilation& c, const std::vector<std::string_view>& words)
{
    const std::string_view kind = words[0];
    if (kind == "player1" || kind == "player2") {
        ReadPlayer(c, words, kind == "player1" ? 0 : 1);
        return;
    }
    if (kind == "empty") {
        if (words.size() != 1)
            Fail(c, "nach empty folgt nichts mehr");
        // Uses up a slot without writing to it, so that later objects keep the slot numbers that
        // targets refer to.
        TakeSlot(c);
        return;
    }
    if (kind == "raw") {
        // The slot is taken first because ReadRaw needs its number for the checks.
        const int slot = TakeSlot(c);
        c.image.objects[slot] = ReadRaw(c, words, 1, slot);
        return;
    }
    if (const auto type = CreatureType(kind)) {
        // Health and strength left out are what the generator gives the type.
        const ek::ObjectKind& row = ek::KindOf(*type);
        // Health starts at 1, so a creature that begins with none can only be written as raw.
        const auto v = ReadPairs<5>(c, words, {"row", "col", "facing", "health", "strength"}, {0, 0, 0, 1, 0},
                                    {MaxPosition, MaxPosition, FacingCount - 1, INT32_MAX, 255},
                                    {std::nullopt, std::nullopt, std::nullopt, row.health, row.strength});
        const int slot = TakeSlot(c);
        c.image.objects[slot] = MakeCreature(*type, int32_t(v[0]), int32_t(v[1]), int(v[2]), int32_t(v[3]), int(v[4]));
        return;
    }
    if (const auto type = ItemType(kind)) {
        const auto v = ReadPairs<2>(c, words, {"row", "col"}, {0, 0}, {MaxPosition, MaxPosition});
        const int slot = TakeSlot(c);
        c.image.objects[slot] = MakeItem(*type, int32_t(v[0]), int32_t(v[1]));
        return;
    }
    // Misspelled directives end up here too, since ReadDirective passes on every head it does not
    // know.
    Fail(c, "unbekanntes Wort \"" + std::string(kind) + "\": keine Angabe, kein Wesen und kein Gegenstand");
}

// Expects a trimmed line that is neither empty nor a comment; words[0] relies on that.
void ReadDirective(Compilation& c, std::string_view line)
{
    const std::vector<std::string_view> words = SplitWords(line);
    const std::string_view head = words[0];
    // Quoted texts need the untouched remainder of the line: putting it together from words again
    // would lose the spacing inside the quotes.
    const std::string_view rest = line.substr(line.find(head) + head.size());
    if (head == "name") {
        // A repeated name or footer is not refused, unlike a repeated player or legend character.
        c.image.info.name.Set(ParseText(c, rest));
    } else if (head == "brief") {
        // Tested before the write, as briefings is the index of the next line and may not reach
        // BriefingLines.
        if (c.briefings == ek::BriefingLines)
            Fail(c, "ein Level hat nur " + std::to_string(ek::BriefingLines) + " Zeilen der Einweisung");
        c.image.info.briefing[c.briefings++].Set(ParseText(c, rest));
    } else if (head == "footer") {
        c.image.info.footer.Set(ParseText(c, rest));
    } else if (head == "legend") {
        ReadLegend(c, words);
    } else {
        ReadObject(c, words);
    }
}

// Translates the stored rows into tile values through the legend. Needs exactly MapSize rows,
// which the caller has ensured.
void ResolveMap(Compilation& c)
{
    for (int row = 0; row < ek::MapSize; ++row) {
        const MapRow& r = c.mapRows[size_t(row)];
        // Points errors at the row being decoded; by now c.line stands at the end of the source.
        c.line = r.line;
        size_t i = 0;
        int col = 0;
        // i counts bytes and col counts characters: a two-byte character moves i by 2 and col by
        // 1.
        while (i < r.text.size()) {
            const char32_t ch = ek::NextCodePoint(r.text, i);
            // Must come before the write below, where a column beyond the map would land in
            // another field or outside the array.
            if (col == ek::MapSize)
                Fail(c, "die Kartenzeile " + std::to_string(row) + " ist länger als " + std::to_string(ek::MapSize) +
                            " Zeichen");
            const auto it = c.legend.find(ch);
            if (it == c.legend.end())
                Fail(c, "das Kartenzeichen " + ShowCodePoint(ch) + " in Spalte " + std::to_string(col) +
                            " steht nicht in der Legende");
            c.image.tiles[ek::FieldIndex(row, col)] = it->second;
            ++col;
        }
        if (col < ek::MapSize)
            Fail(c, "die Kartenzeile " + std::to_string(row) + " hat " + std::to_string(col) + " Zeichen; " +
                        std::to_string(ek::MapSize) + " sind nötig");
    }
}

// Looks only at slots in use: a raw record of a key with active 0 does not count.
bool HasKey(const ek::LevelImage& image)
{
    for (int slot = ek::FirstFreeSlot; slot < ek::ObjectSlots; ++slot)
        if (image.objects[slot].active != 0 && image.objects[slot].type == ek::TypeKey)
            return true;
    return false;
}

bool HasStairs(const ek::LevelImage& image)
{
    for (uint8_t t : image.tiles)
        if (t == ek::TileStairs)
            return true;
    return false;
}

// Checks that need the finished level. Something missing has no line of its own, so the last line
// is named, and the map's line for missing stairs.
void CheckComplete(Compilation& c, int lastLine)
{
    c.line = lastLine;
    for (int p = 0; p < 2; ++p)
        if (!c.havePlayer[p])
            Fail(c, "dem Level fehlt der Starteintrag \"player" + std::to_string(p + 1) + "\"");
    if (!HasKey(c.image))
        Fail(c, "dem Level fehlt der Schlüssel (key)");
    c.line = c.mapLine;
    if (!HasStairs(c.image))
        Fail(c, "die Karte hat keine Treppe (Kachel " + std::to_string(int(ek::TileStairs)) + ")");
}

} // namespace

// Works in two passes: the lines are read in order and the map rows set aside, then the map is
// decoded. Without complete, a level lacking players, key or stairs is still accepted, but a map
// is required either way.
ek::LevelImage CompileLevelSource(std::string_view text, const std::string& fileName, bool complete)
{
    Compilation c;
    c.fileName = fileName;
    std::vector<std::string_view> lines;
    // The <= lets a last line without a line break through. "a\nb\n" gives "a", "b" and an empty
    // rest, which is dropped below; an empty source ends up with no lines at all.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();

    for (size_t i = 0; i < lines.size(); ++i) {
        c.line = int(i) + 1;
        const std::string_view line = Trim(lines[i]);
        if (line.empty() || line.front() == '#')
            continue;
        // The word must stand alone on its line; with anything behind it, it is read as a
        // directive and refused.
        if (line != "map") {
            ReadDirective(c, line);
            continue;
        }
        if (c.mapLine != 0)
            Fail(c, "das Level hat eine zweite Karte");
        c.mapLine = c.line;
        // Rows occupy indices i + 1 to i + MapSize. With a MapSize of 3 and map at index 4, index
        // 7 must exist, so at least 8 lines are needed.
        if (i + size_t(ek::MapSize) >= lines.size())
            Fail(c, "die Karte braucht " + std::to_string(ek::MapSize) + " Zeilen nach \"map\"; die Datei endet nach " +
                        std::to_string(lines.size() - i - 1));
        // Rows are taken as they are, without trimming or comment handling, so a row may begin
        // with # and blanks at its end count as characters. Index i + 1 + row is line i + 2 + row.
        for (int row = 0; row < ek::MapSize; ++row)
            c.mapRows.push_back({int(i) + 2 + row, lines[i + 1 + size_t(row)]});
        // Skips the rows so they are not read as directives; the loop's own ++i then moves to the
        // line behind the map.
        i += ek::MapSize;
    }
    if (c.mapRows.empty()) {
        c.line = int(lines.size());
        Fail(c, "dem Level fehlt die Karte (map)");
    }
    // Done only after all lines are read, so a legend line may also stand below the map.
    ResolveMap(c);
    if (complete)
        CheckComplete(c, int(lines.size()));
    return c.image;
}

} // namespace levelc
