#include "editor/qt/sprite_icons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "render/frame.h"

namespace editor {
namespace {

// Walls and pillars rise above the field's 75-pixel box; the picture has room for them.
constexpr int32_t PictureWidth = 75, PictureHeight = 140, BoxTop = 65;

// The rows and columns that hold anything but the black ground, so that the palette shows the thing
// itself; nothing drawn gives the whole picture.
QRect DrawnPart(const QImage& image)
{
    QRect part;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                part |= QRect(x, y, 1, 1);
    return part.isEmpty() ? image.rect() : part;
}

// Centred on black in a square, so that the palette's names stand in line.
QImage Squared(const QImage& part)
{
    const int side = std::max(part.width(), part.height());
    QImage square(side, side, QImage::Format_RGB32);
    square.fill(Qt::black);
    QPainter p(&square);
    p.drawImage((side - part.width()) / 2, (side - part.height()) / 2, part);
    return square;
}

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
    return QIcon(QPixmap::fromImage(Squared(image.copy(DrawnPart(image)))));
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
