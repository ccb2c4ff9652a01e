// Placeholder: not written yet.
#include "render/map_renderer.h"

namespace ek {

void CentreView(WorldState&, int) {}
void RenderMap(const WorldState&, OffscreenFrame&, const SpriteSheets&, bool) {}

} // namespace ek
