/*
 * Stands in for a player by keeping a mode, an opened path and a count of queries. OpenMusic
 * refills that count, PlayMusicFile starts it running and GetMusicMode uses it up, so a track's
 * length is measured in queries, not time. Requests go through Log into a ring.
 */
#include "audio/silent_audio.h"

#include <algorithm>

namespace ek {

void SilentAudio::PlayEffect(std::string_view path) { Log(AudioLogKind::Effect, path); }

MusicMode SilentAudio::GetMusicMode()
{
    // With trackQueries_ at 3, three queries answer Playing and the fourth Stopped.
    if (mode_ == MusicMode::Playing && trackQueries_ > 0) {
        if (queriesLeft_ <= 0)
            mode_ = MusicMode::Stopped;
        else
            --queriesLeft_;
    }
    return mode_;
}

void SilentAudio::StopMusic()
{
    mode_ = MusicMode::Stopped;
    Log(AudioLogKind::MusicStop, opened_);
}

void SilentAudio::OpenMusic(const std::string& path)
{
    opened_ = path;
    mode_ = MusicMode::Stopped;
    queriesLeft_ = trackQueries_;
    Log(AudioLogKind::MusicOpen, path);
}

void SilentAudio::PlayMusicFile()
{
    if (opened_.empty())
        return;
    // A track that had ended starts over; a stopped one goes on with what was left of it.
    if (queriesLeft_ <= 0)
        queriesLeft_ = trackQueries_;
    mode_ = MusicMode::Playing;
    Log(AudioLogKind::MusicPlay, opened_);
}

void SilentAudio::Pause(int milliseconds) { clockMs_ += std::max(milliseconds, 0); }

const AudioLogEntry& SilentAudio::LogEntry(int index) const
{
    // After 300 entries the oldest kept is number 44, so index 0 reads log_[44] and index 255
    // reads log_[43].
    const int64_t oldest = logCount_ - LogCount();
    const int64_t at = oldest + std::clamp(index, 0, std::max(LogCount() - 1, 0));
    return log_[at % LogCapacity];
}

void SilentAudio::Log(AudioLogKind kind, std::string_view path)
{
    AudioLogEntry& e = log_[logCount_ % LogCapacity];
    e.tick = tick_;
    e.kind = kind;
    const size_t n = std::min(path.size(), sizeof e.path - 1);
    path.copy(e.path, n);
    e.path[n] = '\0';
    ++logCount_;
}

} // namespace ek
