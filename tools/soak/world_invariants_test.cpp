// The soak run's and the fuzz targets' oracle must see each kind of broken world it is meant to catch,
// and stay quiet on a sound one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "world_invariants.h"

namespace ek {
namespace {

std::unique_ptr<WorldState> SoundWorld()
{
    auto w = std::make_unique<WorldState>();
    for (GameObject& o : w->ObjectTable) {
        o.target = NoTarget;
        o.row = 50;
        o.col = 50;
    }
    w->ObjectTable[0].active = 1;
    w->ObjectTable[7].active = 1;
    w->ObjectTable[7].frame = LastSmallCell;
    w->Players[0].mana = 100;
    return w;
}

struct PlantedFault {
    const char* name;
    std::function<void(WorldState&)> plant;
    WorldFault expected;
    bool seenInFileMode;
};

TEST(WorldInvariants, SeesEachPlantedFaultAndNothingElse)
{
    const PlantedFault cases[] = {
        {"creature off the map", [](WorldState& w) { w.ObjectTable[7].row = 101; }, WorldFault::OffMap, true},
        {"smoke left of the map", [](WorldState& w) { w.ObjectTable[7].col = -1; }, WorldFault::OffMap, true},
        {"target beyond the slots", [](WorldState& w) { w.ObjectTable[7].target = 101; }, WorldFault::BadTarget, true},
        {"frame past the sheets", [](WorldState& w) { w.ObjectTable[7].frame = LastSmallCell + 1; },
         WorldFault::BadFrame, false},
        {"mana above full", [](WorldState& w) { w.Players[1].mana = 101; }, WorldFault::BadMana, false},
        // Slot 0 counts even while free (a cheat brings player 1 back there), slot 1 in a deathmatch.
        {"fallen player 1 off the map",
         [](WorldState& w) {
             w.ObjectTable[0].active = 0;
             w.ObjectTable[0].row = -5;
         },
         WorldFault::UnloadableSave, true},
        {"fallen deathmatch player 2 off the map",
         [](WorldState& w) {
             w.Deathmatch = 1;
             w.ObjectTable[1].row = -5;
         },
         WorldFault::UnloadableSave, true},
    };
    EXPECT_EQ(CheckWorld(*SoundWorld()).found, 0);
    for (const PlantedFault& c : cases) {
        for (bool fromFile : {false, true}) {
            auto w = SoundWorld();
            c.plant(*w);
            const WorldCheck check = CheckWorld(*w, fromFile);
            const bool expectSeen = !fromFile || c.seenInFileMode;
            EXPECT_EQ(check.first[int(c.expected)].fault != WorldFault::None, expectSeen)
                << c.name << " file " << fromFile;
        }
    }
}

TEST(WorldInvariants, FreeSlotsMayHoldAnything)
{
    auto w = SoundWorld();
    GameObject& free = w->ObjectTable[20];
    free.row = -100000;
    free.target = 200;
    free.frame = 255;
    w->ObjectTable[1].row = -5; // an idle player 2 outside a deathmatch is never read either
    EXPECT_EQ(CheckWorld(*w).found, 0);
}

} // namespace
} // namespace ek
