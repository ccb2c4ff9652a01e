// Placeholder: not written yet.
#include "world/dungeon_generator.h"

namespace ek {

void GenerateDungeon(WorldState&, uint8_t, uint8_t, uint64_t, int32_t) {}

} // namespace ek
