// Fuzz target: the bytes of "hiscore.ek" (the first 252 bytes of the input) read by ReadHiscores; the
// table is shown, then a game of level 1 is played and lost so that a result is entered into it.
#include <cstddef>
#include <cstdint>

#include "fuzz_session.h"
#include "shell/commands/menu_commands.h"
#include "shell/screens/load_level.h"
#include "sim/game_over.h"
#include "world/hiscores.h"
#include "world/io_error.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ek::StartFuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ek::SplitInput in = ek::SplitFuzzInput(data, size, ek::HiscoreFileBytes);
    const std::string path = ek::WriteScratchFile("hiscore.ek", in.file);
    ek::FuzzGame& f = ek::FreshFuzzGame();
    ek::Game& g = f.game;
    try {
        ek::ReadHiscores(g.w, path);
    } catch (const ek::IoError&) {
        return 0;
    }
    // The menu asks before it leaves the screen it is on; the player says yes.
    f.platform.QueueAnswer(true);
    ek::ShowHiscores(g);
    ek::PlayFuzzTicks(f, nullptr, 0, 1);

    g.w.Players[0].present = 1;
    g.w.Players[0].heroClass = 1;
    ek::LoadLevel(g, 1);
    ek::PlayFuzzTicks(f, in.actions, in.actionBytes, 2, false);
    // The score to enter comes from the input, so every place in the table can be reached. The hero
    // falls with the "GAME OVER" count at its end: the tick enters the result and draws the table.
    g.w.Players[0].score = uint16_t(in.actionBytes >= 2 ? in.actions[0] | (in.actions[1] << 8) : 500);
    g.w.ObjectTable[0].health = 0;
    g.w.GameOverTimer = ek::GameOverTicks;
    ek::PlayFuzzTicks(f, nullptr, 0, 1);
    return 0;
}
