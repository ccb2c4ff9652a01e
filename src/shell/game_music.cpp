#include "shell/game_music.h"

#include "audio/music.h"
#include "audio/sounds.h"
#include "shell/platform.h"
#include "world/io_error.h"

namespace ek {
namespace {

// The piece a screen starts with; in play the keep-alive may have gone on to the other dungeon tune.
std::string_view ScreenPiece(uint8_t state)
{
    if (state == StateBriefing)
        return BriefingMusic;
    if (IsPlayState(state))
        return DungeonMusic[0];
    if (state == StateHiscores)
        return HiscoreMusic;
    return IntroMusic; // start, title, credits and ending
}

bool BelongsToScreen(uint8_t state, std::string_view piece)
{
    return piece == ScreenPiece(state) || (IsPlayState(state) && piece == DungeonMusic[1]);
}

bool WasReported(const MusicRecord& m, std::string_view piece)
{
    for (int i = 0; i < m.reportedCount; ++i)
        if (m.reported[i].View() == piece)
            return true;
    return false;
}

// Once per piece: the briefing is left on every key, and a box on each would lock the player in.
void ReportOnce(Game& g, std::string_view piece, const char* text)
{
    MusicRecord& m = g.musicRecord;
    if (WasReported(m, piece))
        return;
    if (m.reportedCount < MusicRecord::ReportsKept)
        m.reported[m.reportedCount++].Set(piece);
    g.platform.ShowError(text);
}

} // namespace

void PlayMusic(Game& g, std::string_view piece)
{
    if (!g.checks.music)
        return;
    try {
        SwitchMusicTrack(g.w, g.audio, g.checks, piece);
        g.musicRecord.open.Set(piece);
    } catch (const IoError& e) {
        // MusicSwitching stays 1, so the keep-alive leaves the player alone until a piece plays again.
        g.musicRecord.open.Clear();
        ReportOnce(g, piece, e.what());
    }
}

void KeepMusicAlive(Game& g, std::string_view piece)
{
    if (MusicHasEnded(g.w, g.audio, g.checks))
        PlayMusic(g, piece);
}

void SeedTunes(Game& g, uint64_t seed) { SeedRandom(g.musicRecord.tunes, seed); }

void SwitchMusic(Game& g)
{
    // Requests made while the music was off went unheard, so the open piece may be another screen's.
    if (!g.checks.music && !BelongsToScreen(g.w.GameState, g.musicRecord.open.View())) {
        g.checks.music = true;
        PlayMusic(g, ScreenPiece(g.w.GameState));
        return;
    }
    ToggleMusic(g.checks, g.audio);
}

} // namespace ek
