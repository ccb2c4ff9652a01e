/*
 * Turns physical key presses into the key codes the rules read, by the choice in g.keyMap, and
 * edits that choice. A press is looked up by GameKeysOfPhysical and the codes found go on to
 * OnKeyDown; a release takes the same way to OnKeyUp. Both look in the current map, so a new map
 * has to come in through SetKeyMap, which lets go of the keys held under the old one. Conflicts
 * between actions are allowed: the searches report them, and a choice may swap them away.
 */
#include "shell/input/key_map.h"

#include <algorithm>
#include <array>

#include "shell/game.h"
#include "shell/input/input.h"
#include "world/player_keys.h"

namespace ek {
namespace {

// Indexed by PlayerAction, as the captions are: the entries have to stand in the enum's order.
constexpr std::array<std::string_view, ActionCount> ActionNames = {"forward", "back", "left", "right",
                                                                   "sword",   "cast", "spell"};
constexpr std::array<std::string_view, ActionCount> ActionCaptions = {"vorwärts", "zurück",  "links",        "rechts",
                                                                      "Schwert",  "Zaubern", "Zauber wählen"};

// What a key that leaves the briefing presses when it presses nothing else: no rule reads code 0.
constexpr int32_t NoGameKey = 0;

// The keys that type a character, so that the character event follows the press; the others
// (modifiers, cursor and function keys) type none.
bool TypesCharacter(int32_t key)
{
    return key == 8 || key == 9 || key == 13 || key == 32 || (key >= 48 && key <= 57) || (key >= 65 && key <= 90) ||
           (key >= 96 && key <= 111) || (key >= 186 && key <= 226);
}

// The character the default spell key types: a spell key that types none gives it, as the pads do.
char32_t SpellCharacter(int player) { return player == 0 ? 13 : U'q'; }

// Tells which unassigned keys must stay silent: a default key whose action moved elsewhere would
// otherwise still trigger it.
bool IsDefaultActionKey(int32_t key)
{
    for (int p = 0; p < 2; ++p)
        for (int a = 0; a < ActionCount; ++a)
            if (GameKeyOf(p, PlayerAction(a)) == key)
                return true;
    return false;
}

} // namespace

uint8_t GameKeyOf(int player, PlayerAction action)
{
    // The lowest bit alone counts, which keeps the index at 0 or 1.
    const PlayerKeys& k = KeysOfPlayer[player & 1];
    switch (action) {
    case PlayerAction::Forward: return k.forward;
    case PlayerAction::Back: return k.backward;
    case PlayerAction::Left: return k.turnLeft;
    case PlayerAction::Right: return k.turnRight;
    case PlayerAction::Sword: return k.sword;
    case PlayerAction::Cast: return k.cast;
    case PlayerAction::Spell: return k.nextSpell;
    case PlayerAction::Count: break;
    }
    return NoGameKey;
}

KeyMap DefaultKeyMap()
{
    KeyMap m{};
    for (int p = 0; p < 2; ++p)
        for (int a = 0; a < ActionCount; ++a)
            m.keys[p][a] = GameKeyOf(p, PlayerAction(a));
    for (auto& pad : m.padButtons) {
        pad[0] = uint8_t(PadButton::A);
        pad[1] = uint8_t(PadButton::B);
        pad[2] = uint8_t(PadButton::X);
    }
    return m;
}

bool operator==(const KeyMap& a, const KeyMap& b)
{
    // sizeof serves as the element count because the entries are single bytes; wider entries would
    // need a division.
    return std::equal(&a.keys[0][0], &a.keys[0][0] + sizeof a.keys, &b.keys[0][0]) &&
           std::equal(&a.padButtons[0][0], &a.padButtons[0][0] + sizeof a.padButtons, &b.padButtons[0][0]);
}

PlayerAction ActionFromName(std::string_view name)
{
    for (int a = 0; a < ActionCount; ++a)
        if (ActionNames[size_t(a)] == name)
            return PlayerAction(a);
    return PlayerAction::Count;
}

std::string_view ActionName(PlayerAction action)
{
    return int(action) < ActionCount ? ActionNames[size_t(action)] : std::string_view();
}

std::string_view ActionCaption(PlayerAction action)
{
    return int(action) < ActionCount ? ActionCaptions[size_t(action)] : std::string_view();
}

int PadActionIndex(PlayerAction action)
{
    for (int i = 0; i < PadActionCount; ++i)
        if (PadActions[i] == action)
            return i;
    return -1;
}

int GameKeysOfPhysical(const KeyMap& m, int32_t physical, uint8_t (&out)[MaxMappedKeys])
{
    int n = 0;
    // An unassigned action holds 0 and must not answer to a physical code 0. At most 2 * 7 = 14
    // codes are written, just the size of out.
    for (int p = 0; p < 2; ++p)
        for (int a = 0; a < ActionCount; ++a)
            if (m.keys[p][a] != 0 && m.keys[p][a] == physical)
                out[n++] = GameKeyOf(p, PlayerAction(a));
    // With forward moved off cursor up, the new key gives cursor up's code, while cursor up itself
    // gives nothing unless another action has it.
    if (n == 0 && physical >= 0 && physical < 255 && !IsDefaultActionKey(physical))
        out[n++] = uint8_t(physical);
    return n;
}

KeyUse FindKeyUse(const KeyMap& m, uint8_t key, int player, PlayerAction action)
{
    // Just the one slot asked for is skipped: the same action of the other player still counts as
    // a conflict.
    for (int p = 0; p < 2; ++p)
        for (int a = 0; a < ActionCount; ++a)
            if (m.keys[p][a] == key && key != 0 && !(p == player && PlayerAction(a) == action))
                return {p, PlayerAction(a)};
    return {};
}

KeyUse FindButtonUse(const KeyMap& m, uint8_t button, int pad, PlayerAction action)
{
    if (pad < 0 || pad >= MappedPads)
        return {};
    // Another pad may use the same button without conflict, so one row is searched; the result's
    // player carries the pad.
    for (int i = 0; i < PadActionCount; ++i)
        if (m.padButtons[pad][i] == button && PadActions[i] != action)
            return {pad, PadActions[i]};
    return {};
}

void ChooseKey(KeyMap& m, int player, PlayerAction action, uint8_t key, bool swap)
{
    if (player < 0 || player > 1 || int(action) >= ActionCount)
        return;
    // The old key is handed over before it is overwritten. With sword on 65 and cast on 66,
    // choosing 66 for sword leaves cast on 65 with swap, and both on 66 without. Key 0 finds no
    // other use, so clearing an action swaps nothing.
    const KeyUse other = FindKeyUse(m, key, player, action);
    uint8_t& mine = m.keys[player][int(action)];
    if (swap && other.player >= 0)
        m.keys[other.player][int(other.action)] = mine;
    mine = key;
}

void ChooseButton(KeyMap& m, int pad, PlayerAction action, uint8_t button, bool swap)
{
    const int i = PadActionIndex(action);
    if (pad < 0 || pad >= MappedPads || i < 0 || button >= PadButtonCount)
        return;
    const KeyUse other = FindButtonUse(m, button, pad, action);
    if (swap && other.player >= 0)
        m.padButtons[pad][PadActionIndex(other.action)] = m.padButtons[pad][i];
    m.padButtons[pad][i] = button;
}

bool KeyUsedTwice(const KeyMap& m, uint8_t key)
{
    int uses = 0;
    for (const auto& player : m.keys)
        uses += int(std::count(std::begin(player), std::end(player), key));
    // Unassigned actions share 0 without being a double use. Buttons have no such exception, since
    // button 0 is A.
    return key != 0 && uses > 1;
}

bool ButtonUsedTwice(const KeyMap& m, int pad, uint8_t button)
{
    if (pad < 0 || pad >= MappedPads)
        return false;
    return std::count(std::begin(m.padButtons[pad]), std::end(m.padButtons[pad]), button) > 1;
}

void OnPhysicalKeyDown(Game& g, int32_t physical)
{
    uint8_t codes[MaxMappedKeys];
    const int n = GameKeysOfPhysical(g.keyMap, physical, codes);
    // The press that ends the briefing is held in no table, whatever it was chosen for.
    if (g.w.GameState == StateBriefing) {
        // One code goes on at most: a second could arrive after the briefing has ended and be held
        // in play.
        if (physical >= 0 && physical < 255)
            OnKeyDown(g, n > 0 ? codes[0] : NoGameKey);
        return;
    }
    for (int i = 0; i < n; ++i) {
        OnKeyDown(g, codes[i]);
        // The spell changes in OnCharacter while its key is held, so the press has to come first.
        // With player 1's spell on F5 (116) no character event would follow, so 13 is supplied
        // here; a letter key brings its own.
        for (int p = 0; p < 2; ++p)
            if (codes[i] == GameKeyOf(p, PlayerAction::Spell) && physical != codes[i] && !TypesCharacter(physical))
                OnCharacter(g, SpellCharacter(p));
    }
}

void OnPhysicalKeyUp(Game& g, int32_t physical)
{
    uint8_t codes[MaxMappedKeys];
    const int n = GameKeysOfPhysical(g.keyMap, physical, codes);
    for (int i = 0; i < n; ++i)
        OnKeyUp(g, codes[i]);
}

void SetKeyMap(Game& g, const KeyMap& m)
{
    g.keyMap = m;
    // Keys the pads hold stay down through this; the next FitPadKeys matches them to the new
    // buttons.
    ReleaseKeyboard(g);
}

} // namespace ek
