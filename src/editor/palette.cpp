/*
 * Builds object records from palette entries and reads labels and facings back out of records. A
 * start is told from a creature by its slot, 0 or 1, because both can carry the same type.
 */
#include "editor/palette.h"

#include "object_kinds.h"

namespace editor {

std::string_view TileLabel(uint8_t tile)
{
    for (const TileEntry& e : TilePalette)
        if (e.tile == tile)
            return e.label;
    // Invisible floor values without a palette entry of their own still get the palette's wording.
    return ek::IsInvisibleFloor(tile) ? "Unsichtbarer Boden" : "Feld";
}

ek::GameObject MakePaletteObject(const ObjectEntry& e, int32_t row, int32_t col, int facing, int32_t health,
                                 int strength)
{
    facing = facing < 0 || facing >= levelc::FacingCount ? 0 : facing;
    switch (e.kind) {
    case ObjectKind::Start1:
    case ObjectKind::Start2: return levelc::MakePlayerStart(row, col, facing, strength);
    case ObjectKind::Creature: return levelc::MakeCreature(e.type, row, col, facing, health < 1 ? 1 : health, strength);
    case ObjectKind::Item: break;
    }
    return levelc::MakeItem(e.type, row, col);
}

int SlotOfKind(ObjectKind kind) { return kind == ObjectKind::Start1 ? 0 : kind == ObjectKind::Start2 ? 1 : -1; }

int32_t PaletteCell(const ObjectEntry& e)
{
    constexpr int FacingViewer = 1;
    if (e.kind == ObjectKind::Item)
        return e.type;
    // The second start's entry carries the hero's type, so its picture has to be switched to the
    // warrioress here.
    const uint8_t type = e.kind == ObjectKind::Start2 ? uint8_t(ek::TypeWarrioress) : e.type;
    return type * ek::CellsPerCreature + FacingViewer;
}

std::string_view ObjectLabel(const ek::GameObject& o, int slot)
{
    // Relies on the first two entries of ObjectPalette being the starts, in slot order.
    if (slot == 0 || slot == 1)
        return ObjectPalette[slot].label;
    for (const ObjectEntry& e : ObjectPalette)
        if (e.kind != ObjectKind::Start1 && e.kind != ObjectKind::Start2 && e.type == o.type)
            return e.label;
    return "Objekt";
}

int FacingOf(const ek::GameObject& o, int slot)
{
    if (slot == 0 || slot == 1)
        return o.frame < levelc::FacingCount ? o.frame : -1;
    if (!ek::IsCreatureType(o.type))
        return -1;
    // A creature's frame counts from its type's first cell; a start's frame, handled above, is the
    // bare facing.
    const int facing = o.frame - o.type * ek::CellsPerCreature;
    return facing >= 0 && facing < levelc::FacingCount ? facing : -1;
}

} // namespace editor
