/*
 * Turns chord spans into notes appended to one track of a score. Held and rhythmic chords share
 * ChooseVoicing, which lists the possible voicings and takes the one nearest the previous chord;
 * the caller carries that voicing from span to span. Bass figures, rhythms and arpeggios are
 * parsed once, then start afresh at each span and repeat until it is full. Pitches are MIDI note
 * numbers, and chord roots are pitch classes from 0 to 11.
 */
#include "arrange.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

bool IsChordTone(const Chord& c, int pitch)
{
    int pc = pitch % 12;
    for (int i : c.intervals) {
        if ((c.root + i) % 12 == pc) {
            return true;
        }
    }
    return false;
}

// Depth-first search for rising sets of exactly `voices` tones. `current` is shared by all levels
// of the recursion, so each push is matched by a pop. Sets come out in ascending order, lower
// tones first.
void CollectVoicings(const std::vector<int>& tones, size_t from, int voices, std::vector<int>& current,
                     std::vector<std::vector<int>>& out)
{
    if (static_cast<int>(current.size()) == voices) {
        out.push_back(current);
        return;
    }
    for (size_t i = from; i < tones.size(); ++i) {
        // Neighbouring voices stay within a sixth of each other, the way a section would sit.
        if (!current.empty() && tones[i] - current.back() > 9) {
            // The tones rise, so once one is too far from the voice below, the later ones are too.
            // The limit of 9 semitones also cuts down the number of sets tried.
            break;
        }
        current.push_back(tones[i]);
        CollectVoicings(tones, i + 1, voices, current, out);
        current.pop_back();
    }
}

// Root and third must both be present; the fifth may be left out. The third is the chord's second
// interval, so a suspended chord needs its suspended tone here. A chord with one interval falls
// back to the root.
bool HasEssentials(const Chord& c, const std::vector<int>& v)
{
    bool root = false, third = false;
    int thirdPc = (c.root + (c.intervals.size() > 1 ? c.intervals[1] : 0)) % 12;
    for (int p : v) {
        root = root || p % 12 == c.root;
        third = third || p % 12 == thirdPc;
    }
    return root && third;
}

// `previous` is either empty or has at least `voices` entries, as it is read by voice index.
// Throws when the range has no set of tones with root and third.
std::vector<int> ChooseVoicing(const Chord& c, int low, int high, int voices, const std::vector<int>& previous)
{
    std::vector<int> tones;
    for (int p = low; p <= high; ++p) {
        if (IsChordTone(c, p)) {
            tones.push_back(p);
        }
    }
    std::vector<std::vector<int>> options;
    std::vector<int> current;
    CollectVoicings(tones, 0, voices, current, options);
    const std::vector<int>* best = nullptr;
    int bestCost = INT_MAX;
    for (const std::vector<int>& v : options) {
        if (!HasEssentials(c, v)) {
            continue;
        }
        int cost = 0;
        for (int i = 0; i < voices; ++i) {
            // The cost is the total movement in semitones. The first chord has nothing to follow,
            // so each voice is drawn to the middle of the range: 61 for 52 to 71.
            int target = previous.empty() ? (low + high) / 2 : previous[i];
            cost += std::abs(v[i] - target);
        }
        // The strict comparison lets the earlier set win a tie, which keeps the result repeatable.
        if (cost < bestCost) {
            bestCost = cost;
            best = &v;
        }
    }
    if (!best) {
        throw std::runtime_error("no voicing fits the range");
    }
    return *best;
}

std::vector<uint32_t> ParseRhythm(const std::string& rhythm)
{
    std::vector<uint32_t> lengths;
    std::istringstream in(rhythm);
    std::string w;
    while (in >> w) {
        lengths.push_back(ParseDuration(w));
    }
    return lengths;
}

// R, O and N count from the slash bass, while F, T and L count from the root. The result is never
// below `lowest`.
int BassPitch(const Chord& c, char degree, int lowest)
{
    int pc = c.bass;
    int offset = 0;
    switch (degree) {
    case 'R': break;
    case 'F':
        pc = c.root;
        offset = 7;
        break;
    case 'T':
        pc = c.root;
        offset = c.intervals.size() > 1 ? c.intervals[1] : 4;
        break;
    case 'O': offset = 12; break;
    case 'N': offset = 1; break;
    case 'L':
        pc = c.root;
        offset = -5;
        break;
    default: throw std::runtime_error(std::string("unknown bass degree ") + degree);
    }
    // Finds the first pitch at or above `lowest` with the wanted pitch class; adding 12 keeps the
    // remainder from going negative. With lowest 28 and C (0), 28 % 12 is 4, (0 - 4 + 12) % 12 is
    // 8, and base is 36.
    int base = lowest + ((pc - lowest % 12) + 12) % 12;
    int p = base + offset;
    // A downward offset can leave the range: L on E with lowest 28 gives 23, which is raised an
    // octave to 35.
    while (p < lowest) {
        p += 12;
    }
    return p;
}

} // namespace

void AddHeldChords(Score& s, int track, const std::vector<ChordSpan>& chords, int low, int high, int voices,
                   int velocity)
{
    std::vector<int> previous;
    for (const ChordSpan& span : chords) {
        std::vector<int> v = ChooseVoicing(span.chord, low, high, voices, previous);
        for (int p : v) {
            // Ending 10 ticks early releases a tone before the next chord strikes the same pitch.
            // The length is unsigned, so spans must be longer than 10 ticks.
            s.tracks[track].notes.push_back(
                {span.start, span.length - 10, static_cast<uint8_t>(p), static_cast<uint8_t>(velocity)});
        }
        previous = v;
    }
}

