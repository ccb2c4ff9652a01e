#include "shell/game_music.h"

#include "audio/music.h"
#include "shell/platform.h"
#include "world/io_error.h"

namespace ek {
namespace {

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
    MusicRecord& m = g.music;
    if (WasReported(m, piece))
        return;
    if (m.reportedCount < MusicRecord::ReportsKept)
        m.reported[m.reportedCount++].Set(piece);
    if (g.platform)
        g.platform->ShowError(text);
}

} // namespace

void PlayMusic(Game& g, std::string_view piece)
{
    if (!g.audio || !g.checks.musik)
        return;
    try {
        PlayMusic(g.w, *g.audio, g.checks, piece);
    } catch (const IoError& e) {
        // MusicSwitching stays 1, so the keep-alive leaves the player alone until a piece plays again.
        ReportOnce(g, piece, e.what());
    }
}

void KeepMusicAlive(Game& g, std::string_view piece)
{
    if (g.audio && MusicHasEnded(g.w, *g.audio, g.checks))
        PlayMusic(g, piece);
}

} // namespace ek
