// The isometric map: lit fields in painter's order with the objects standing on them, the few-details
// mode, the debug overlay and the outlines of heroes behind walls; and the rule by which the view follows an object.
#pragma once
#include <cstdint>

#include "render/frame.h"
#include "render/sheets.h"
#include "world/world_state.h"

namespace ek {

void CentreView(WorldState& w, int slot);
// heroOutlines: "Helden hinter Mauern zeigen" (hero_outline.h).
void RenderMap(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, bool manyDetails,
               bool heroOutlines = false);

} // namespace ek
