#include "play_actions.h"

#include <string>

#include "shell/input/input.h"
#include "world/player_keys.h"
#include "world/random.h"

namespace ek {
namespace {

// Each player's turns, walks, cast and sword; the spell keys are pressed apart.
constexpr int32_t PlayKeys[PlayKeyCount] = {
    KeysOfPlayer[0].turnLeft, KeysOfPlayer[0].turnRight, KeysOfPlayer[0].forward,  KeysOfPlayer[0].backward,
    KeysOfPlayer[0].cast,     KeysOfPlayer[0].sword,     KeysOfPlayer[1].turnLeft, KeysOfPlayer[1].turnRight,
    KeysOfPlayer[1].forward,  KeysOfPlayer[1].backward,  KeysOfPlayer[1].cast,     KeysOfPlayer[1].sword,
};

const char* CheatLetters(CheatCode c)
{
    switch (c) {
    case CheatCode::Megacheat: return "brav";
    case CheatCode::Transformation: return "glom";
    case CheatCode::Purge: return "purge";
    case CheatCode::DebugMode: return "qvis";
    case CheatCode::LevelJump: return "hopz";
    }
    return "";
}

// Jumps mostly name a real level; now and then an ending, a 00 or characters that are no number.
constexpr char JumpCharacters[] = "0123456789000111x ";
constexpr int JumpCharacterCount = int(sizeof JumpCharacters - 1);

char JumpCharacter(uint8_t b) { return JumpCharacters[b % JumpCharacterCount]; }

uint8_t JumpByte(char c)
{
    for (int i = 0; i < JumpCharacterCount; ++i)
        if (JumpCharacters[i] == c)
            return uint8_t(i);
    return 0;
}

void Type(Game& g, std::string_view text)
{
    for (char c : text)
        OnCharacter(g, char32_t(uint8_t(c)));
}

// Enter (or Q) held while a character key arrives is what cycles the spell.
void PressSpellKey(Game& g, int32_t key, char32_t character)
{
    const bool held = g.w.KeyState[key] == 1;
    OnKeyDown(g, key);
    OnCharacter(g, character);
    if (!held)
        OnKeyUp(g, key);
}

} // namespace

int32_t PlayKeyCode(int index) { return PlayKeys[((index % PlayKeyCount) + PlayKeyCount) % PlayKeyCount]; }

// Byte layout: 0..95 key down or up (even/odd halves of 12 keys, repeated), 96..239 nothing (the
// player keeps what is held), 240..243 next spell, 244..251 cheat (+2 bytes for a jump), 252..255 answer.
int DecodePlayAction(const uint8_t* bytes, int available, PlayAction& out)
{
    out = PlayAction{};
    if (available <= 0)
        return 1;
    const uint8_t b = bytes[0];
    if (b < 96) {
        out.kind = (b / PlayKeyCount) % 2 == 0 ? PlayActionKind::KeyDown : PlayActionKind::KeyUp;
        out.key = uint8_t(b % PlayKeyCount);
        return 1;
    }
    if (b < 240)
        return 1;
    if (b < 244) {
        out.kind = b % 2 == 0 ? PlayActionKind::NextSpell1 : PlayActionKind::NextSpell2;
        return 1;
    }
    if (b < 252) {
        out.kind = PlayActionKind::Cheat;
        out.cheat = CheatCode((b - 244) % CheatCodeCount);
        if (out.cheat != CheatCode::LevelJump)
            return 1;
        out.jump[0] = JumpCharacter(available > 1 ? bytes[1] : 0);
        out.jump[1] = JumpCharacter(available > 2 ? bytes[2] : 1);
        return available >= 3 ? 3 : available;
    }
    out.kind = PlayActionKind::Answer;
    out.yes = b % 2 == 0;
    return 1;
}

int EncodePlayAction(const PlayAction& a, uint8_t out[3])
{
    const uint8_t key = uint8_t(a.key % PlayKeyCount);
    switch (a.kind) {
    case PlayActionKind::None: out[0] = 100; return 1;
    case PlayActionKind::KeyDown: out[0] = key; return 1;
    case PlayActionKind::KeyUp: out[0] = uint8_t(PlayKeyCount + key); return 1;
    case PlayActionKind::NextSpell1: out[0] = 240; return 1;
    case PlayActionKind::NextSpell2: out[0] = 241; return 1;
    case PlayActionKind::Cheat:
        out[0] = uint8_t(244 + int(a.cheat));
        if (a.cheat != CheatCode::LevelJump)
            return 1;
        out[1] = JumpByte(a.jump[0]);
        out[2] = JumpByte(a.jump[1]);
        return 3;
    case PlayActionKind::Answer: out[0] = a.yes ? 252 : 253; return 1;
    }
    out[0] = 100;
    return 1;
}

PlayAction RandomPlayAction(RandomState& r)
{
    // Keys change often, spells now and then, cheats and answers rarely: about one cheat in 400 ticks.
    uint8_t bytes[3] = {0, 0, 0};
    const int32_t roll = RandomBelow(r, 1000);
    if (roll < 300)
        bytes[0] = uint8_t(RandomBelow(r, 96));
    else if (roll >= 970 && roll < 985)
        bytes[0] = uint8_t(240 + RandomBelow(r, 4));
    else if (roll >= 985 && roll < 990)
        bytes[0] = uint8_t(252 + RandomBelow(r, 4));
    else if (roll >= 990 && roll < 993)
        bytes[0] = uint8_t(244 + RandomBelow(r, 8));
    else
        bytes[0] = 100;
    bytes[1] = uint8_t(RandomBelow(r, 256));
    bytes[2] = uint8_t(RandomBelow(r, 256));
    PlayAction a;
    DecodePlayAction(bytes, 3, a);
    return a;
}

void ApplyPlayAction(Game& g, ScriptedPlatform& platform, const PlayAction& a)
{
    switch (a.kind) {
    case PlayActionKind::None: break;
    case PlayActionKind::KeyDown: OnKeyDown(g, PlayKeyCode(a.key)); break;
    case PlayActionKind::KeyUp: OnKeyUp(g, PlayKeyCode(a.key)); break;
    case PlayActionKind::NextSpell1: PressSpellKey(g, KeyEnter, 13); break;
    case PlayActionKind::NextSpell2: PressSpellKey(g, KeysOfPlayer[1].nextSpell, U'q'); break;
    case PlayActionKind::Cheat: {
        std::string text = CheatLetters(a.cheat);
        if (a.cheat == CheatCode::LevelJump) {
            text += a.jump[0];
            text += a.jump[1];
        }
        Type(g, text);
        break;
    }
    case PlayActionKind::Answer:
        // One reply waiting is enough; more would pile up for questions far in the future.
        if (platform.UnusedAnswers() == 0)
            platform.QueueAnswer(a.yes);
        break;
    }
}

void LeaveBriefingByKey(Game& g) { OnCharacter(g, U' '); }

} // namespace ek
