// "Helden hinter Mauern zeigen": where a wall, a pillar or an urn drawn after a hero covers him, the edge
// of his figure is drawn over it, so that he is never lost from sight. The map renderer notes its steps
// in painter's order when the option is on and draws the outlines over the finished picture.
#pragma once
#include <cstdint>

#include "render/blit_step.h"
#include "render/frame.h"
#include "render/sheets.h"

namespace ek {

constexpr uint32_t HeroOutlineColour = 0xFFFFE060u;

struct HeroOutlines {
    static constexpr int Heroes = 2;     // the players' slots 0 and 1
    static constexpr int MaxCovers = 48; // tiles in front of one figure: a handful in any picture
    struct Hero {
        bool drawn = false;
        BlitStep figure;
        BlitStep covers[MaxCovers];
        int coverCount = 0;
    };
    Hero heroes[Heroes];
};

// Walls, doors, pillars, obstacles and decorations stand up from their field; floors, water, lava and
// stairs lie flat and hide nobody.
bool TileHidesHeroes(uint8_t tile);
// In painter's order: each object's step with its slot, each tile's step with its tile (slot -1).
void NoteStep(HeroOutlines& h, const BlitStep& step, int slot, uint8_t tile);
// Whether the step paints the frame pixel (x, y) (the mask's black or the colour's non-black).
bool StepPaints(const SpriteSheets& s, const BlitStep& step, int32_t x, int32_t y);
void DrawHeroOutlines(const HeroOutlines& h, OffscreenFrame& f, const SpriteSheets& s);

} // namespace ek
