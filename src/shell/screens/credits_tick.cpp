#include "audio/sounds.h"
#include "render/map_renderer.h"
#include "render/screen_parts.h"
#include "shell/game_music.h"
#include "shell/platform.h"
#include "shell/screens/present.h"
#include "shell/screens/screen_texts.h"
#include "shell/screens/screen_ticks.h"
#include "sim/creature_ai.h"
#include "sim/spells.h"
#include "world/dungeon_generator.h"
#include "world/field.h"
#include "world/light_map.h"

namespace ek {
namespace {

constexpr uint8_t DemoDungeonSize = 4;
constexpr uint8_t DemoTorches = 0;
constexpr int32_t CreditsEnd = -980;
// The demo's camera follows the types below this one; only creatures of types 0 to 5 are ever generated.
constexpr uint8_t FirstUnfollowedType = 7;

bool IsCandidate(const GameObject& o, int excludedType)
{
    return o.active == 1 && o.health > 0 && o.type < FirstUnfollowedType && o.type != excludedType;
}

void StartDemoDungeon(Game& g)
{
    GenerateDungeon(g.w, DemoDungeonSize, DemoTorches, g.platform.ClockSeed(), g.platform.PaintWidth());
    g.w.ObjectTable[0].active = 0;
    ChooseFollowedCreature(g.w);
}

void LightFollowed(WorldState& w, int kind)
{
    if (IsSlot(w.FollowedSlot))
        AddLight(w, w.ObjectTable[w.FollowedSlot].row, w.ObjectTable[w.FollowedSlot].col, kind);
}

void LightDemoForDrawing(WorldState& w)
{
    ResetLightMap(w);
    UpdateTileLights(w);
    LightFollowed(w, CarriedLight);
    UpdateDoors(w);
    UpdateProjectiles(w);
}

void BackToTitle(WorldState& w)
{
    w.FrameCounter = 0;
    w.TextScrollY = w.ViewHeight + 200;
    w.StoryScrollY = 0;
    w.GameState = StateTitle;
}

} // namespace

// A new dungeon shows a creature of another kind than the one the last dungeon's followed slot holds
// now: mostly the first such creature, now and then (9 in 100 at each) a later one. With no creature
// to follow the view stays on the slot it had.
void ChooseFollowedCreature(WorldState& w)
{
    const int excludedType = IsSlot(w.FollowedSlot) ? w.ObjectTable[w.FollowedSlot].type : -1;
    int first = -1;
    int picked = -1;
    for (int slot = FirstFreeSlot; slot < ObjectSlots; ++slot) {
        if (!IsCandidate(w.ObjectTable[slot], excludedType))
            continue;
        if (first < 0)
            first = slot;
        if (RandomBelow(w, 100) > 90) {
            picked = slot;
            break;
        }
    }
    if (picked >= 0 && picked < LastSlot)
        w.FollowedSlot = uint8_t(picked);
    else if (first >= 0)
        w.FollowedSlot = uint8_t(first);
}

void CreditsTick(Game& g)
{
    WorldState& w = g.w;
    KeepMusicAlive(g, IntroMusic);
    if (w.FrameCounter == 0)
        StartDemoDungeon(g);
    LightFollowed(w, WakeZone);
    UpdateCreatures(w);
    CentreView(w, w.FollowedSlot);
    AdvanceScreenCounter(w);
    LightDemoForDrawing(w);
    RenderMap(w, g.frame, g.sheets, g.checks.manyDetails);
    w.TextScrollY -= 2;
    DrawScreenLines(w, g.frame, w.TextScrollY, CreditLines());
    PresentFrame(g);
    if (w.TextScrollY <= CreditsEnd)
        BackToTitle(w);
}

} // namespace ek
