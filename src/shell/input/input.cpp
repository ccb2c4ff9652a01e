#include "shell/input/input.h"

#include <cstring>

#include "audio/sound_queue.h"
#include "shell/input/direct_steering.h"
#include "shell/game_music.h"
#include "shell/net/network_game.h"
#include "shell/commands/menu_commands.h"
#include "shell/screens/play_steps.h"
#include "shell/screens/timer_tick.h"
#include "sim/cheats.h"
#include "world/player_keys.h"

namespace ek {

// Any key or click ends the briefing; keys held since the level loaded must be pressed anew.
void LeaveBriefing(Game& g)
{
    WorldState& w = g.w;
    QueueSound(w, ConfirmSound);
    ClearKeyState(w);
    PlayMusic(g, DungeonMusic[0]);
    w.GameState = PlayStateForPlayers(w);
}

void ChooseNextSpell(WorldState& w, int player)
{
    QueueSound(w, SpellChosenSound);
    PlayerState& ps = w.Players[player];
    ps.spell = uint8_t(ps.spell + 1);
    if (ps.spell >= SpellCount)
        ps.spell = 0;
}

// Every key leaves the briefing, also those that type nothing (cursor keys, Ctrl, Alt), and is not
// held in the play it starts; a character it types follows in OnCharacter.
void OnKeyDown(Game& g, int32_t key)
{
    if (key < 0 || key >= 255 || !NoteInputEvent(g, ReplayEventKind::KeyDown, uint32_t(key)))
        return;
    if (g.w.GameState == StateBriefing) {
        if (!NetworkLeavesBriefing(g))
            LeaveBriefing(g);
        return;
    }
    if (TakeSteeringKey(g, key, true))
        return;
    g.w.KeyState[key] = 1;
}

void OnKeyUp(Game& g, int32_t key)
{
    if (key >= 0 && key < 255 && !NoteInputEvent(g, ReplayEventKind::KeyUp, uint32_t(key)))
        return;
    if (TakeSteeringKey(g, key, false))
        return;
    if (key >= 0 && key < 255)
        g.w.KeyState[key] = 0;
}

// Each step sees the state the steps before it left: the key that ends the briefing already counts
// for the cheat buffer of the play that it starts.
void OnCharacter(Game& g, char32_t character)
{
    WorldState& w = g.w;
    // In a network game the characters go with the player's next input, to both machines.
    if (NetworkTakesCharacter(g, character))
        return;
    if (!NoteInputEvent(g, ReplayEventKind::Character, uint32_t(character)))
        return;
    if (w.GameState == StateBriefing)
        LeaveBriefing(g);
    if (w.GameState == StateCredits)
        StartNewGame(g);
    if (w.KeyState[KeysOfPlayer[0].nextSpell] == 1 && IsPlayState(w.GameState))
        ChooseNextSpell(w, 0);
    if (w.KeyState[KeysOfPlayer[1].nextSpell] == 1 && w.GameState == StatePlayingTwo)
        ChooseNextSpell(w, 1);
    if (!IsPlayState(w.GameState))
        return;
    AppendCheatCharacter(w, character);
    ApplyCheatCodes(w);
    TestLevelJump(g);
}

// The credits are tested first: a new game confirmed by a click goes straight into play.
void OnPaintBoxClick(Game& g)
{
    if (!NoteInputEvent(g, ReplayEventKind::Click, 0))
        return;
    if (g.w.GameState == StateCredits)
        StartNewGame(g);
    if (g.w.GameState == StateBriefing && !NetworkLeavesBriefing(g))
        LeaveBriefing(g);
}

void ClearKeyState(WorldState& w) { std::memset(w.KeyState, 0, sizeof w.KeyState); }

void ReleaseKeyboard(Game& g)
{
    ClearKeyState(g.w);
    g.keyboardPointing[0] = 0;
    g.keyboardPointing[1] = 0;
    for (int key = 0; key < KeyCodes; ++key)
        if (g.pads.heldKeys[key])
            g.w.KeyState[key] = 1;
}

} // namespace ek
