// Writing the document back as source: a line whose meaning did not change is written as it was read,
// with its comments, spacing and characters; changed lines are written as the decompiler writes them,
// and what the source lacks is added beside the lines of its kind.
#include <map>
#include <set>

#include "editor/level_document.h"
#include "level_source.h"
#include "object_kinds.h"
#include "world/cp1252.h"
#include "world/field.h"

namespace editor {
namespace {

struct Writer {
    const LevelDocument& d;
    std::map<uint8_t, char32_t> charOf;
    std::vector<std::string> newLegend;
    std::vector<std::string> out;
};

bool SameText(const ek::LevelText& a, const ek::LevelText& b) { return a.View() == b.View(); }

std::string_view RemarkFor(uint8_t value)
{
    for (const levelc::LegendEntry& e : levelc::DefaultLegend)
        if (e.value == value)
            return e.remark;
    return "invisible floor";
}

bool UsableChar(const Writer& wr, char32_t ch)
{
    return ch > U' ' && ch != U'"' && ch != 0x7F && !wr.d.layout.legend.count(ch);
}

// Tile values the map holds that no legend line binds get a character of their own: the default
// legend's where it is free, else the next free one.
void BindNewValues(Writer& wr)
{
    wr.charOf = wr.d.layout.charOf;
    std::set<uint8_t> used(std::begin(wr.d.image.tiles), std::end(wr.d.image.tiles));
    std::set<char32_t> taken;
    char32_t next = U'!';
    for (const uint8_t value : used) {
        if (wr.charOf.count(value))
            continue;
        char32_t ch = 0;
        for (const levelc::LegendEntry& e : levelc::DefaultLegend)
            if (e.value == value && UsableChar(wr, e.ch) && !taken.count(e.ch))
                ch = e.ch;
        while (ch == 0) {
            if (UsableChar(wr, next) && !taken.count(next))
                ch = next;
            next = next == U'~' ? U'\u0100' : next + 1;
        }
        taken.insert(ch);
        wr.charOf[value] = ch;
        std::string line = "legend ";
        ek::AppendUtf8(line, ch);
        wr.newLegend.push_back(line + " " + std::to_string(value) + "  " + std::string(RemarkFor(value)));
    }
}

std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> cps;
    for (size_t i = 0; i < text.size();)
        cps.push_back(ek::NextCodePoint(text, i));
    return cps;
}

// Unchanged fields keep the character they had, so a source binding two characters to one tile
// keeps both.
std::string MapRowText(const Writer& wr, const SourceLine& line)
{
    const int row = line.index;
    const uint8_t* now = wr.d.image.tiles + ek::FieldIndex(row, 0);
    const uint8_t* was = wr.d.layout.origin.tiles + ek::FieldIndex(row, 0);
    if (std::equal(now, now + ek::MapSize, was))
        return line.text;
    std::string_view text = line.text;
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    const std::vector<char32_t> old = CodePoints(text);
    std::string out;
    for (int col = 0; col < ek::MapSize; ++col)
        ek::AppendUtf8(out,
                       now[col] == was[col] && size_t(col) < old.size() ? old[size_t(col)] : wr.charOf.at(now[col]));
    return out;
}

std::string TextLine(const char* head, const ek::LevelText& text)
{
    return std::string(head) + " " + levelc::QuoteText(text.View());
}

bool SameRecord(const ek::GameObject& a, const ek::GameObject& b) { return levelc::SameRecord(a, b); }

std::string PlayerText(int player, const ek::GameObject& o)
{
    return (player == 0 ? "player1 " : "player2 ") + levelc::PlayerLine(o);
}

std::string SlotText(const ek::GameObject& o)
{
    return SameRecord(o, ek::GameObject{}) ? std::string("empty") : levelc::ObjectLine(o);
}

// The line as it stands now; false when it is to be left out.
bool CurrentLine(const Writer& wr, const SourceLine& line, std::string& text)
{
    const ek::LevelInfo& now = wr.d.image.info;
    const ek::LevelInfo& was = wr.d.layout.origin.info;
    const ek::GameObject* objects = wr.d.image.objects;
    const ek::GameObject* origin = wr.d.layout.origin.objects;
    text = line.text;
    switch (line.kind) {
    case LineKind::Name:
        if (!SameText(now.name, was.name))
            text = TextLine("name", now.name);
        return true;
    case LineKind::Brief:
        if (!SameText(now.briefing[line.index], was.briefing[line.index]))
            text = TextLine("brief", now.briefing[line.index]);
        return true;
    case LineKind::Footer:
        if (!SameText(now.footer, was.footer))
            text = TextLine("footer", now.footer);
        return true;
    case LineKind::MapRow: text = MapRowText(wr, line); return true;
    case LineKind::Player:
        if (SameRecord(objects[line.index], origin[line.index]))
            return true;
        if (SameRecord(objects[line.index], ek::GameObject{}))
            return false;
        text = PlayerText(line.index, objects[line.index]);
        return true;
    case LineKind::Object:
        if (!SameRecord(objects[line.index], origin[line.index]))
            text = SlotText(objects[line.index]);
        return true;
    default: return true;
    }
}

// The texts the source has no line for: a name, briefing lines beyond its last, a footer.
std::vector<std::string> MissingTexts(const Writer& wr)
{
    bool haveName = false, haveFooter = false;
    int briefs = 0;
    for (const SourceLine& line : wr.d.layout.lines) {
        haveName |= line.kind == LineKind::Name;
        haveFooter |= line.kind == LineKind::Footer;
        briefs += line.kind == LineKind::Brief;
    }
    const ek::LevelInfo& now = wr.d.image.info;
    std::vector<std::string> lines;
    if (!haveName && !now.name.Empty())
        lines.push_back(TextLine("name", now.name));
    int last = -1;
    for (int i = 0; i < ek::BriefingLines; ++i)
        if (!now.briefing[i].Empty())
            last = i;
    for (int i = briefs; i <= last; ++i)
        lines.push_back(TextLine("brief", now.briefing[i]));
    if (!haveFooter && !now.footer.Empty())
        lines.push_back(TextLine("footer", now.footer));
    return lines;
}

// Starts the source has no line for, and objects in slots after its last object line.
std::vector<std::string> MissingObjects(const Writer& wr)
{
    bool havePlayer[2] = {};
    for (const SourceLine& line : wr.d.layout.lines)
        if (line.kind == LineKind::Player)
            havePlayer[line.index] = true;
    std::vector<std::string> lines;
    for (int p = 0; p < 2; ++p)
        if (!havePlayer[p] && HasStart(wr.d, p))
            lines.push_back(PlayerText(p, wr.d.image.objects[p]));
    int last = wr.d.layout.slotsWritten - 1;
    for (int slot = wr.d.layout.slotsWritten; slot < ek::ObjectSlots; ++slot)
        if (!SameRecord(wr.d.image.objects[slot], ek::GameObject{}))
            last = slot;
    for (int slot = wr.d.layout.slotsWritten; slot <= last; ++slot)
        lines.push_back(SlotText(wr.d.image.objects[slot]));
    return lines;
}

// Where added lines go: after the last line of their kind, else before the first line of the kinds
// that follow them in a decompiled source.
size_t AnchorAfterLast(const SourceLayout& layout, std::initializer_list<LineKind> kinds, size_t fallback)
{
    size_t anchor = fallback;
    for (size_t i = 0; i < layout.lines.size(); ++i)
        for (LineKind k : kinds)
            if (layout.lines[i].kind == k)
                anchor = i + 1;
    return anchor;
}

size_t FirstOf(const SourceLayout& layout, std::initializer_list<LineKind> kinds, size_t fallback)
{
    for (size_t i = 0; i < layout.lines.size(); ++i)
        for (LineKind k : kinds)
            if (layout.lines[i].kind == k)
                return i;
    return fallback;
}

} // namespace

