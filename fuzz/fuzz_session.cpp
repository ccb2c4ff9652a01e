// libFuzzer calls a plain C function with no context to pass along, so the process-wide parts (the
// sheets, the game, its fresh state, the scratch folder) live in one function-local record, made once
// by StartFuzzSession and kept to the end of the process. Making a game and loading its start costs
// more than the play of an input, so each input gets the one game back as the start left it, by copy.
#include "fuzz_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "play_actions.h"
#include "shell/input/window_events.h"
#include "shell/screens/timer_tick.h"
#include "sim/game_over.h"
#include "world/hiscores.h"
#include "world/io_error.h"
#include "world/random.h"
#include "world_invariants.h"

namespace ek {
namespace {

// Every part of a game that an input's play can change, as the target's start left it. The frame's
// pixels are cleared instead; the sheets, the frame's drawing crew and the recording (which has no
// folder here) are never changed by play.
struct FuzzStart {
    std::unique_ptr<WorldState> w;
    ScriptedPlatform platform;
    ScriptedAudio audio;
    MusicRecord musicRecord;
    MenuChecks checks;
    PlayerFiles files;
    PadTable pads;
    KeyMap keyMap;
    Volumes volumes;
    FixedText<160> caption;
};

struct FuzzSession {
    bool started = false;
    SpriteSheets sheets; // lent to the game that plays, for its lifetime
    std::string scratch;
    std::unique_ptr<FuzzGame> game;
    std::optional<FuzzStart> start;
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

// The ticks behind "GAME OVER" play on as any others; what only they reach comes after them, so a fallen
// hero's count is let run down to its last tick.
void SkipGameOverCount(WorldState& w)
{
    if (InPlay(w.GameState) && w.GameOverTimer > 0 && w.GameOverTimer < GameOverTicks)
        w.GameOverTimer = GameOverTicks;
}

FuzzStart KeepStart(const FuzzGame& f)
{
    const Game& g = f.game;
    return FuzzStart{std::make_unique<WorldState>(g.w),
                     f.platform,
                     f.audio,
                     g.musicRecord,
                     g.checks,
                     g.files,
                     g.pads,
                     g.keyMap,
                     g.volumes,
                     g.caption};
}

// The canvas settings a drawing leaves behind go back to a new frame's.
void ResetCanvas(OffscreenFrame& f)
{
    static const OffscreenFrame fresh;
    f.fontSize = fresh.fontSize;
    f.fontColour = fresh.fontColour;
    f.brushColour = fresh.brushColour;
    f.brushClear = fresh.brushClear;
    f.penColour = fresh.penColour;
    f.penClear = fresh.penClear;
}

void RestoreStart(FuzzGame& f, const FuzzStart& s)
{
    Game& g = f.game;
    g.w = *s.w;
    f.platform = s.platform;
    f.audio = s.audio;
    g.musicRecord = s.musicRecord;
    g.checks = s.checks;
    g.files = s.files;
    g.pads = s.pads;
    g.keyMap = s.keyMap;
    g.volumes = s.volumes;
    g.caption = s.caption;
    g.undrawn = false;
    g.keyboardPointing[0] = g.keyboardPointing[1] = 0;
    g.netNote.clear();
    ClearFrame(g.frame);
    ResetCanvas(g.frame);
    f.tick = 0;
    f.closed = false;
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

FuzzGame& FreshFuzzGame(void (*prepare)(FuzzGame&))
{
    FuzzSession& s = Session();
    if (!s.game) {
        s.game = std::make_unique<FuzzGame>();
        if (prepare)
            prepare(*s.game);
        s.start.emplace(KeepStart(*s.game));
        return *s.game;
    }
    RestoreStart(*s.game, *s.start);
    return *s.game;
}

SplitInput SplitFuzzInput(const uint8_t* data, size_t size, size_t fileBytes)
{
    SplitInput s;
    const size_t n = size < fileBytes ? size : fileBytes;
    s.file.assign(data, data + n);
    s.actions = data + n;
    s.actionBytes = size - n;
    return s;
}

// A plain write: the scratch file is read back at once and never needs to survive a power cut.
std::string WriteScratchFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = Session().scratch + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", path.c_str());
        std::exit(2);
    }
    return path;
}

void PlayFuzzTicks(FuzzGame& f, const uint8_t* actions, size_t actionBytes, int ticks, bool drawLast)
{
    Game& g = f.game;
    size_t next = 0;
    for (int left = ticks; left > 0; --left) {
        g.undrawn = left > 1 || !drawLast;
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
        CheckAfterTick(g.w, ticks - left);
        SkipGameOverCount(g.w);
        // The hiscore table, the ending, the title and the credits read nothing the input brought: one
        // more tick of them, the drawn one, is all they give.
        if (left > 2 && !InPlay(g.w.GameState) && g.w.GameState != StateBriefing)
            left = 2;
    }
    g.undrawn = false;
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
    // Every input writes its file there: a folder in memory where the machine has one.
    char shared[] = "/dev/shm/ek-fuzz-XXXXXX";
    char temporary[] = "/tmp/ek-fuzz-XXXXXX";
    const char* dir = mkdtemp(shared);
    if (!dir)
        dir = mkdtemp(temporary);
    if (!dir) {
        std::fprintf(stderr, "fuzz: no scratch folder\n");
        std::exit(2);
    }
    s.scratch = dir;
    std::atexit(RemoveScratch);
}

} // namespace ek
