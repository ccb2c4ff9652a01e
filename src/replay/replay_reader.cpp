/*
 * Reads a replay from memory: the header first, whose refusal rejects the whole file, then one
 * input record after another until the stream ends. The first event after a played tick opens the
 * next one, and a tick record closes it with the current keys. However the stream ends, it goes
 * through Stop, which takes back a tick that was opened but never played.
 */
#include "replay/replay_reader.h"

#include "replay/replay_bytes.h"
#include "replay/replay_header.h"
#include "world/safe_file.h"

namespace ek {
namespace {

struct StreamReader {
    ReplayFile& out;
    ByteCursor in;
    uint16_t keys = 0;
    bool tickOpen = false; // the inputs of the next tick have begun: its answer count is fixed

    void OpenTick()
    {
        // Further events before CloseTick change nothing, so a tick with three events keeps the
        // index of the first.
        if (tickOpen)
            return;
        ReplayTick t;
        t.firstEvent = uint32_t(out.events.size());
        // Answers do not open a tick, so only those read before its first event count. Two
        // answers, a key event and a third answer give the tick answersBefore 2.
        t.answersBefore = uint32_t(out.answers.size());
        out.ticks.push_back(t);
        tickOpen = true;
    }
    // The open tick is played: its keys are the current ones.
    void CloseTick()
    {
        // A tick without events has not been opened yet; it gets an empty event range at the
        // current end.
        OpenTick();
        out.ticks.back().keys = keys;
        tickOpen = false;
    }
    // An open tick already has its entry in the list but has not been played, so it is left out.
    int32_t Played() const { return out.TickCount() - (tickOpen ? 1 : 0); }

    // False at the end of the stream, good or bad; `out.ending` says which.
    bool ReadRecord()
    {
        const size_t at = in.pos;
        if (!in.Has(1))
            return Stop(ReplayEnding::Cut, at);
        const uint8_t tag = in.U8();
        switch (tag) {
        case TagTicks: {
            const uint8_t n = in.U8();
            if (in.failed)
                return Stop(ReplayEnding::Cut, at);
            if (n == 0)
                return Stop(ReplayEnding::Damaged, at);
            for (int i = 0; i < n; ++i) {
                // Tested for each tick, so a run that crosses the limit keeps the ticks before it.
                // Only the first tick of a run takes the waiting events: with 2 waiting at the
                // start and n = 3, the ticks begin at events 0, 2 and 2.
                if (Played() >= ReplayMaxTicks)
                    return Stop(ReplayEnding::Damaged, at);
                CloseTick();
            }
            return true;
        }
        case TagKeys: {
            const uint16_t k = uint16_t(in.Le(2));
            if (in.failed)
                return Stop(ReplayEnding::Cut, at);
            // Only bits 0 to 13 belong to keys; a set bit 14 or 15 marks damage.
            if (k >> ReplayKeyCount)
                return Stop(ReplayEnding::Damaged, at);
            keys = k;
            return true;
        }
        case TagKeyDown:
        case TagKeyUp:
        case TagCharacter:
        case TagClick: return ReadEvent(ReplayEventKind(tag), at);
        case TagAnswer: {
            const uint8_t yes = in.U8();
            if (in.failed)
                return Stop(ReplayEnding::Cut, at);
            if (yes > 1 || out.answers.size() >= size_t(ReplayMaxEvents))
                return Stop(ReplayEnding::Damaged, at);
            out.answers.push_back(yes);
            return true;
        }
        case TagDigest: {
            const uint64_t d = in.Le(8);
            if (in.failed)
                return Stop(ReplayEnding::Cut, at);
            const int32_t played = Played();
            // Digests must ascend strictly, so a second one after the same number of played ticks
            // is damage.
            if (!out.digests.empty() && out.digests.back().ticks >= played)
                return Stop(ReplayEnding::Damaged, at);
            out.digests.push_back({played, d});
            return true;
        }
        case TagEnd: return Stop(ReplayEnding::Complete, at);
        }
        return Stop(ReplayEnding::Damaged, at);
    }

    bool ReadEvent(ReplayEventKind kind, size_t at)
    {
        ReplayEvent e;
        e.kind = kind;
        if (kind == ReplayEventKind::KeyDown || kind == ReplayEventKind::KeyUp)
            e.value = in.U8();
        else if (kind == ReplayEventKind::Character)
            e.value = uint32_t(in.Le(4));
        if (in.failed)
            return Stop(ReplayEnding::Cut, at);
        if (out.events.size() >= size_t(ReplayMaxEvents) || e.value > 0x10FFFF)
            return Stop(ReplayEnding::Damaged, at);
        // Opened only after the event has passed its checks, and before it is stored, so that
        // firstEvent points at this event.
        OpenTick();
        out.events.push_back(e);
        return true;
    }

    // The inputs of a tick that was never played are dropped; the digests beyond the last tick too.
    bool Stop(ReplayEnding ending, size_t at)
    {
        if (tickOpen) {
            // The open tick's events are the last in the list, so cutting at its first index
            // removes just those: with 10 stored and firstEvent 8, two go.
            out.events.resize(out.ticks.back().firstEvent);
            out.ticks.pop_back();
            tickOpen = false;
        }
        out.ending = ending;
        const std::string last = std::to_string(out.TickCount());
        if (ending == ReplayEnding::Cut)
            out.endingText = "Die Aufnahme bricht nach Tick " + last + " ab; sie läuft bis dorthin.";
        else if (ending == ReplayEnding::Damaged)
            out.endingText =
                "Die Wiederholung ist ab Byte " + std::to_string(at) + " beschädigt; sie läuft bis Tick " + last + ".";
        return false;
    }
};

} // namespace

bool ReadReplay(const std::vector<uint8_t>& bytes, ReplayFile& out, std::string& error)
{
    // Bytes past the limit are out of the cursor's reach, so a stream that runs on beyond it ends
    // there as cut.
    ByteCursor in{bytes.data(), bytes.size() < ReplayMaxFileBytes ? bytes.size() : ReplayMaxFileBytes};
    ReplayFile r;
    error = DecodeReplayHeader(in, r.header, *r.start);
    if (!error.empty())
        return false;
    r.inputsAt = in.pos;
    StreamReader s{r, in};
    while (s.ReadRecord()) {
    }
    // The caller's replay is replaced only here, so a refused file leaves it as it was.
    out = std::move(r);
    return true;
}

bool ReadReplayFile(const std::string& path, ReplayFile& out, std::string& error)
{
    return ReadReplay(ReadFilePrefix(path, ReplayMaxFileBytes), out, error);
}

} // namespace ek