std::string WriteLevelSource(const LevelDocument& d)
{
    Writer wr{d, {}, {}, {}};
    BindNewValues(wr);
    const SourceLayout& layout = d.layout;
    const size_t end = layout.lines.size();
    const size_t mapHeader = FirstOf(layout, {LineKind::MapHeader}, end);
    std::map<size_t, std::vector<std::string>> before; // lines to add before line i (end: at the end)
    const size_t textAnchor = AnchorAfterLast(layout, {LineKind::Name, LineKind::Brief, LineKind::Footer},
                                              FirstOf(layout, {LineKind::Legend}, mapHeader));
    for (std::string& line : MissingTexts(wr))
        before[textAnchor].push_back(std::move(line));
    const size_t legendAnchor = AnchorAfterLast(layout, {LineKind::Legend}, mapHeader);
    for (std::string& line : wr.newLegend)
        before[legendAnchor].push_back(std::move(line));
    const size_t objectAnchor = AnchorAfterLast(layout, {LineKind::Player, LineKind::Object}, end);
    for (std::string& line : MissingObjects(wr))
        before[objectAnchor].push_back(std::move(line));

    std::string out;
    auto emit = [&](const std::string& line) {
        out += line;
        out += '\n';
    };
    for (size_t i = 0; i <= end; ++i) {
        if (const auto it = before.find(i); it != before.end())
            for (const std::string& line : it->second)
                emit(line);
        std::string text;
        if (i < end && CurrentLine(wr, layout.lines[i], text))
            emit(text);
    }
    if (!layout.finalNewline && !out.empty())
        out.pop_back();
    return out;
}

} // namespace editor
