// Writing a .ekrep as the game goes. Every tick reaches the file the moment it is played: the header is
// written once, then each record is written at the file's end, and a run of unchanged ticks is counted
// up in place in its own count byte. A killed game thus leaves a file that plays up to its last tick;
// the whole-file replacement of safe_file would rewrite the growing file every tick. Nothing is
// allocated after Open. Used by the shell's recorder.
#pragma once
#include <cstdint>
#include <string>

#include "replay/replay_format.h"
#include "world/world_state.h"

namespace ek {

class ReplayWriter {
public:
    ReplayWriter() = default;
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;
    ~ReplayWriter();

    // Creates the file (never over an existing one) and writes the header and the start. Throws IoError.
    void Open(const std::string& path, const ReplayHeader& header, const WorldState& start);
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    int32_t Ticks() const { return ticks_; }

    void Event(const ReplayEvent& e);
    void Answer(bool yes);
    // One tick played with these key bits; every ReplayDigestInterval ticks the caller adds Digest.
    void Tick(uint16_t keys);
    void Digest(uint64_t digest);
    // Marks the replay complete and closes it; a failed write before only left the file shorter.
    void Finish();

private:
    void Append(const uint8_t* bytes, size_t n);
    void Close();

    int fd_ = -1;
    std::string path_;
    uint64_t end_ = 0;        // the file's length so far
    uint64_t runCountAt_ = 0; // where the open run's count byte lies; 0: no run open
    uint8_t runCount_ = 0;
    uint16_t keys_ = 0;
    int32_t ticks_ = 0;
    bool failed_ = false; // a write failed (a full disk): the game goes on unrecorded
};

} // namespace ek
