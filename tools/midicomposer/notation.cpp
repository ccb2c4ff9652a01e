/*
 * Reads the text shorthand for notes, durations and chords and turns it into ticks and pitch
 * numbers. SplitWords cuts the text at blanks and bar lines, and each remaining word is split at
 * its colon into what sounds and for how long. ParseProgression returns chord spans and leaves the
 * score as it is, while AddMelody writes notes straight into a track. Both lay the words end to
 * end from a bar's tick, so one wrong duration shifts all that follows.
 */
#include "notation.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

// Bar lines count as words of their own, also where two pieces of a melody meet without a space.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::string spaced;
    for (char ch : text) {
        if (ch == '|') {
            spaced += " | ";
        } else {
            spaced += ch;
        }
    }
    std::istringstream in(spaced);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

// Only capitals are note letters, which leaves lower-case b free for flats, r for rests and n for
// drum numbers.
int PitchClassOf(char letter)
{
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
    }
}

// Reads a root such as "F#" or "Bb" from the front of text; returns the pitch class.
int TakeRoot(const std::string& text, size_t& pos)
{
    // The length is tested first because there may be nothing left to read, as after the slash in
    // "D/".
    int pc = pos < text.size() ? PitchClassOf(text[pos]) : -1;
    if (pc < 0) {
        throw std::runtime_error("not a note name: " + text);
    }
    ++pos;
    if (pos < text.size() && text[pos] == '#') {
        ++pc;
        ++pos;
    } else if (pos < text.size() && text[pos] == 'b') {
        --pc;
        ++pos;
    }
    // Adding 12 keeps the remainder from going negative: Cb arrives as -1 and becomes 11, B#
    // arrives as 12 and becomes 0.
    return (pc + 12) % 12;
}

std::vector<int> ParseNoteList(const std::string& text)
{
    std::vector<int> pitches;
    // A rest yields no pitches, but AddMelody still moves on by its duration.
    if (text == "r") {
        return pitches;
    }
    std::string inner = text;
    if (!inner.empty() && inner.front() == '[') {
        if (inner.back() != ']') {
            throw std::runtime_error("unclosed chord " + text);
        }
        inner = inner.substr(1, inner.size() - 2);
    }
    std::istringstream parts(inner);
    std::string one;
    while (std::getline(parts, one, ',')) {
        if (!one.empty() && one[0] == 'n') {
            // "[n49,n35]" has lost its brackets by now and gives 49 and 35. These numbers are not
            // checked for range here; AddMelody clamps them.
            pitches.push_back(std::stoi(one.substr(1)));
        } else {
            pitches.push_back(ParsePitch(one));
        }
    }
    return pitches;
}

} // namespace

uint32_t ParseDuration(const std::string& text)
{
    uint32_t total = 0;
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '+')) {
        if (part.empty()) {
            throw std::runtime_error("empty duration in " + text);
        }
        uint32_t d = 0;
        switch (part[0]) {
        case 'w': d = kTicksPerQuarter * 4; break;
        case 'h': d = kTicksPerQuarter * 2; break;
        case 'q': d = kTicksPerQuarter; break;
        case 'e': d = kTicksPerQuarter / 2; break;
        case 's': d = kTicksPerQuarter / 4; break;
        case 't': d = kTicksPerQuarter / 8; break;
        default: throw std::runtime_error("unknown duration " + part);
        }
        // Marks apply from left to right to the value so far: h. is 960 + 480 = 1440, and q3 is
        // 480 * 2 / 3 = 320.
        for (size_t i = 1; i < part.size(); ++i) {
            if (part[i] == '.') {
                d += d / 2;
            } else if (part[i] == '3') {
                d = d * 2 / 3;
            } else {
                throw std::runtime_error("unknown duration mark in " + part);
            }
        }
        total += d;
    }
    return total;
}

int ParsePitch(const std::string& name)
{
    size_t pos = 0;
    int pc = TakeRoot(name, pos);
    // "Cb" and "B#" cross the octave boundary of the written octave number.
    int letterPc = PitchClassOf(name[0]);
    // Cb4 has pitch class 11 but lies just below C4, so its octave drops by one: (4 + 1 - 1) * 12
    // + 11 = 59. B#4 goes the other way, to 72.
    int octaveShift = (letterPc == 0 && pc == 11) ? -1 : (letterPc == 11 && pc == 0) ? 1 : 0;
    if (pos >= name.size() || !std::isdigit(static_cast<unsigned char>(name[pos]))) {
        throw std::runtime_error("note without octave: " + name);
    }
    int octave = std::stoi(name.substr(pos));
    int pitch = (octave + 1 + octaveShift) * 12 + pc;
    if (pitch < 0 || pitch > 127) {
        throw std::runtime_error("note out of range: " + name);
    }
    return pitch;
}

