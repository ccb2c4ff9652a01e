/*
 * Paints the level into an image with one pixel per field, then stretches it to the widget at Dot
 * pixels per field. Clicks and left drags go the other way: the widget pixel is divided by Dot and
 * leaves as a Jump signal. The centre mark moves only through SetCentre, not by the click itself.
 */
#include "editor/qt/overview_map.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "world/tiles.h"

namespace editor {
namespace {

constexpr int Dot = 2; // pixels per field

QRgb FieldColour(uint8_t tile)
{
    if (tile == ek::TileNoField)
        return qRgb(12, 12, 12);
    if (tile == ek::TileWater)
        return qRgb(40, 90, 200);
    if (tile == ek::TileLava)
        return qRgb(230, 90, 20);
    if (tile == ek::TileStairs)
        return qRgb(255, 255, 255);
    if (tile == ek::TileDoor)
        return qRgb(150, 100, 40);
    if (tile == ek::TileTorchWall)
        return qRgb(240, 200, 60);
    if (tile >= ek::TileWallA && tile <= ek::TileWallD)
        return qRgb(110, 110, 120);
    if (ek::IsWalkableGround(tile))
        return qRgb(170, 160, 130);
    return qRgb(90, 70, 60); // obstacles
}

} // namespace

OverviewMap::OverviewMap(const LevelDocument& d, QWidget* parent) : QWidget(parent), d_(d)
{
    // Painting the mark and reading the mouse both count in Dot pixels per field, so a layout must
    // not resize the widget.
    setFixedSize(sizeHint());
    setToolTip(QStringLiteral("Übersicht: Klicken springt dorthin"));
}

QSize OverviewMap::sizeHint() const { return {ek::MapSize * Dot, ek::MapSize * Dot}; }

void OverviewMap::SetCentre(ek::Field f)
{
    centre_ = f;
    update();
}

// Rows run down and columns across, as in the source's map block.
void OverviewMap::paintEvent(QPaintEvent*)
{
    QImage dots(ek::MapSize, ek::MapSize, QImage::Format_RGB32);
    for (int32_t row = 0; row < ek::MapSize; ++row)
        for (int32_t col = 0; col < ek::MapSize; ++col)
            dots.setPixel(col, row, FieldColour(d_.image.tiles[ek::FieldIndex(row, col)]));
    // Later slots paint over earlier ones, so an object standing on a start hides its dot.
    for (int slot = 0; slot < ek::ObjectSlots; ++slot) {
        const ek::GameObject& o = d_.image.objects[slot];
        // Slots 0 and 1 are the starts, judged by HasStart instead of the active flag; InMap keeps
        // setPixel inside the image.
        if ((slot < 2 || o.active != 0) && ek::InMap(o.row, o.col) && (slot >= 2 || HasStart(d_, slot)))
            dots.setPixel(o.col, o.row,
                          slot < 2                     ? qRgb(60, 255, 60)
                          : ek::IsCreatureType(o.type) ? qRgb(255, 60, 60)
                                                       : qRgb(255, 220, 0));
    }
    QPainter p(this);
    p.drawImage(rect(), dots);
    p.setPen(QPen(Qt::cyan, 1));
    p.drawRect(centre_.col * Dot - 6, centre_.row * Dot - 6, 12, 12);
}

void OverviewMap::JumpTo(const QPoint& p)
{
    // A drag may leave the widget while the button is held: x = 205 gives 102, which is clamped to
    // column 100.
    emit Jump(std::clamp(p.y() / Dot, 0, ek::MapSize - 1), std::clamp(p.x() / Dot, 0, ek::MapSize - 1));
}

void OverviewMap::mousePressEvent(QMouseEvent* e) { JumpTo(e->position().toPoint()); }

void OverviewMap::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton)
        JumpTo(e->position().toPoint());
}

} // namespace editor
