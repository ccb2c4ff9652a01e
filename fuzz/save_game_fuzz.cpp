// Fuzz target: the bytes of a save game (the first 15508 bytes of the input) loaded by the menu's load
// command over a running game of level 1, then a short play driven by the rest.
#include <cstddef>
#include <cstdint>

#include "fuzz_session.h"
#include "shell/files/save_game.h"
#include "shell/screens/load_level.h"
#include "world/io_error.h"

namespace {

void StartLevelOne(ek::FuzzGame& f)
{
    ek::WorldState& w = f.game.w;
    w.Players[0].present = 1;
    w.Players[1].present = 1;
    w.Players[0].heroClass = 1;
    ek::LoadLevel(f.game, 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ek::StartFuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ek::SplitInput in = ek::SplitFuzzInput(data, size, ek::SaveFileBytes);
    const std::string path = ek::WriteScratchFile("fuzz.sav", in.file);
    ek::FuzzGame& f = ek::FreshFuzzGame(StartLevelOne);
    f.platform.QueueFile(path);
    try {
        ek::LoadGame(f.game);
    } catch (const ek::IoError&) {
        return 0;
    }
    ek::PlayFuzzTicks(f, in.actions, in.actionBytes, ek::FuzzTicks);
    return 0;
}
