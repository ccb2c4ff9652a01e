/*
 * Models a music player as a state machine driven by SetTick. Opening a track puts its length in
 * ticksLeft_, starting it turns that into an absolute endTick_, and stopping turns the rest back
 * into ticksLeft_. Nothing runs between calls, so a track past its end still counts as playing
 * until GetMusicMode, StopMusic or a successful open clears playing_.
 */
#include "shell/headless/scripted_audio.h"

#include <algorithm>

#include "audio/sounds.h"
#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {

SoundPath::SoundPath(std::string_view path)
{
    // Longer paths are cut to 47 bytes, the last byte being kept for the terminator, so a cut path
    // never compares equal to its full name.
    const size_t n = std::min(path.size(), Capacity);
    path.copy(text, n);
    text[n] = '\0';
}

ScriptedAudio::ScriptedAudio(bool lenient, int notReadyQueries)
    : lenient_(lenient), notReadyQueries_(notReadyQueries == NeverReady ? NeverReady : std::max(notReadyQueries, 0))
{
}

int32_t ScriptedAudio::TrackTicks(std::string_view path)
{
    // The briefing's piece is short, so a long briefing hears it end and stay silent.
    if (path.ends_with(BriefingMusic))
        return BriefingTrackTicks;
    return DefaultTrackTicks;
}

void ScriptedAudio::Log(AudioCall::Kind kind, std::string_view path)
{
    calls_[size_t(loggedCalls_ % CallLogSize)] = {kind, SoundPath(path)};
    ++loggedCalls_;
}

std::string ScriptedAudio::CallLog() const
{
    std::string log;
    // After 20 calls k runs from 4 to 19: the ring's 16 survivors, oldest first.
    for (int64_t k = std::max<int64_t>(loggedCalls_ - CallLogSize, 0); k < loggedCalls_; ++k) {
        const AudioCall& c = calls_[size_t(k % CallLogSize)];
        if (!log.empty())
            log += ", ";
        switch (c.kind) {
        case AudioCall::Kind::Effect: log += "effect "; break;
        case AudioCall::Kind::Stop: log += "stop"; break;
        case AudioCall::Kind::Open: log += "open "; break;
        case AudioCall::Kind::Play: log += "play"; break;
        }
        log += c.file.View();
    }
    return log;
}

void ScriptedAudio::PlayEffect(std::string_view path)
{
    Log(AudioCall::Kind::Effect, path);
    effects.push_back({SoundPath(path), tick_});
}

MusicMode ScriptedAudio::GetMusicMode()
{
    if (notReadyQueries_ == NeverReady)
        return MusicMode::NotReady;
    // With notReadyQueries 2, the third question after an open is the first to get the real state.
    if (notReadyLeft_ > 0) {
        --notReadyLeft_;
        return MusicMode::NotReady;
    }
    if (playing_ && tick_ >= endTick_) {
        playing_ = false;
        ticksLeft_ = 0;
    }
    return playing_ ? MusicMode::Playing : MusicMode::Stopped;
}

void ScriptedAudio::StopMusic()
{
    Log(AudioCall::Kind::Stop);
    ++musicStops;
    if (!playing_)
        return;
    // Started at tick 100 with 600 left, stopped at 250: 700 - 250 leaves 450. A stop past the end
    // leaves 0, so the next start begins anew.
    ticksLeft_ = std::max(endTick_ - tick_, 0);
    playing_ = false;
}

void ScriptedAudio::OpenMusic(const std::string& path)
{
    Log(AudioCall::Kind::Open, path);
    // Throws before any playback state changes, so a refused open leaves the earlier track as it
    // was; only the log shows the attempt.
    if (refuseEvery_ || (!lenient_ && !FileExists(path)))
        throw IoError("Die Musikdatei \"" + path + "\" fehlt.");
    ++musicOpens;
    open_ = path;
    playing_ = false;
    ticksLeft_ = TrackTicks(path);
    notReadyLeft_ = notReadyQueries_;
}

void ScriptedAudio::PlayMusicFile()
{
    Log(AudioCall::Kind::Play);
    if (open_.empty() || playing_)
        return;
    // A track that has run out starts over; a stopped one goes on from where it was stopped.
    if (ticksLeft_ <= 0)
        ticksLeft_ = TrackTicks(open_);
    playing_ = true;
    endTick_ = tick_ + ticksLeft_;
    music.push_back({SoundPath(open_), tick_});
}

void ScriptedAudio::Pause(int milliseconds)
{
    if (!clockFrozen_)
        clockMs_ += std::max(milliseconds, 0);
}

} // namespace ek
