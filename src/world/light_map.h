// The light layer: reset, single steps of light, the three kinds of light source, the flickering torch
// and lava tiles, and the door states kept in the same layer. Called by the game ticks, the briefing and
// credits screens and the projectile step.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace ek {

enum LightKind : int { CarriedLight = 1, Glow = 2, WakeZone = 3 };

void ResetLightMap(WorldState& w);
void BrightenField(WorldState& w, int32_t row, int32_t col);
void AddLight(WorldState& w, int32_t row, int32_t col, int kind);
void UpdateTileLights(WorldState& w);
void UpdateDoors(WorldState& w);

} // namespace ek
