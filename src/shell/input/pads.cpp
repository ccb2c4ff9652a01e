#include "shell/input/pads.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/input/input.h"
#include "shell/net/network_game.h"
#include "world/player_keys.h"

namespace ek {
namespace {

// Half way out counts as pushed: a resting stick never walks, a pushed one always does.
constexpr int16_t StickThreshold = 16384;
constexpr int32_t StartKey = 13; // Enter: the character key that ends the briefing and the credits
constexpr int ReadBatch = 32;
constexpr int ReadRounds = 16; // a device that never runs dry cannot hold up the tick

bool Holds(const PadSlot& s, PadButton b) { return (s.buttons >> int(b)) & 1u; }

int FindSlot(const PadTable& t, int32_t id)
{
    for (int i = 0; i < t.count; ++i)
        if (t.plugged[i].id == id)
            return i;
    return -1;
}

uint8_t Pointing(const PadSlot& s)
{
    const int16_t x = s.axes[int(PadAxis::LeftX)];
    const int16_t y = s.axes[int(PadAxis::LeftY)];
    uint8_t bits = 0;
    if (Holds(s, PadButton::DpadUp) || y <= -StickThreshold)
        bits |= PointUp;
    if (Holds(s, PadButton::DpadDown) || y >= StickThreshold)
        bits |= PointDown;
    if (Holds(s, PadButton::DpadLeft) || x <= -StickThreshold)
        bits |= PointLeft;
    if (Holds(s, PadButton::DpadRight) || x >= StickThreshold)
        bits |= PointRight;
    return bits;
}

// The keys one pad wants held for its player, with the buttons chosen for that pad.
void WantKeys(const Game& g, int slot, int player, uint8_t* want)
{
    const PadSlot& s = g.pads.plugged[slot];
    const uint8_t* chosen = g.keyMap.padButtons[std::min(slot, MappedPads - 1)];
    const auto held = [&](PlayerAction a) { return Holds(s, PadButton(chosen[PadActionIndex(a)])); };
    // The shoulders choose the spell too, unless they were chosen for striking or casting.
    const auto extraSpell = [&](PadButton b) {
        return Holds(s, b) && chosen[0] != uint8_t(b) && chosen[1] != uint8_t(b);
    };
    const PlayerKeys& k = KeysOfPlayer[player];
    // Under direct steering the pointing goes to the steering, which presses the movement keys itself.
    if (!g.checks.directSteering) {
        const uint8_t bits = Pointing(s);
        want[k.forward] |= (bits & PointUp) ? 1 : 0;
        want[k.backward] |= (bits & PointDown) ? 1 : 0;
        want[k.turnLeft] |= (bits & PointLeft) ? 1 : 0;
        want[k.turnRight] |= (bits & PointRight) ? 1 : 0;
    }
    want[k.sword] |= held(PlayerAction::Sword) ? 1 : 0;
    want[k.cast] |= held(PlayerAction::Cast) ? 1 : 0;
    if (held(PlayerAction::Spell) || extraSpell(PadButton::LeftShoulder) || extraSpell(PadButton::RightShoulder))
        want[k.nextSpell] = 1;
    // Start leaves the screens; in play it would be player 1's Enter and change his spell.
    if (Holds(s, PadButton::Start) && !IsPlayState(g.w.GameState))
        want[StartKey] = 1;
}

// The character the keyboard's key gives with the press, for the keys whose press is a character event.
char32_t CharacterOfKey(int key)
{
    if (key == KeysOfPlayer[0].nextSpell)
        return 13;
    if (key == KeysOfPlayer[1].nextSpell)
        return U'q';
    return 0;
}

void Attach(PadTable& t, int32_t id)
{
    if (FindSlot(t, id) >= 0 || t.count == MaxPads)
        return;
    t.plugged[t.count++] = PadSlot{id, 0, {}};
}

// The pads after it move up, keeping their order: the second pad becomes the first.
void Detach(PadTable& t, int32_t id)
{
    const int i = FindSlot(t, id);
    if (i < 0)
        return;
    std::copy(t.plugged + i + 1, t.plugged + t.count, t.plugged + i);
    --t.count;
}

} // namespace

int PadPlayer(const Game& g, int slot)
{
    const PadTable& t = g.pads;
    if (slot < 0 || slot >= t.count || slot > 1)
        return -1;
    // In a network game the machine's one player plays with player 1's keys, whichever player he is.
    if (InNetworkGame(g))
        return slot == 0 ? 0 : -1;
    if (t.count == 1)
        return g.w.GameState == StatePlayingTwo ? 1 : 0;
    return slot;
}

uint8_t PadPointing(const Game& g, int player)
{
    uint8_t bits = 0;
    for (int i = 0; i < g.pads.count; ++i)
        if (PadPlayer(g, i) == player)
            bits |= Pointing(g.pads.plugged[i]);
    return bits;
}

void FitPadKeys(Game& g)
{
    PadTable& t = g.pads;
    uint8_t want[KeyCodes] = {};
    for (int i = 0; i < t.count; ++i)
        if (const int player = PadPlayer(g, i); player >= 0)
            WantKeys(g, i, player, want);
    // Releases first, so that a character a press brings already sees the keys let go.
    for (int key = 0; key < KeyCodes; ++key) {
        if (t.heldKeys[key] && !want[key]) {
            t.heldKeys[key] = 0;
            OnKeyUp(g, key);
        }
    }
    for (int key = 0; key < KeyCodes; ++key) {
        if (!t.heldKeys[key] && want[key]) {
            t.heldKeys[key] = 1;
            OnKeyDown(g, key);
            if (const char32_t c = CharacterOfKey(key))
                OnCharacter(g, c);
        }
    }
}

void NotePadEvent(PadTable& t, const PadEvent& e)
{
    switch (e.kind) {
    case PadEvent::Attach: Attach(t, e.pad); break;
    case PadEvent::Detach: Detach(t, e.pad); break;
    case PadEvent::ButtonDown:
    case PadEvent::ButtonUp:
        if (const int i = FindSlot(t, e.pad); i >= 0 && e.control < PadButtonCount) {
            const uint32_t bit = 1u << e.control;
            uint32_t& buttons = t.plugged[i].buttons;
            buttons = e.kind == PadEvent::ButtonDown ? (buttons | bit) : (buttons & ~bit);
        }
        break;
    case PadEvent::Axis:
        if (const int i = FindSlot(t, e.pad); i >= 0 && e.control < PadAxisCount)
            t.plugged[i].axes[e.control] = e.value;
        break;
    }
}

void TakePadEvent(Game& g, const PadEvent& e)
{
    NotePadEvent(g.pads, e);
    FitPadKeys(g);
}

void ReadPads(Game& g)
{
    if (!g.padDevice)
        return;
    PadEvent batch[ReadBatch];
    for (int round = 0; round < ReadRounds; ++round) {
        const int n = g.padDevice->ReadPadEvents(batch);
        for (int i = 0; i < n; ++i)
            TakePadEvent(g, batch[i]);
        if (n < ReadBatch)
            break;
    }
}

} // namespace ek
