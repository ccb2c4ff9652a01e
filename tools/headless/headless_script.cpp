/*
 * Parses a script's text into a list of events sorted by tick. ParseScript cuts the text into
 * lines, and ParseLine reads the tick and the event's name and hands the rest to the parser for
 * that event. The parsers eat words from the front of a shared view with NextWord and must leave
 * nothing over. Whatever is wrong is thrown as a ParseError, which ParseScript turns into an error
 * text with the line number.
 */
#include "headless_script.h"

#include "menu_table.h"
#include "world/menu_checks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace ek {
namespace {

// Names are compared exactly: "enter" is found, "Enter" is not and fails as a key code.
struct KeyName {
    std::string_view name;
    int32_t code;
};

// The keys the game listens to, under the names a script writer thinks of.
constexpr std::array<KeyName, 13> KeyNames = {{
    {"backspace", 8},
    {"tab", 9},
    {"enter", 13},
    {"shift", 16},
    {"ctrl", 17},
    {"alt", 18},
    {"escape", 27},
    {"space", 32},
    {"left", 37},
    {"up", 38},
    {"right", 39},
    {"down", 40},
    {"delete", 46},
}};

// Carries the bare reason, as the parsers do not know their line number. It is no std::exception,
// so it has to be caught by its own type, as ParseScript does.
struct ParseError {
    std::string text;
};

std::string_view Trim(std::string_view s)
{
    // The carriage return counts as blank, so scripts with Windows line ends read the same.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The next blank-separated word; a double-quoted stretch inside it may hold blanks ("name1=\"A B\"").
std::string NextWord(std::string_view& rest)
{
    // Takes the word off `rest`, so repeated calls walk along the line. From name1="A B"
    // class1=krieger the first call gives name1=A B, without the quotes. When just blanks are left
    // the word is empty, which callers take as a missing argument.
    rest = Trim(rest);
    std::string word;
    bool quoted = false;
    size_t i = 0;
    for (; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (c == ' ' || c == '\t'))
            break;
        word += c;
    }
    if (quoted)
        throw ParseError{"unterminated quote"};
    // The blank that ended the word stays in front and is trimmed by the next call.
    rest.remove_prefix(i);
    return word;
}

// Both bounds are allowed. A missing word arrives as "" and fails here, so callers need no check
// of their own before asking for a number.
int32_t ParseNumber(std::string_view s, int32_t low, int32_t high, const char* what)
{
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < low || v > high)
        throw ParseError{std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + std::string(s) + "\""};
    return v;
}

