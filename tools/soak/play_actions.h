// What a player at the keyboard can do between two timer events, as small numbered actions: hold or let
// go of a game key, press Enter or Q for the next spell, type a cheat. Drawn from random numbers by the
// soak run and from input bytes by the fuzz targets, delivered through the window's own key handlers.
#pragma once
#include <cstdint>

#include "shell/game.h"
#include "shell/headless/scripted_platform.h"

namespace ek {

// The keys both players play with (cursor keys, Ctrl, Alt; D, G, R, F, A, Y).
constexpr int PlayKeyCount = 12;
int32_t PlayKeyCode(int index);

enum class PlayActionKind : uint8_t { None, KeyDown, KeyUp, NextSpell1, NextSpell2, Cheat, Answer };

// One of the codes the game knows, or a level jump whose two characters are given.
enum class CheatCode : uint8_t { Megacheat, Transformation, Purge, DebugMode, LevelJump };
constexpr int CheatCodeCount = 5;

struct PlayAction {
    PlayActionKind kind = PlayActionKind::None;
    uint8_t key = 0; // index into the play keys
    CheatCode cheat = CheatCode::Megacheat;
    char jump[2] = {'0', '1'};
    bool yes = false; // Answer: the reply queued for the next question
};

// Decodes one action from up to three bytes; returns how many it used (at least one).
int DecodePlayAction(const uint8_t* bytes, int available, PlayAction& out);
// The bytes DecodePlayAction reads as this action (a jump's characters from "0123456789x "); into
// `out`, returning how many.
int EncodePlayAction(const PlayAction& a, uint8_t out[3]);
// The same action drawn from a generator of the soak run.
PlayAction RandomPlayAction(RandomState& r);

// Delivers the action as the window would: key events, character events, a queued answer.
void ApplyPlayAction(Game& g, ScriptedPlatform& platform, const PlayAction& a);
// The character event that ends the briefing (and counts for the cheat buffer, as in the game).
void LeaveBriefingByKey(Game& g);

} // namespace ek
