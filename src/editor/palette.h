// What the editor's palettes offer: every tile of the tile table with its German label, and every kind
// of object (the starts, the creatures, the items, the key) with the values a new one starts with.
// Read by the editor window's palettes and the tests.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "world/object_types.h"
#include "world/records.h"
#include "world/tiles.h"

namespace editor {

struct TileEntry {
    uint8_t tile;
    std::string_view label; // UTF-8
};

inline constexpr TileEntry TilePalette[] = {
    {ek::TileNoField, "Nichts (Fels)"},
    {ek::TileFloor0, "Boden: graue Platten"},
    {ek::TileFloor1, "Boden: braunes Pflaster"},
    {ek::TileFloor2, "Boden: Eichendielen"},
    {ek::TileFloor3, "Boden: Marmor"},
    {ek::TileWater, "Wasser"},
    {ek::TileLava, "Lava (leuchtet)"},
    {ek::TileWallA, "Wand: grauer Stein"},
    {ek::TileWallB, "Wand: Quader"},
    {ek::TileWallC, "Wand: feuchter Stein"},
    {ek::TileWallD, "Wand: mit Bannern"},
    {ek::TileTorchWall, "Wand mit Fackel (leuchtet)"},
    {ek::TileDoor, "Tür"},
    {ek::TileTallObstacle, "Säule"},
    {ek::TileStairs, "Treppe nach oben (Ausgang)"},
    {ek::TileRaisedFloor1, "Erhöhter Boden: Pflaster"},
    {ek::TileRaisedFloor0, "Erhöhter Boden: Platten"},
    {ek::TileObstacle1, "Fässer"},
    {ek::TileObstacle2, "Kisten"},
    {ek::TileDecoration, "Knochen (begehbar)"},
    {ek::TileCornerObstacle0, "Geröll"},
    {ek::TileCornerObstacle1, "Urnen"},
    {ek::FirstInvisibleFloor, "Unsichtbarer Boden"},
};

enum class ObjectKind { Start1, Start2, Creature, Item };

struct ObjectEntry {
    ObjectKind kind;
    uint8_t type;           // the record's type; the starts' is the hero's
    std::string_view label; // UTF-8
    int32_t health;         // creatures only
    int strength;           // creatures and starts
};

inline constexpr ObjectEntry ObjectPalette[] = {
    {ObjectKind::Start1, ek::TypeHero, "Start Spieler 1", 100, 10},
    {ObjectKind::Start2, ek::TypeHero, "Start Spieler 2", 100, 10},
    {ObjectKind::Creature, ek::TypeHero, "Held", 110, 9},
    {ObjectKind::Creature, ek::TypeWarrioress, "Kriegerin", 100, 8},
    {ObjectKind::Creature, ek::TypeFlyingDemon, "Flugdämon", 20, 3},
    {ObjectKind::Creature, ek::TypeOrc, "Ork", 80, 6},
    {ObjectKind::Creature, ek::TypeShaman, "Schamane", 40, 3},
    {ObjectKind::Creature, ek::TypeLavaDemon, "Lavadämon", 100, 9},
    {ObjectKind::Item, ek::TypeKey, "Schlüssel", 0, 0},
    {ObjectKind::Item, ek::TypeFullHealing, "Volle Heilung", 0, 0},
    {ObjectKind::Item, ek::TypeHealing10, "Heiltrank 10", 0, 0},
    {ObjectKind::Item, ek::TypeHealing20, "Heiltrank 20", 0, 0},
    {ObjectKind::Item, ek::TypeMana20, "Manatrank 20", 0, 0},
    {ObjectKind::Item, ek::TypeMana40, "Manatrank 40", 0, 0},
    {ObjectKind::Item, ek::TypeGold50, "Gold 50", 0, 0},
    {ObjectKind::Item, ek::TypeGold100, "Gold 100", 0, 0},
    {ObjectKind::Item, ek::TypeGold500, "Gold 500", 0, 0},
};

std::string_view TileLabel(uint8_t tile);
// The record a palette entry places on (row, col); facing 0..7.
ek::GameObject MakePaletteObject(const ObjectEntry& e, int32_t row, int32_t col, int facing, int32_t health,
                                 int strength);
// The slot a palette entry's record goes to: the start's own, else none (-1: the first free one).
int SlotOfKind(ObjectKind kind);
// The cell the palette shows for an entry: a creature facing the viewer, an item as itself.
int32_t PaletteCell(const ObjectEntry& e);
// The object's label for lists: the palette's name of its kind, or "Objekt" for a record of its own.
std::string_view ObjectLabel(const ek::GameObject& o, int slot);
// The facing of a start or creature record (its frame within its cells), -1 for anything else.
int FacingOf(const ek::GameObject& o, int slot);

} // namespace editor
