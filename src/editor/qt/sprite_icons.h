// The palettes' pictures: a tile or an object cell cut from the game's sheets, drawn as the renderer
// draws it, on black. Used by the editor window's tile and object palettes.
#pragma once
#include <QIcon>

#include "render/sheets.h"

namespace editor {

QIcon TileIcon(const ek::SpriteSheets& s, uint8_t tile);
QIcon CellIcon(const ek::SpriteSheets& s, int32_t cell);

} // namespace editor
