#include "editor/qt/sprite_icons.h"

#include <QImage>
#include <QPixmap>

#include "render/frame.h"

namespace editor {
namespace {

// Walls and pillars rise above the field's 75-pixel box; the picture has room for them.
constexpr int32_t PictureWidth = 75, PictureHeight = 140, BoxTop = 65;

template <class Draw>
QIcon Picture(const ek::SpriteSheets& s, Draw draw)
{
    if (s.colour.width <= 0)
        return {};
    ek::OffscreenFrame f;
    ek::CreateFrame(f, PictureWidth, PictureHeight);
    ek::ClearFrame(f);
    draw(f);
    const QImage image(reinterpret_cast<const uchar*>(f.pixels.data()), PictureWidth, PictureHeight, PictureWidth * 4,
                       QImage::Format_RGB32);
    return QIcon(QPixmap::fromImage(image.copy()));
}

} // namespace

QIcon TileIcon(const ek::SpriteSheets& s, uint8_t tile)
{
    return Picture(s, [&](ek::OffscreenFrame& f) { ek::DrawTile(f, s, 0, BoxTop, tile, 1); });
}

QIcon CellIcon(const ek::SpriteSheets& s, int32_t cell)
{
    return Picture(s, [&](ek::OffscreenFrame& f) { ek::DrawCell(f, s, 0, BoxTop, cell); });
}

} // namespace editor
