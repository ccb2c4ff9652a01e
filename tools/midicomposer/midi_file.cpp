/*
 * Turns a Score into the bytes of a MIDI file. Each track first becomes a list of RawEvents with
 * absolute ticks; EncodeTrack then sorts the list, replaces the ticks by gaps from the event
 * before and wraps the result in a chunk that states its length. All chunks are given the same end
 * tick, worked out from the whole score.
 */
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

struct RawEvent {
    uint32_t tick;
    int order; // at the same tick: set-up first, then note-offs, then note-ons
    std::vector<uint8_t> bytes;
};

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

// Each byte holds seven bits, and its top bit says that more follow. The groups come out lowest
// first and are written backwards: 480 splits into 0x60 and 3 and becomes 83 60. Five groups are
// enough for 32 bits, and zero still gives one byte.
void PutVariableLength(std::vector<uint8_t>& out, uint32_t v)
{
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = static_cast<uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v != 0);
    while (n > 1) {
        out.push_back(static_cast<uint8_t>(groups[--n] | 0x80));
    }
    out.push_back(groups[0]);
}

std::vector<uint8_t> MetaText(uint8_t type, const std::string& text)
{
    std::vector<uint8_t> b = {0xFF, type};
    PutVariableLength(b, static_cast<uint32_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    return b;
}

std::vector<uint8_t> EncodeTrack(std::vector<RawEvent> events, uint32_t end)
{
    std::stable_sort(events.begin(), events.end(), [](const RawEvent& a, const RawEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    uint32_t at = 0;
    for (const RawEvent& e : events) {
        PutVariableLength(body, e.tick - at);
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        at = e.tick;
    }
    // The end marker waits until `end`. If an event already lies past it, the gap is 0, as the
    // unsigned difference would wrap round.
    PutVariableLength(body, end > at ? end - at : 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
    PutBigEndian(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<RawEvent> ConductorEvents(const Score& s)
{
    std::vector<RawEvent> events;
    events.push_back({0, 0, MetaText(0x03, "Emberkeep")});
    events.push_back({0, 0, {0xFF, 0x58, 0x04, static_cast<uint8_t>(s.beatsPerBar), 2, 24, 8}});
    for (const TempoChange& t : s.tempo) {
        // MIDI stores tempo as microseconds per quarter note: 80 bpm gives 750000, which fits the
        // three bytes.
        uint32_t micros = static_cast<uint32_t>(std::lround(60000000.0 / t.bpm));
        std::vector<uint8_t> b = {0xFF, 0x51, 0x03};
        PutBigEndian(b, micros, 3);
        events.push_back({t.tick, 1, b});
    }
    return events;
}

std::vector<RawEvent> InstrumentEvents(const Track& t, double volumeScale)
{
    const uint8_t ch = t.channel & 0x0F;
    std::vector<RawEvent> events;
    events.push_back({0, 0, MetaText(0x03, t.name)});
    // Channel 9, counted from 0, is the General MIDI drum channel, where the note number picks the
    // instrument, so no program is sent.
    if (ch != 9) {
        events.push_back({0, 0, {static_cast<uint8_t>(0xC0 | ch), t.program}});
    }
    // For example, volume 118 at a scale of 0.69 is 81.42 and is sent as 81.
    const int volume = std::clamp(static_cast<int>(std::lround(t.volume * volumeScale)), 1, 127);
    events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 7, static_cast<uint8_t>(volume)}});
    events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 10, t.pan}});
    events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 91, t.reverb}});
    // Expression starts full, so a fade from an earlier playing does not carry over. A ramp that
    // begins at tick 0 still wins, since its order is 1.
    events.push_back({0, 0, {static_cast<uint8_t>(0xB0 | ch), 11, 127}});
    for (const ControlChange& c : t.controls) {
        events.push_back({c.tick, 1, {static_cast<uint8_t>(0xB0 | ch), c.controller, c.value}});
    }
    for (const Note& n : t.notes) {
        events.push_back({n.start, 3, {static_cast<uint8_t>(0x90 | ch), n.pitch, n.velocity}});
        // Order 2 puts this ahead of a note-on at the same tick; otherwise a repeated pitch held
        // for its full length would have its second note cut off at once.
        events.push_back({n.start + n.length, 2, {static_cast<uint8_t>(0x80 | ch), n.pitch, 0}});
    }
    return events;
}

} // namespace

std::vector<uint8_t> EncodeMidiFile(const Score& s)
{
    const uint32_t end = ScoreEnd(s) + kTicksPerQuarter;
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    // One more than the instruments, for the conductor track.
    PutBigEndian(out, static_cast<uint32_t>(s.tracks.size() + 1), 2);
    PutBigEndian(out, kTicksPerQuarter, 2);
    std::vector<uint8_t> conductor = EncodeTrack(ConductorEvents(s), end);
    out.insert(out.end(), conductor.begin(), conductor.end());
    for (const Track& t : s.tracks) {
        std::vector<uint8_t> chunk = EncodeTrack(InstrumentEvents(t, s.volumeScale), end);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

bool WriteMidiFile(const Score& s, const std::string& path)
{
    std::vector<uint8_t> bytes = EncodeMidiFile(s);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
