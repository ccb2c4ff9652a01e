// Placeholder: not written yet.
#include "render/panels.h"

namespace ek {

void DrawStatusPanel(const WorldState&, OffscreenFrame&, const SpriteSheets&, int) {}
void DrawMessages(const WorldState&, OffscreenFrame&) {}
void DrawCentredText(const WorldState&, OffscreenFrame&, int32_t, int32_t, std::string_view) {}
void DrawCentredGreyText(const WorldState&, OffscreenFrame&, int32_t, int32_t, std::string_view) {}

} // namespace ek
