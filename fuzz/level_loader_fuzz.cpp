// Fuzz target: the bytes of a user's map (the first 15950 bytes of the input) loaded through LoadLevel
// as the new-game dialog's own level would be, then a short play driven by the rest.
#include <cstddef>
#include <cstdint>

#include "fuzz_session.h"
#include "shell/screens/load_level.h"
#include "world/io_error.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ek::StartFuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ek::SplitInput in = ek::SplitFuzzInput(data, size, ek::LevelFileBytes);
    const std::string path = ek::WriteScratchFile("fuzz.map", in.file);
    ek::FuzzGame& f = ek::FreshFuzzGame();
    ek::WorldState& w = f.game.w;
    w.Players[0].present = 1;
    w.Players[0].heroClass = 1;
    // The second player comes along when the first action byte is odd, in a deathmatch when it is 3 mod 4.
    const uint8_t mode = in.actionBytes > 0 ? in.actions[0] : 0;
    w.Players[1].present = mode & 1;
    w.Deathmatch = (mode & 3) == 3 ? 1 : 0;
    try {
        ek::LoadLevel(f.game, 15, path);
    } catch (const ek::IoError&) {
        return 0;
    }
    ek::PlayFuzzTicks(f, in.actions, in.actionBytes, ek::FuzzTicks);
    return 0;
}
