// Fuzz target: arbitrary bytes read as a save game, decode only: the reader must refuse them with
// IoError and leave the world as it was, or hand over a world whose objects in use stand on the map and
// chase only real slots, on a level from 1 to 15. Millions of inputs a minute, beside the deep target.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "world/save_file.h"
#include "world/field.h"
#include "world/io_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    auto w = std::make_unique<ek::WorldState>();
    std::memset(static_cast<void*>(w->ObjectTable), 0x5A, sizeof w->ObjectTable);
    const std::vector<uint8_t> before = ek::EncodeSaveGame(*w);
    try {
        ek::ApplySaveGame(*w, bytes, "fuzz.sav");
    } catch (const ek::IoError&) {
        if (ek::EncodeSaveGame(*w) != before)
            std::abort();
        return 0;
    }
    if (w->LevelNumber < 1 || w->LevelNumber > 15 || w->GameOverTimer != 0)
        std::abort();
    for (int slot = 0; slot < ek::ObjectSlots; ++slot) {
        const ek::GameObject& o = w->ObjectTable[slot];
        if (o.active == 0)
            continue;
        if (!ek::InMap(o.row, o.col) || (o.target != ek::NoTarget && !ek::IsSlot(o.target)))
            std::abort();
    }
    if (ek::EncodeSaveGame(*w).size() != size_t(ek::SaveFileBytes))
        std::abort();
    return 0;
}
