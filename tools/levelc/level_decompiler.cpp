// Writing a level image as source: standard records by name, anything else as a raw record, so that
// every level file comes back byte for byte (apart from the meaningless bytes after each text).
#include <cstdio>
#include <map>
#include <set>

#include "level_source.h"
#include "object_kinds.h"
#include "world/cp1252.h"
#include "world/field.h"

namespace levelc {
namespace {

// Bytes that a text editor would mangle or hide: controls and the five unassigned Windows-1252 bytes.
bool NeedsEscape(uint8_t b)
{
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// All briefing lines are written, blank ones too, because the compiler fills them in order and a
// dropped one would move up the rest.
void WriteTexts(std::string& out, const ek::LevelInfo& info)
{
    out += "name " + QuoteText(info.name.View()) + "\n";
    for (const ek::LevelText& line : info.briefing)
        out += "brief " + QuoteText(line.View()) + "\n";
    out += "footer " + QuoteText(info.footer.View()) + "\n";
}

// Keeps BuildLegend from giving a default character a second value, which the compiler would
// refuse as a double binding.
bool InDefaultLegend(char32_t ch)
{
    for (const LegendEntry& e : DefaultLegend)
        if (e.ch == ch)
            return true;
    return false;
}

// The default legend, plus a character of its own for every tile value the map holds beyond it.
std::map<uint8_t, char32_t> BuildLegend(std::string& out, const ek::LevelImage& image)
{
    // Maps tile value to character, the reverse of the compiler's legend.
    std::map<uint8_t, char32_t> charOf;
    for (const LegendEntry& e : DefaultLegend) {
        charOf[e.value] = e.ch;
        out += "legend ";
        ek::AppendUtf8(out, e.ch);
        out += " " + std::to_string(e.value) + "  " + std::string(e.remark) + "\n";
    }
    // The set is sorted, so characters are given out by rising tile value and the same image
    // always yields the same source.
    std::set<uint8_t> used(std::begin(image.tiles), std::end(image.tiles));
    char32_t next = U'!';
    for (const uint8_t value : used) {
        if (charOf.count(value))
            continue;
        // Candidates run from ! to ~ and go on at U+0100. After ! the quotation mark is passed
        // over, so # comes next, unless the default legend already has it.
        while (InDefaultLegend(next) || next == U'"')
            next = next == U'~' ? U'\u0100' : next + 1;
        charOf[value] = next;
        out += "legend ";
        ek::AppendUtf8(out, next);
        out += " " + std::to_string(value) + "  invisible floor\n";
        // Moves on at once, or the next value would be given the same character.
        next = next == U'~' ? U'\u0100' : next + 1;
    }
    return charOf;
}

// The rows must follow map without a blank line, since the compiler takes the very next MapSize
// lines. at() finds each value because BuildLegend covered all tiles of this image.
void WriteMap(std::string& out, const ek::LevelImage& image, const std::map<uint8_t, char32_t>& charOf)
{
    out += "\nmap\n";
    for (int row = 0; row < ek::MapSize; ++row) {
        for (int col = 0; col < ek::MapSize; ++col)
            ek::AppendUtf8(out, charOf.at(image.tiles[ek::FieldIndex(row, col)]));
        out += "\n";
    }
}

// Two hex digits for each byte in memory order, any padding included, as ReadRaw expects them.
std::string RawRecord(const ek::GameObject& o)
{
    std::string hex;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&o);
    for (size_t b = 0; b < sizeof o; ++b) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02x", unsigned(bytes[b]));
        hex += pair;
    }
    return "raw " + hex;
}

std::string Position(const ek::GameObject& o)
{
    return "row " + std::to_string(o.row) + " col " + std::to_string(o.col);
}

void WriteObjects(std::string& out, const ek::LevelImage& image)
{
    out += "\nplayer1 " + PlayerLine(image.objects[0]) + "\n";
    out += "player2 " + PlayerLine(image.objects[1]) + "\n";
    // Starts just below the first free slot, so a level without objects writes none. Empty slots
    // behind the last used one are left out, but gaps before it are written as empty: objects in
    // slots 2 and 5 have two such lines between them.
    int last = ek::FirstFreeSlot - 1;
    for (int slot = ek::FirstFreeSlot; slot < ek::ObjectSlots; ++slot)
        if (!SameRecord(image.objects[slot], ek::GameObject{}))
            last = slot;
    for (int slot = ek::FirstFreeSlot; slot <= last; ++slot) {
        const ek::GameObject& o = image.objects[slot];
        out += SameRecord(o, ek::GameObject{}) ? std::string("empty") : ObjectLine(o);
        out += "\n";
    }
}

} // namespace

// The reverse of ParseText: what it writes reads back as the same bytes, as long as the text fits
// the level's capacity.
std::string QuoteText(std::string_view cp1252)
{
    std::string out = "\"";
    for (const char ch : cp1252) {
        // char may be signed; as uint8_t, byte 0x81 prints as \x81 and not as a sign-extended
        // number.
        const auto b = uint8_t(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (NeedsEscape(b)) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", unsigned(b));
            out += esc;
        } else {
            out += ek::Cp1252ToUtf8(std::string_view(&ch, 1));
        }
    }
    return out + "\"";
}

// Uses the named form only if a record rebuilt from the printed values equals the original;
// otherwise the raw form keeps what the names cannot express. The tests before it keep row, column
// and facing within what the compiler accepts.
std::string PlayerLine(const ek::GameObject& o)
{
    if (ek::InMap(o.row, o.col) && o.frame < FacingCount &&
        SameRecord(o, MakePlayerStart(o.row, o.col, o.frame, o.strength)))
        return Position(o) + " facing " + std::to_string(o.frame) + " strength " + std::to_string(o.strength);
    return RawRecord(o);
}

std::string ObjectLine(const ek::GameObject& o)
{
    if (!ek::InMap(o.row, o.col))
        return RawRecord(o);
    const std::string_view creature = CreatureName(o.type);
    // A creature's frame counts from the first frame of its kind: with a firstFrame of 8, frame 10
    // is facing 2, and frame 7 gives -1 and rules out the named form.
    const int facing = o.frame - ek::KindOf(o.type).firstFrame;
    // Health must be above 0 because the compiler accepts no less than 1.
    if (!creature.empty() && facing >= 0 && facing < FacingCount && o.health > 0 &&
        SameRecord(o, MakeCreature(o.type, o.row, o.col, facing, o.health, o.strength)))
        return std::string(creature) + " " + Position(o) + " facing " + std::to_string(facing) + " health " +
               std::to_string(o.health) + " strength " + std::to_string(o.strength);
    // An item line carries only the position, so a record that differs from MakeItem's in anything
    // else falls through to raw.
    const std::string_view item = ItemName(o.type);
    if (!item.empty() && SameRecord(o, MakeItem(o.type, o.row, o.col)))
        return std::string(item) + " " + Position(o);
    return RawRecord(o);
}

std::string DecompileLevel(const ek::LevelImage& image)
{
    std::string out = "# Emberkeep level source. Format: levels/README.md\n";
    WriteTexts(out, image.info);
    out += "\n";
    // The legend has to be built before the map, which looks up its characters in it.
    const std::map<uint8_t, char32_t> charOf = BuildLegend(out, image);
    WriteMap(out, image, charOf);
    WriteObjects(out, image);
    return out;
}

} // namespace levelc
