// The player's own choice of keys: which physical key plays each action of each player, and which
// button of the first and the second pad strikes, casts and chooses the spell. The rules read only the
// key-state table, so a choice works by turning a physical key into the game's own key code before it
// reaches OnKeyDown. Edited by the controls dialog and the headless runner, kept by the window shell.
#pragma once
#include <cstdint>
#include <string_view>

#include "shell/input/pad_events.h"

namespace ek {

struct Game;

// In the order the dialog shows them and scripts name them: forward back left right sword cast spell.
enum class PlayerAction : uint8_t { Forward, Back, Left, Right, Sword, Cast, Spell, Count };
constexpr int ActionCount = int(PlayerAction::Count);
// The pads choose only their buttons; stick and d-pad always walk.
constexpr PlayerAction PadActions[] = {PlayerAction::Sword, PlayerAction::Cast, PlayerAction::Spell};
constexpr int PadActionCount = 3;
constexpr int MappedPads = 2; // the first pad and the second; further pads play nobody

struct KeyMap {
    uint8_t keys[2][ActionCount];                   // the physical key's virtual-key code (0 = none)
    uint8_t padButtons[MappedPads][PadActionCount]; // a PadButton
};

KeyMap DefaultKeyMap();
bool operator==(const KeyMap& a, const KeyMap& b);

// The game's key code of an action, the one the rules read (cursor up for player 1's forward ...).
uint8_t GameKeyOf(int player, PlayerAction action);
// The script's and the settings file's word for an action ("forward" ... "spell"); Count when unknown.
PlayerAction ActionFromName(std::string_view name);
std::string_view ActionName(PlayerAction action);
// The dialog's German word ("vorwärts", "zurück", "links", "rechts", "Schwert", "Zaubern", "Zauber wählen").
std::string_view ActionCaption(PlayerAction action);
int PadActionIndex(PlayerAction action); // -1 for the movements

// The game's key codes a physical key presses: those of every action it was chosen for; a key no action
// has by default and none was given stays itself, so keys the rules never read pass unchanged.
constexpr int MaxMappedKeys = 2 * ActionCount;
int GameKeysOfPhysical(const KeyMap& m, int32_t physical, uint8_t (&out)[MaxMappedKeys]);

// Where a key or a button is in use, for the dialog's warning and swap.
struct KeyUse {
    int player = -1; // or pad for buttons; -1: unused
    PlayerAction action = PlayerAction::Count;
};
// The first other action (of either player) that has this key, skipping the one asked for.
KeyUse FindKeyUse(const KeyMap& m, uint8_t key, int player, PlayerAction action);
// The first other pad action of the same pad that has this button.
KeyUse FindButtonUse(const KeyMap& m, uint8_t button, int pad, PlayerAction action);
// Gives the action the key; with swap, the action that held it before takes this action's old key.
void ChooseKey(KeyMap& m, int player, PlayerAction action, uint8_t key, bool swap);
void ChooseButton(KeyMap& m, int pad, PlayerAction action, uint8_t button, bool swap);
// Whether the key is chosen for two actions or more (the dialog marks it).
bool KeyUsedTwice(const KeyMap& m, uint8_t key);
bool ButtonUsedTwice(const KeyMap& m, int pad, uint8_t button);

// Physical keys entering the game: the window's key events and the runner's keydown/keyup lines. A key
// that presses nothing still ends the briefing, as any key does.
void OnPhysicalKeyDown(Game& g, int32_t physical);
void OnPhysicalKeyUp(Game& g, int32_t physical);
// A new choice: keys held under the old one count as let go.
void SetKeyMap(Game& g, const KeyMap& m);

} // namespace ek
