// Placeholder: not written yet.
#include "world/light_map.h"

namespace ek {

void ResetLightMap(WorldState&) {}
void BrightenField(WorldState&, int32_t, int32_t) {}
void AddLight(WorldState&, int32_t, int32_t, int) {}
void UpdateTileLights(WorldState&) {}
void UpdateDoors(WorldState&) {}

} // namespace ek