int32_t ParseKey(std::string_view s)
{
    for (const KeyName& k : KeyNames)
        if (s == k.name)
            return k.code;
    // Clearing bit 0x20 makes a letter upper case, 'a' (0x61) to 'A' (0x41), so "a" and "A" mean
    // the same key.
    if (s.size() == 1 && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z')))
        return s[0] & ~0x20;
    // A single digit is read as a code: "5" is key 5, not the key that types a 5.
    return ParseNumber(s, 0, 255, "key code");
}

// The key that types a character on a German keyboard, for the keys a player may choose: letters,
// digits, the blank and the punctuation keys.
int32_t KeyOfCharacter(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return c & ~0x20;
    // A digit's key code is its character code, so '5' gives 53.
    if (c >= '0' && c <= '9')
        return c;
    constexpr std::pair<char, int32_t> Punctuation[] = {
        {' ', 32}, {'+', 187}, {',', 188}, {'-', 189}, {'.', 190}, {'#', 191}, {'<', 226}, {'^', 220},
    };
    for (const auto& [character, code] : Punctuation)
        if (c == character)
            return code;
    // No key code is negative, so -1 can say that the character has no key here.
    return -1;
}

// "keymap PLAYER ACTION KEY": the key by the names of keydown, a character, or a code of two digits or more.
void ParseKeyMap(std::string_view rest, ScriptEvent& e)
{
    // Scripts count players from 1, the event from 0.
    e.player = ParseNumber(NextWord(rest), 1, 2, "player") - 1;
    const std::string action = NextWord(rest);
    e.action = ActionFromName(action);
    // Count stands for a name that is no action.
    if (e.action == PlayerAction::Count)
        throw ParseError{"keymap needs an action of forward back left right sword cast spell, not \"" + action + "\""};
    const std::string key = NextWord(rest);
    if (key.empty())
        throw ParseError{"keymap needs a key"};
    // One character is tried as a typed character first, so "5" gives 53 here although keydown
    // reads it as code 5. A quoted blank gives 32. Longer words, and characters without an entry,
    // go to ParseKey.
    const int32_t typed = key.size() == 1 ? KeyOfCharacter(key[0]) : -1;
    e.key = typed >= 0 ? typed : ParseKey(key);
    // ParseKey lets 0 and 255 through, so they are refused here.
    if (e.key == 0 || e.key == 255)
        throw ParseError{"keymap needs a key from 1 to 254"};
    if (!Trim(rest).empty())
        throw ParseError{"keymap takes no further words: \"" + std::string(Trim(rest)) + "\""};
}

// "volume effects|music PERCENT".
void ParseVolume(std::string_view rest, ScriptEvent& e)
{
    const std::string channel = NextWord(rest);
    if (channel != "effects" && channel != "music")
        throw ParseError{"volume needs effects or music, not \"" + channel + "\""};
    e.channel = channel == "effects" ? VolumeChannel::Effects : VolumeChannel::Music;
    e.percent = uint8_t(ParseNumber(NextWord(rest), 0, FullVolume, "percent"));
    if (!Trim(rest).empty())
        throw ParseError{"volume takes no further words: \"" + std::string(Trim(rest)) + "\""};
}

// Exactly one UTF-8 encoded character.
char32_t DecodeOneCharacter(std::string_view s)
{
    // These spellings stand for characters that could not be written plainly: a blank or a
    // carriage return at the end of the line has been trimmed away before.
    if (s == "\\r")
        return 13;
    if (s == "\\\\")
        return '\\';
    if (s == "space")
        return ' ';
    const auto bad = [&] { return ParseError{"char needs exactly one character, not \"" + std::string(s) + "\""}; };
    if (s.empty())
        throw bad();
    // The first byte tells the length and gives the top bits. For '€', E2 82 AC, the length is 3
    // and c starts as 0x02; the loop below makes it 0x82 and then 0x20AC.
    const auto b0 = uint8_t(s[0]);
    size_t length = 1;
    char32_t c = b0;
    if (b0 >= 0xF0 && b0 < 0xF8) {
        length = 4;
        c = b0 & 0x07;
    } else if (b0 >= 0xE0) {
        // Bytes from 0xF8 on fail the test above and land here; length 0 marks them as no valid
        // start.
        length = b0 < 0xF0 ? 3 : 0;
        c = b0 & 0x0F;
    } else if (b0 >= 0xC2) {
        length = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0x80) {
        // 0x80 to 0xC1 cannot start a character: they are continuation bytes or would encode ASCII
        // in two bytes.
        length = 0;
    }
    // Catches a cut sequence and a second character alike: "ab" has 2 bytes where 'a' asks for 1.
    if (length == 0 || s.size() != length)
        throw bad();
    for (size_t i = 1; i < length; ++i) {
        const auto b = uint8_t(s[i]);
        if ((b & 0xC0) != 0x80)
            throw bad();
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses characters written longer than needed, such as E0 80 80, which decodes to 0 but must
    // be at least 0x800, and also surrogates and values beyond Unicode.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        throw bad();
    return c;
}

// True means the male hero, as maleHero1 and maleHero2 store it.
bool ParseHeroClass(std::string_view v)
{
    if (v == "krieger")
        return true;
    if (v == "kriegerin")
        return false;
    throw ParseError{"class must be krieger or kriegerin, not \"" + std::string(v) + "\""};
}

void ParseNewGame(std::string_view rest, ScriptEvent& e)
{
    e.ok = true;
    // Cancel counts when it stands alone; next to other words it fails as no KEY=VALUE.
    if (Trim(rest) == "cancel") {
        e.ok = false;
        return;
    }
    // Settings may come in any order. One that is not named keeps its default, and a repeated one
    // takes the last value.
    for (std::string word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
        // Split at the first '=', so a value may hold more of them: name1=a=b gives the name
        // "a=b".
        const size_t eq = word.find('=');
        if (eq == std::string::npos)
            throw ParseError{"newgame expects KEY=VALUE, not \"" + word + "\""};
        const std::string_view key = std::string_view(word).substr(0, eq);
        const std::string value = word.substr(eq + 1);
        NewGameSettings& s = e.settings;
        if (key == "players") {
            if (value == "1")
                s.kind = NewGameSettings::OnePlayer;
            else if (value == "coop")
                s.kind = NewGameSettings::Cooperative;
            else if (value == "deathmatch")
                s.kind = NewGameSettings::Deathmatch;
            else
                throw ParseError{"players must be 1, coop or deathmatch, not \"" + value + "\""};
        } else if (key == "name1") {
            s.name1 = value;
        } else if (key == "name2") {
            s.name2 = value;
        } else if (key == "class1") {
            s.maleHero1 = ParseHeroClass(value);
        } else if (key == "class2") {
            s.maleHero2 = ParseHeroClass(value);
        } else if (key == "map") {
            // map=none turns the own level off and leaves mapLabel as it was.
            s.ownLevel = value != "none";
            if (s.ownLevel)
                s.mapLabel = value;
        } else {
            throw ParseError{"unknown newgame setting \"" + std::string(key) + "\""};
        }
    }
}

// "pad N attach|detach", "pad N down|up BUTTON", "pad N axis AXIS VALUE", with SDL's names.
void ParsePad(std::string_view rest, ScriptEvent& e)
{
    // The number is checked for its form alone; whether such a pad is attached is not known while
    // parsing.
    e.pad.pad = ParseNumber(NextWord(rest), 0, INT32_MAX, "pad number");
    const std::string action = NextWord(rest);
    if (action == "attach" || action == "detach") {
        e.pad.kind = action == "attach" ? PadEvent::Attach : PadEvent::Detach;
    } else if (action == "down" || action == "up") {
        e.pad.kind = action == "down" ? PadEvent::ButtonDown : PadEvent::ButtonUp;
        const std::string name = NextWord(rest);
        const PadButton b = PadButtonFromName(name);
        // Count stands for an unknown name, here and for the axes below.
        if (b == PadButton::Count)
            throw ParseError{"unknown pad button \"" + name + "\""};
        e.pad.control = uint8_t(b);
    } else if (action == "axis") {
        e.pad.kind = PadEvent::Axis;
        const std::string name = NextWord(rest);
        const PadAxis a = PadAxisFromName(name);
        if (a == PadAxis::Count)
            throw ParseError{"unknown pad axis \"" + name + "\""};
        e.pad.control = uint8_t(a);
        e.pad.value = int16_t(ParseNumber(NextWord(rest), -32768, 32767, "axis value"));
    } else {
        throw ParseError{"pad needs attach, detach, down, up or axis, not \"" + action + "\""};
    }
    if (!Trim(rest).empty())
        throw ParseError{"pad takes no further words: \"" + std::string(Trim(rest)) + "\""};
}

void ExpectNoMore(std::string_view rest, std::string_view event)
{
    if (!Trim(rest).empty())
        throw ParseError{std::string(event) + " takes no further words: \"" + std::string(Trim(rest)) + "\""};
}

ScriptEvent ParseLine(std::string_view line)
{
    ScriptEvent e;
    std::string_view rest = line;
    e.tick = ParseNumber(NextWord(rest), 0, INT32_MAX, "tick");
    const std::string event = NextWord(rest);
    // For events with exactly one argument: it fails when there is none and when anything follows
    // it.
    const auto oneWord = [&]() {
        const std::string word = NextWord(rest);
        if (word.empty())
            throw ParseError{event + " needs an argument"};
        ExpectNoMore(rest, event);
        return word;
    };
    if (event == "keydown" || event == "keyup") {
        e.kind = event == "keydown" ? ScriptEventKind::KeyDown : ScriptEventKind::KeyUp;
        e.key = ParseKey(oneWord());
    } else if (event == "char") {
        // Taken as it stands, so that quotes, '#' and the like can be typed too.
        e.kind = ScriptEventKind::Char;
        e.character = DecodeOneCharacter(Trim(rest));
    } else if (event == "click" || event == "close") {
        e.kind = event == "click" ? ScriptEventKind::Click : ScriptEventKind::Close;
        ExpectNoMore(rest, event);
    } else if (event == "menu") {
        e.kind = ScriptEventKind::Menu;
        e.text = oneWord();
        // Looked up now, so a misspelt item stops the script before the game starts instead of
        // being passed over at its tick.
        if (FindMenuHandler(e.text) == nullptr)
            throw ParseError{"unknown menu item \"" + e.text + "\""};
    } else if (event == "resize") {
        e.kind = ScriptEventKind::Resize;
        e.width = ParseNumber(NextWord(rest), 1, 8192, "width");
        e.height = ParseNumber(NextWord(rest), 1, 8192, "height");
        ExpectNoMore(rest, event);
    } else if (event == "answer") {
        e.kind = ScriptEventKind::Answer;
        const std::string word = oneWord();
        if (word != "yes" && word != "no")
            throw ParseError{"answer must be yes or no, not \"" + word + "\""};
        e.yes = word == "yes";
    } else if (event == "file") {
        // The rest of the line, so that paths may hold blanks.
        e.kind = ScriptEventKind::File;
        e.text = std::string(Trim(rest));
        if (e.text.empty())
            throw ParseError{"file needs a path or cancel"};
        // In the event an empty text means cancel, which is why a missing path is refused just
        // above.
        if (e.text == "cancel")
            e.text.clear();
    } else if (event == "newgame") {
        e.kind = ScriptEventKind::NewGame;
        ParseNewGame(rest, e);
    } else if (event == "zoom") {
        e.kind = ScriptEventKind::Zoom;
        const std::string word = oneWord();
        e.zoom = word == "auto" ? ZoomAuto : uint8_t(ParseNumber(word, 1, MaxZoom, "zoom"));
    } else if (event == "pad") {
        e.kind = ScriptEventKind::Pad;
        ParsePad(rest, e);
    } else if (event == "keymap") {
        e.kind = ScriptEventKind::KeyMap;
        ParseKeyMap(rest, e);
    } else if (event == "volume") {
        e.kind = ScriptEventKind::Volume;
        ParseVolume(rest, e);
    } else if (event.empty()) {
        throw ParseError{"an event must follow the tick"};
    } else {
        throw ParseError{"unknown event \"" + event + "\""};
    }
    return e;
}

} // namespace

bool ParseScript(std::string_view text, Script& out, std::string& error)
{
    out.events.clear();
    int32_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // The last line may lack a newline. Then `end` is npos, and npos + 1 would wrap to 0,
        // remove nothing and keep the loop going forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::string_view line = Trim(raw);
        // '#' starts a comment at the front of a line and nowhere else, so "5 char #" types it.
        if (line.empty() || line.front() == '#')
            continue;
        try {
            ScriptEvent e = ParseLine(line);
            // Skipped lines are counted too, so the number matches the one in an editor.
            e.line = lineNumber;
            out.events.push_back(std::move(e));
        } catch (const ParseError& p) {
            // A script is taken whole or not at all: one bad line drops the events before it too.
            out.events.clear();
            error = "line " + std::to_string(lineNumber) + ": " + p.text;
            return false;
        }
    }
    // RunHeadlessScript walks the list once and needs it in tick order. The sort is stable, so
    // events of one tick keep the script's order, and an answer written before the menu line it is
    // for is queued first.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.tick < b.tick; });
    return true;
}

} // namespace ek