Chord ParseChord(const std::string& symbol)
{
    Chord c;
    size_t pos = 0;
    c.root = TakeRoot(symbol, pos);
    c.bass = c.root;
    std::string quality = symbol.substr(pos);
    // The bass is cut off before the quality is looked up. "D/F#" is left with an empty quality,
    // so it becomes a major triad with root 2 and bass 6.
    size_t slash = quality.find('/');
    if (slash != std::string::npos) {
        size_t bassPos = 0;
        c.bass = TakeRoot(quality.substr(slash + 1), bassPos);
        quality = quality.substr(0, slash);
    }
    if (quality.empty()) {
        c.intervals = {0, 4, 7};
    } else if (quality == "m") {
        c.intervals = {0, 3, 7};
    } else if (quality == "7") {
        c.intervals = {0, 4, 7, 10};
    } else if (quality == "m7") {
        c.intervals = {0, 3, 7, 10};
    } else if (quality == "maj7") {
        c.intervals = {0, 4, 7, 11};
    } else if (quality == "sus4") {
        c.intervals = {0, 5, 7};
    } else if (quality == "sus2") {
        c.intervals = {0, 2, 7};
    } else if (quality == "dim") {
        c.intervals = {0, 3, 6};
    } else if (quality == "aug") {
        c.intervals = {0, 4, 8};
    } else if (quality == "5") {
        c.intervals = {0, 7};
    } else {
        throw std::runtime_error("unknown chord " + symbol);
    }
    return c;
}

std::vector<ChordSpan> ParseProgression(const Score& s, int firstBar, const std::string& text)
{
    std::vector<ChordSpan> spans;
    uint32_t at = BarTick(s, firstBar);
    for (const std::string& word : SplitWords(text)) {
        if (word == "|") {
            continue;
        }
        size_t colon = word.find(':');
        // A chord without a colon fills a whole bar. In "Em:h A:h" each takes 960 ticks, so the
        // two share a bar of four beats.
        uint32_t length = colon == std::string::npos ? TicksPerBar(s) : ParseDuration(word.substr(colon + 1));
        spans.push_back({at, length, ParseChord(word.substr(0, colon))});
        at += length;
    }
    return spans;
}

uint32_t AddMelody(Score& s, int track, int firstBar, const std::string& text, int velocity, double legato,
                   int transpose)
{
    const uint32_t origin = BarTick(s, firstBar);
    const uint32_t bar = TicksPerBar(s);
    const uint32_t beat = kTicksPerQuarter;
    uint32_t at = origin;
    for (const std::string& word : SplitWords(text)) {
        if (word == "|") {
            // Counted from the melody's own start. Throwing here keeps a bar that is too long or
            // too short from putting the rest out of step with the other parts.
            if ((at - origin) % bar != 0) {
                throw std::runtime_error("bar line off the bar in melody near: " + word + " at tick " +
                                         std::to_string(at) + " of \"" + text + "\"");
            }
            continue;
        }
        std::string token = word;
        int accent = 0;
        // Accents add up, and they must be gone before ParseDuration runs, which rejects the mark.
        while (!token.empty() && token.back() == '!') {
            accent += 14;
            token.pop_back();
        }
        size_t colon = token.find(':');
        if (colon == std::string::npos) {
            throw std::runtime_error("note without duration: " + word);
        }
        uint32_t length = ParseDuration(token.substr(colon + 1));
        // A touch of weight on the strong beats keeps the phrases from sounding mechanical.
        uint32_t inBar = (at - origin) % bar;
        // With velocity 96, a note at the start of a bar gets 104, one on another beat 99 and one
        // between beats 96.
        int lift = inBar == 0 ? 8 : (inBar % beat == 0 ? 3 : 0);
        // The floor is 1 because a MIDI note-on with velocity 0 counts as a note-off.
        int v = std::clamp(velocity + accent + lift, 1, 127);
        // Legato shortens the sound, not the time taken: at 0.92 a quarter sounds for 441 of its
        // 480 ticks.
        uint32_t sounding = std::max<uint32_t>(30, static_cast<uint32_t>(length * legato));
        for (int pitch : ParseNoteList(token.substr(0, colon))) {
            // Clamping comes before the cast to eight bits, which would wrap a negative pitch
            // round.
            int p = std::clamp(pitch + transpose, 0, 127);
            s.tracks[track].notes.push_back({at, sounding, static_cast<uint8_t>(p), static_cast<uint8_t>(v)});
        }
        // Moves on once per word by the written length, so the notes of a chord share one start.
        at += length;
    }
    return at;
}
