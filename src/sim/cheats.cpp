#include "sim/cheats.h"

#include <string>
#include <string_view>

#include "audio/sound_queue.h"
#include "sim/stairs.h"
#include "world/cp1252.h"
#include "world/frames.h"
#include "world/hiscores.h"
#include "world/messages.h"

namespace ek {
namespace {

constexpr uint8_t CheatKeyTimeout = 10; // one second between two keys of a code
constexpr uint8_t MegacheatStrength = 100;

void EndCheat(WorldState& w)
{
    w.CheatBuffer.Clear();
    w.CheatTimeout = 0;
}

void ApplyMegacheat(WorldState& w)
{
    for (int p = 0; p < PlayerCount; ++p) {
        w.ObjectTable[p].health = FullHealth;
        w.ObjectTable[p].strength = MegacheatStrength;
        w.Players[p].mana = FullMana;
    }
}

// Also brings a fallen player 1 back: the game goes on as a flying demon.
void ApplyTransformation(WorldState& w)
{
    for (int p = 0; p < PlayerCount; ++p) {
        GameObject& o = w.ObjectTable[p];
        o.type = TypeFlyingDemon;
        o.frame = uint8_t(KindOf(TypeFlyingDemon).firstFrame + FacingDownRight);
        o.health = FullHealth;
        w.Players[p].mana = FullMana;
    }
    w.ObjectTable[0].active = 1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

void AppendCheatCharacter(WorldState& w, char32_t character)
{
    w.CheatTimeout = CheatKeyTimeout;
    if (character >= U'a' && character <= U'z')
        character = character - U'a' + U'A';
    char byte = 0;
    if (!CodePointToCp1252(character, byte))
        byte = '?'; // no Windows-1252 form
    // A full buffer already holds more than any code, so a lost character changes no outcome.
    w.CheatBuffer.Append(byte);
}

void CountDownCheatBuffer(WorldState& w)
{
    if (w.CheatTimeout > 0)
        --w.CheatTimeout;
    if (w.CheatTimeout == 0)
        w.CheatBuffer.Clear();
}

void ApplyCheatCodes(WorldState& w)
{
    // Each test reads the buffer afresh: a match empties it, so the codes after it cannot match too.
    if (w.CheatBuffer.View() == "BRAV") {
        AddMessage(w, "Megacheat!");
        EndCheat(w);
        ApplyMegacheat(w);
        QueueSound(w, CheatSound);
    }
    if (w.CheatBuffer.View() == "GLOM") {
        AddMessage(w, "Verwandlungscheat");
        EndCheat(w);
        ApplyTransformation(w);
        QueueSound(w, CheatSound);
    }
    if (w.CheatBuffer.View() == "PURGE") {
        AddMessage(w, "Alle HiScores wurden gelöscht.");
        EndCheat(w);
        QueueSound(w, CheatSound);
        ResetHiscores(w);
    }
    if (w.CheatBuffer.View() == "QVIS") {
        EndCheat(w);
        w.DebugMode = w.DebugMode == 1 ? 0 : 1;
        AddMessage(w, w.DebugMode == 1 ? "Debug-Modus: AN" : "Debug-Modus: AUS");
        QueueSound(w, CheatSound);
    }
}

int LevelJumpDue(WorldState& w)
{
    const std::string_view buffer = w.CheatBuffer.View();
    if (buffer.size() != 6 || buffer.substr(0, 4) != "HOPZ")
        return 0;
    if (!IsDigit(buffer[4]) || !IsDigit(buffer[5]) || (buffer[4] == '0' && buffer[5] == '0')) {
        AddMessage(w, "Ebene \"" + Cp1252ToUtf8(buffer.substr(4, 2)) + "\" gibt es nicht.");
        return 0;
    }
    w.Players[0].stairsDelay = StairsWait;
    return (buffer[4] - '0') * 10 + (buffer[5] - '0');
}

} // namespace ek
