// Feeds arbitrary bytes to the level file decoder: it must either refuse them with IoError or hand back
// an image whose objects in use all stand on the map and chase only real slots.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "world/field.h"
#include "world/io_error.h"
#include "world/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    try {
        const ek::LevelImage image = ek::DecodeLevelFile(bytes, "fuzz.map");
        for (int slot = 0; slot < ek::ObjectSlots; ++slot) {
            const ek::GameObject& o = image.objects[slot];
            if (slot >= ek::FirstFreeSlot && o.active == 0)
                continue;
            if (!ek::InMap(o.row, o.col) || (o.target != ek::NoTarget && !ek::IsSlot(o.target)))
                std::abort();
        }
        if (ek::EncodeLevelFile(image).size() != size_t(ek::LevelFileBytes))
            std::abort();
    } catch (const ek::IoError&) {
    }
    return 0;
}
