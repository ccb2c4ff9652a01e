/*
 * Plays one whole game without a window and sums it up as a BotResult. StartLevel brings the game
 * through menu and briefing into play; then each tick lets DecideKeys read the world, turns its
 * wishes into key events, takes a snapshot, runs the game's timer and tallies the difference. The
 * snapshot must come right before the timer and the tally after it. The game, the bot's memory and
 * the snapshot live together in one BotGame for the length of the run.
 */
#include "bot_run.h"

#include <memory>

#include "bot_brain.h"
#include "play_tally.h"
#include "shell/error_guard.h"
#include "shell/headless/headless_game.h"
#include "shell/input/input.h"
#include "shell/screens/load_level.h"
#include "shell/commands/menu_commands.h"
#include "shell/screens/timer_tick.h"
#include "world/player_keys.h"
#include "world/random.h"

namespace playbot {
namespace {

using ek::Game;

constexpr int32_t PaintWidth = 320; // drawing is not what the bot is about
constexpr int32_t PaintHeight = 240;
// The bot plays player 1 with the very keys the keyboard gives him.
constexpr ek::PlayerKeys Keys = ek::KeysOfPlayer[0];

ek::HeadlessOptions BotOptions(uint64_t seed)
{
    ek::HeadlessOptions o;
    o.seed = seed;
    o.width = o.screenWidth = PaintWidth;
    o.height = o.screenHeight = PaintHeight;
    o.lenientMusic = true;
    return o;
}

// The windowless game with what the bot remembers between ticks.
struct BotGame : ek::HeadlessGame {
    explicit BotGame(uint64_t seed) : ek::HeadlessGame(BotOptions(seed)) {}
    BotMind mind;
    TickBefore before;
};

// Searches from the newest window backwards, so the latest error is reported when several were
// shown.
std::string LastError(const ek::ScriptedPlatform& p)
{
    for (auto it = p.windows.rbegin(); it != p.windows.rend(); ++it)
        if (it->kind == ek::WindowKind::Error)
            return it->text;
    return "das Level ließ sich nicht laden";
}

// A new game of one "Krieger", then the level asked for, and a key press past its briefing.
bool StartLevel(BotGame& bg, const BotLevel& level, uint64_t seed, std::string& error)
{
    Game& g = bg.game;
    ek::StartHeadlessGame(bg);
    g.w.GameState = ek::StateCredits;
    ek::NewGameSettings s;
    s.kind = ek::NewGameSettings::OnePlayer;
    s.ownLevel = !level.mapPath.empty();
    s.mapLabel = level.mapPath;
    s.name1 = "Spielbot";
    s.maleHero1 = true;
    bg.platform.QueueNewGame(s);
    ek::RunGuarded(g, [&] { ek::StartNewGame(g); });
    if (level.mapPath.empty() && level.number > 1)
        ek::RunGuarded(g, [&] { ek::LoadLevel(g, uint8_t(level.number)); });
    // Loading failures are noticed by the state alone: a level that loaded leaves the game at its
    // briefing.
    if (g.w.GameState != ek::StateBriefing) {
        error = LastError(bg.platform);
        return false;
    }
    // Seeded after loading, so play begins from the same random state however many numbers the
    // loading drew.
    ek::SeedRandom(g.w.Random, seed);
    ek::OnCharacter(g, U' ');
    return ek::IsPlayState(g.w.GameState);
}

// Sends an event only when the wish differs from the game's own key state, so a key wanted for ten
// ticks gives one key-down and, later, one key-up.
void Hold(Game& g, int32_t key, bool held)
{
    const bool was = g.w.KeyState[key] == 1;
    if (held && !was)
        ek::OnKeyDown(g, key);
    if (!held && was)
        ek::OnKeyUp(g, key);
}

void PressKeys(BotGame& bg, const BotKeys& k)
{
    Game& g = bg.game;
    Hold(g, Keys.turnLeft, k.turnLeft);
    Hold(g, Keys.turnRight, k.turnRight);
    Hold(g, Keys.forward, k.forward);
    Hold(g, Keys.sword, k.sword);
    Hold(g, Keys.cast, k.cast);
    // Pressed and released within the same tick, unlike the held keys, so each tick that asks for
    // it gives a full press.
    if (k.nextSpell) {
        ek::OnKeyDown(g, Keys.nextSpell);
        ek::OnCharacter(g, char32_t(13)); // Enter types a carriage return
        ek::OnKeyUp(g, Keys.nextSpell);
    }
    // The wish stays set on every tick near the stairs; queueing only when no answer is waiting
    // keeps them from piling up.
    if (k.answerYes && bg.platform.UnusedAnswers() == 0)
        bg.platform.QueueAnswer(true);
}

const char* VerdictReason(BotVerdict v)
{
    switch (v) {
    case BotVerdict::NoWayToKey: return "kein Weg zum Schlüssel";
    case BotVerdict::NoWayToStairs: return "kein Weg zur Treppe";
    case BotVerdict::Playing: break;
    }
    return "";
}

} // namespace

BotResult RunBot(const BotLevel& level, uint64_t seed, int32_t maxTicks, BotProfile profile)
{
    // On the heap because the bot's memory is large: its path queue alone takes 64 bytes per map
    // field.
    auto bg = std::make_unique<BotGame>(seed);
    bg->mind.profile = profile;
    Game& g = bg->game;
    BotResult r;
    if (!StartLevel(*bg, level, seed, r.reason))
        return r;
    const uint8_t startLevel = g.w.LevelNumber;
    PlayTally tally;
    for (; r.ticks < maxTicks; ++r.ticks) {
        ek::SetHeadlessTick(*bg, r.ticks);
        BotKeys keys;
        const BotVerdict v = DecideKeys(g.w, bg->mind, keys);
        if (v != BotVerdict::Playing) {
            r.reason = VerdictReason(v);
            break;
        }
        PressKeys(*bg, keys);
        NoteBefore(g.w, bg->before);
        ek::RunGuarded(g, [&] { ek::OnTimer(g); });
        // Tested before the tally, since the snapshot belongs to the old level and cannot be
        // compared with the new one. The break skips the loop's own increment, so the tick is
        // counted by hand: stairs taken on the first pass give 1, not 0.
        if (g.w.LevelNumber != startLevel) {
            r.won = true;
            ++r.ticks;
            break;
        }
        AddTick(bg->before, g.w, tally);
        if (g.w.ObjectTable[0].health <= 0) {
            r.reason = "gestorben";
            ++r.ticks;
            break;
        }
        if (!ek::IsPlayState(g.w.GameState)) {
            r.reason = "das Spiel endete";
            break;
        }
    }
    // Still without a reason here means the loop used up maxTicks.
    if (!r.won && r.reason.empty())
        r.reason = "keine Timer-Ereignisse mehr";
    r.healthLost = tally.healthLost;
    r.kills = tally.kills;
    r.potions = tally.potions;
    r.manaSpent = tally.manaSpent;
    r.score = g.w.Players[0].score;
    return r;
}

} // namespace playbot
