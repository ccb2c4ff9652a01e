// libFuzzer calls a plain C function with no context to pass along, so the process-wide parts (the
// sheets, the scratch folder) live in one function-local record, made once by
// StartFuzzSession and never torn down. Every input still gets a Game of its own.
#include "fuzz_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "play_actions.h"
#include "shell/input/window_events.h"
#include "shell/screens/timer_tick.h"
#include "world/hiscores.h"
#include "world/io_error.h"
#include "world/random.h"
#include "world/safe_file.h"
#include "world_invariants.h"

namespace ek {
namespace {

struct FuzzSession {
    bool started = false;
    SpriteSheets sheets;
    std::string scratch;
};

FuzzSession& Session()
{
    static FuzzSession session;
    return session;
}

void RemoveScratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(Session().scratch, ignored);
}

bool InPlay(uint8_t state) { return state == StatePlaying || state == StatePlayingTwo; }

void CheckAfterTick(const WorldState& w, int tick)
{
    const WorldCheck c = CheckWorld(w, true);
    if (c.found == 0)
        return;
    for (const WorldFaultReport& r : c.first)
        if (r.fault != WorldFault::None)
            std::fprintf(stderr, "fuzz: after tick %d: %s (slot %d): %s\n", tick, WorldFaultName(r.fault), r.slot,
                         r.detail.c_str());
    std::abort();
}

} // namespace

FuzzGame::FuzzGame() : HeadlessGame(HeadlessOptions{1, FuzzWidth, FuzzHeight, FuzzWidth, FuzzHeight, true})
{
    std::swap(game.sheets, Session().sheets);
    CreateFrame(game.frame, FuzzWidth, FuzzHeight);
    SeedRandom(game.w.Random, 1);
    ResetHiscores(game.w);
    game.keepHiscoreFile = true; // thousands of lost games a second must not rewrite the game's folder
    OnWindowResize(game);
}

FuzzGame::~FuzzGame() { std::swap(game.sheets, Session().sheets); }

SplitInput SplitFuzzInput(const uint8_t* data, size_t size, size_t fileBytes)
{
    SplitInput s;
    const size_t n = size < fileBytes ? size : fileBytes;
    s.file.assign(data, data + n);
    s.actions = data + n;
    s.actionBytes = size - n;
    return s;
}

std::string WriteScratchFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = Session().scratch + "/" + name;
    WriteFileSafely(path, bytes);
    return path;
}

void PlayFuzzTicks(FuzzGame& f, const uint8_t* actions, size_t actionBytes, int ticks)
{
    Game& g = f.game;
    size_t next = 0;
    for (int t = 0; t < ticks; ++t) {
        SetHeadlessTick(f, f.tick);
        ++f.tick;
        // Failures the game reports in its error box (a level jump to a missing file) are part of play;
        // anything else that escapes is a finding.
        try {
            if (g.w.GameState == StateBriefing) {
                LeaveBriefingByKey(g);
            } else if (InPlay(g.w.GameState) && next < actionBytes) {
                PlayAction a;
                next += size_t(DecodePlayAction(actions + next, int(std::min<size_t>(actionBytes - next, 3)), a));
                ApplyPlayAction(g, f.platform, a);
            }
            OnTimer(g);
        } catch (const IoError&) {
        }
        CheckAfterTick(g.w, t);
    }
}

void StartFuzzSession()
{
    FuzzSession& s = Session();
    if (s.started)
        return;
    if (chdir(EK_GAME_DIR) != 0) {
        std::fprintf(stderr, "fuzz: cannot enter the game folder %s\n", EK_GAME_DIR);
        std::exit(2);
    }
    s.started = true;
    LoadSpriteSheets(s.sheets);
    char pattern[] = "/tmp/ek-fuzz-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) {
        std::fprintf(stderr, "fuzz: no scratch folder\n");
        std::exit(2);
    }
    s.scratch = dir;
    std::atexit(RemoveScratch);
}

} // namespace ek