void AddChordRhythm(Score& s, int track, const std::vector<ChordSpan>& chords, int low, int high, int voices,
                    const std::string& rhythm, int velocity)
{
    // The rhythm needs at least one duration, because its size is the divisor when the pattern
    // repeats.
    std::vector<uint32_t> lengths = ParseRhythm(rhythm);
    std::vector<int> previous;
    for (const ChordSpan& span : chords) {
        std::vector<int> v = ChooseVoicing(span.chord, low, high, voices, previous);
        uint32_t at = span.start;
        for (size_t i = 0; at < span.start + span.length; ++i) {
            // The last stroke is cut at the span's end: a rhythm of "h" in a span of three
            // quarters gives a half and a quarter. Without this a chord would sound into the next
            // harmony.
            uint32_t len = std::min(lengths[i % lengths.size()], span.start + span.length - at);
            int vel = std::clamp(velocity + (at == span.start ? 8 : 0), 1, 127);
            for (int p : v) {
                s.tracks[track].notes.push_back({at, len * 9 / 10, static_cast<uint8_t>(p), static_cast<uint8_t>(vel)});
            }
            at += len;
        }
        previous = v;
    }
}

void AddBassLine(Score& s, int track, const std::vector<ChordSpan>& chords, int lowest, const std::string& figure,
                 int velocity, double legato)
{
    std::istringstream in(figure);
    std::vector<std::pair<char, uint32_t>> steps;
    std::string w;
    while (in >> w) {
        size_t colon = w.find(':');
        // The degree is exactly one letter, so the colon must be at index 1. A missing colon gives
        // npos and is rejected as well.
        if (colon != 1) {
            throw std::runtime_error("bad bass step " + w);
        }
        steps.push_back({w[0], ParseDuration(w.substr(2))});
    }
    for (const ChordSpan& span : chords) {
        uint32_t at = span.start;
        for (size_t i = 0; at < span.start + span.length; ++i) {
            // The binding holds a copy, so shortening len for this span leaves the figure intact
            // for the next one.
            auto [degree, len] = steps[i % steps.size()];
            len = std::min(len, span.start + span.length - at);
            // A rest adds no note, but the time below still moves on by its length.
            if (degree != 'r') {
                int vel = std::clamp(velocity + (at == span.start ? 6 : 0), 1, 127);
                uint32_t sounding = static_cast<uint32_t>(len * legato);
                s.tracks[track].notes.push_back({at, sounding,
                                                 static_cast<uint8_t>(BassPitch(span.chord, degree, lowest)),
                                                 static_cast<uint8_t>(vel)});
            }
            at += len;
        }
    }
}

void AddArpeggio(Score& s, int track, const std::vector<ChordSpan>& chords, int low, const std::string& steps,
                 uint32_t step, int velocity, double ring)
{
    std::vector<int> order;
    std::istringstream in(steps);
    int k;
    while (in >> k) {
        order.push_back(k);
    }
    for (const ChordSpan& span : chords) {
        std::vector<int> ladder;
        for (int p = low; p < 128 && ladder.size() < 12; ++p) {
            // The ladder starts on the first root at or above `low`, so step 0 is a root whatever
            // the chord. For Am from 45 it begins 45, 48, 52, 57, 60, and step 4 plays 60.
            if (IsChordTone(span.chord, p) && (!ladder.empty() || p % 12 == span.chord.root)) {
                ladder.push_back(p);
            }
        }
        uint32_t at = span.start;
        for (size_t i = 0; at < span.start + span.length; ++i, at += step) {
            // Steps outside the ladder are held at its ends. The first note of each pass through
            // the pattern is 6 louder.
            int idx = std::clamp(order[i % order.size()], 0, static_cast<int>(ladder.size()) - 1);
            int vel = std::clamp(velocity + (i % order.size() == 0 ? 6 : 0), 1, 127);
            // A ring above 1 lets notes overlap: at 1.6 each one sounds on for 0.6 of a step after
            // the next begins, even across a chord change.
            s.tracks[track].notes.push_back(
                {at, static_cast<uint32_t>(step * ring), static_cast<uint8_t>(ladder[idx]), static_cast<uint8_t>(vel)});
        }
    }
}

void AddRoll(Score& s, int track, uint32_t start, uint32_t length, int pitch, int fromVelocity, int toVelocity)
{
    const uint32_t stroke = kTicksPerQuarter / 8;
    for (uint32_t at = start; at < start + length; at += stroke) {
        // k runs from 0 to just under 1, so the roll approaches toVelocity without reaching it;
        // from 40 to 100, the stroke halfway has 70. A length of zero skips the loop and with it
        // the division.
        double k = static_cast<double>(at - start) / length;
        int v = static_cast<int>(fromVelocity + (toVelocity - fromVelocity) * k);
        s.tracks[track].notes.push_back(
            {at, stroke, static_cast<uint8_t>(pitch), static_cast<uint8_t>(std::clamp(v, 1, 127))});
    }
}

int TimpaniPitch(const Chord& c, bool fifth)
{
    int pc = (c.root + (fifth ? 7 : 0)) % 12;
    // The result lies between 38 and 49. A (9) gives 38 + 7 = 45, and C (0) gives 38 + 10 = 48.
    return 38 + ((pc - 2) + 12) % 12; // from D2 upward
}
