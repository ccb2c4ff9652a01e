/*
 * Shows the level as a zoomable picture and turns mouse, wheel and keys into field signals or
 * moves of the view. A change that affects the picture sets dirty_ and asks for a repaint;
 * paintEvent then renders once, however many changes came before, and draws the marks on top.
 * Selection, problems, reach and hover lie over the picture, so they need a repaint but no new
 * rendering. The view in w_ is the basis for converting between pixels and fields, so PlaceView
 * has to follow a change of centre, zoom or size. Edits are left to the receivers of the signals.
 */
#include "editor/qt/map_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/live_checks.h"
#include "editor/map_picture.h"
#include "render/drawing_crew.h"
#include "render/map_renderer.h"
#include "shell/qt/qt_text_painter.h"

namespace editor {
namespace {

// In ascending order, since ZoomBy moves through the table by index and stops at its ends.
constexpr double Zooms[] = {0.25, 0.5, 1.0, 1.5, 2.0, 3.0};
constexpr int ZoomSteps = int(std::size(Zooms));
// A field's diamond on the floor, from its centre, in game pixels.
constexpr double HalfWidth = 37, HalfHeight = 18;

} // namespace

MapCanvas::MapCanvas(const LevelDocument& d, const ek::SpriteSheets* sheets, QWidget* parent)
    : QWidget(parent), d_(d), sheets_(sheets), w_(std::make_unique<ek::WorldState>())
{
    // Without tracking, Qt reports moves only while a button is down, and there would be no hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    frame_.makeText = ek::MakeQtTextPainter; // the map's texts as the game's window draws them
    // The size is just a start; Redraw fits the frame to the widget.
    ek::CreateFrame(frame_, 64, 64, ek::DrawingThreadsForThisMachine());
}

MapCanvas::~MapCanvas() = default;

void MapCanvas::DocumentChanged()
{
    dirty_ = true;
    // The search is skipped while its result is hidden; SetReachShown makes up for it when
    // switched on.
    if (reachShown_)
        reach_ = ReachableByStarts(d_);
    update();
}

void MapCanvas::SetFullyLit(bool on)
{
    fullyLit_ = on;
    dirty_ = true;
    update();
}

void MapCanvas::SetReachShown(bool on)
{
    reachShown_ = on;
    reach_ = on ? ReachableByStarts(d_) : std::vector<uint8_t>{};
    update();
}

void MapCanvas::SetProblemFields(std::vector<ek::Field> fields)
{
    problems_ = std::move(fields);
    update();
}

void MapCanvas::SetSelection(std::optional<Area> area)
{
    selection_ = area;
    update();
}

double MapCanvas::Zoom() const { return Zooms[zoomStep_]; }

void MapCanvas::CentreOn(int32_t row, int32_t col)
{
    // Held inside the map, so callers may add steps freely: a centre of (-3, 5) becomes (0, 5).
    // The signal below carries the held value.
    centre_ = {std::clamp(row, 0, ek::MapSize - 1), std::clamp(col, 0, ek::MapSize - 1)};
    // Placed at once and not at the next paint, so that a mouse event in between is converted with
    // the new view.
    PlaceView();
    dirty_ = true;
    update();
    emit CentreMoved(centre_.row, centre_.col);
}

void MapCanvas::ZoomBy(int steps)
{
    const int next = std::clamp(zoomStep_ + steps, 0, ZoomSteps - 1);
    if (next == zoomStep_)
        return;
    zoomStep_ = next;
    PlaceView();
    dirty_ = true;
    update();
}

ek::Field MapCanvas::CentreField() const { return centre_; }

// The frame covers the widget in game pixels; the view is placed so that the centre field sits in the
// middle.
void MapCanvas::PlaceView()
{
    // Rounded up so that the picture covers the last widget pixel: 1000 pixels at zoom 1.5 need
    // 667 game pixels, at 0.25 they need 4000. The lower limit of 1 avoids an empty frame.
    w_->ViewWidth = std::max(1, int32_t(std::ceil(this->width() / Zoom())));
    w_->ViewHeight = std::max(1, int32_t(std::ceil(this->height() / Zoom())));
    CentreViewOnField(*w_, centre_.row, centre_.col);
}

void MapCanvas::Redraw()
{
    PlaceView();
    const int32_t width = w_->ViewWidth, height = w_->ViewHeight;
    if (frame_.width != width || frame_.height != height)
        ek::ResizeFrame(frame_, width, height);
    ek::ClearFrame(frame_);
    // Without sprites the picture stays the cleared frame; the marks are still drawn over it.
    if (sheets_ && sheets_->colour.width > 0) {
        FillPictureWorld(*w_, d_, fullyLit_);
        ek::RenderMap(*w_, frame_, *sheets_, true);
    }
    // A QImage built on foreign memory does not own it. The copy keeps the picture valid when the
    // frame is next cleared or resized.
    picture_ =
        QImage(reinterpret_cast<const uchar*>(frame_.pixels.data()), width, height, width * 4, QImage::Format_RGB32)
            .copy();
    dirty_ = false;
}

QPoint MapCanvas::FieldToWidget(int32_t row, int32_t col) const
{
    int32_t x = 0, y = 0;
    FieldCentrePixel(*w_, row, col, x, y);
    return QPoint(int(x * Zoom()), int(y * Zoom()));
}

ek::Field MapCanvas::WidgetToField(const QPoint& p) const
{
    ek::Field f;
    FieldAtPixel(*w_, int32_t(p.x() / Zoom()), int32_t(p.y() / Zoom()), f.row, f.col);
    return f;
}

QPolygonF MapCanvas::FieldDiamond(int32_t row, int32_t col) const
{
    int32_t x = 0, y = 0;
    FieldCentrePixel(*w_, row, col, x, y);
    const double z = Zoom();
    // The corners go left, top, right, bottom, and DrawMarks picks them by that index. A centre of
    // (100,50) at zoom 1 gives (63,50), (100,32), (137,50), (100,68).
    return QPolygonF({QPointF((x - HalfWidth) * z, y * z), QPointF(x * z, (y - HalfHeight) * z),
                      QPointF((x + HalfWidth) * z, y * z), QPointF(x * z, (y + HalfHeight) * z)});
}

void MapCanvas::DrawMarks(QPainter& p) const
{
    if (reachShown_ && reach_.size() == size_t(ek::MapFields)) {
        p.setPen(Qt::NoPen);
        for (int32_t k = 0; k < ek::MapFields; ++k) {
            if (reach_[size_t(k)] == 0)
                continue;
            // 3 is tinted green, 1 blue and any other value but 0 yellow; 0 was skipped above.
            const QColor tint = reach_[size_t(k)] == 3   ? QColor(80, 220, 120, 70)
                                : reach_[size_t(k)] == 1 ? QColor(80, 160, 255, 70)
                                                         : QColor(255, 200, 60, 70);
            p.setBrush(tint);
            p.drawPolygon(FieldDiamond(k / ek::MapSize, k % ek::MapSize));
        }
    }
    p.setBrush(Qt::NoBrush);
    if (selection_) {
        // A selection dragged backwards has its corners swapped, so they are put in order first.
        const Area a = Normalised(*selection_);
        p.setPen(QPen(QColor(255, 230, 0), 2));
        const QPolygonF top = FieldDiamond(a.row0, a.col0), right = FieldDiamond(a.row0, a.col1);
        const QPolygonF bottom = FieldDiamond(a.row1, a.col1), left = FieldDiamond(a.row1, a.col0);
        p.drawPolygon(QPolygonF({top[1], right[2], bottom[3], left[0]}));
    }
    p.setPen(QPen(QColor(255, 40, 40), 3));
    for (const ek::Field& f : problems_)
        p.drawPolygon(FieldDiamond(f.row, f.col));
    if (ek::InMap(hover_.row, hover_.col)) {
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        p.drawPolygon(FieldDiamond(hover_.row, hover_.col));
    }
}

void MapCanvas::paintEvent(QPaintEvent*)
{
    if (dirty_)
        Redraw();
    QPainter p(this);
    // Stretching the picture, which is in game pixels, to the widget is what applies the zoom.
    p.drawImage(rect(), picture_);
    p.setRenderHint(QPainter::Antialiasing);
    DrawMarks(p);
}

void MapCanvas::resizeEvent(QResizeEvent*)
{
    PlaceView();
    // No update() is needed, as Qt sends a paint event after a resize.
    dirty_ = true;
}

void MapCanvas::mousePressEvent(QMouseEvent* e)
{
    // The middle button moves the view and is not passed on as a press.
    if (e->button() == Qt::MiddleButton) {
        panning_ = true;
        panFrom_ = e->position().toPoint();
        return;
    }
    const ek::Field f = WidgetToField(e->position().toPoint());
    emit FieldPressed(f.row, f.col, e->button());
}

void MapCanvas::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    if (panning_) {
        // Both points are converted before CentreOn shifts the view. Dragging from field (40,40)
        // to (42,41) moves a centre of (50,50) to (48,49), so the grabbed field stays under the
        // mouse.
        const ek::Field from = WidgetToField(panFrom_), to = WidgetToField(at);
        if (from.row != to.row || from.col != to.col) {
            CentreOn(centre_.row + from.row - to.row, centre_.col + from.col - to.col);
            // Moved on only after a step of a whole field, so that slow, small movements add up
            // instead of being lost.
            panFrom_ = at;
        }
        return;
    }
    const ek::Field f = WidgetToField(at);
    // Signals go out when the mouse enters another field, not for each pixel. Receivers get fields
    // that may lie some way apart, or outside the map.
    if (f.row != hover_.row || f.col != hover_.col) {
        hover_ = f;
        update();
        emit FieldHovered(f.row, f.col);
        if (e->buttons() & (Qt::LeftButton | Qt::RightButton))
            emit FieldDragged(f.row, f.col);
    }
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton) {
        panning_ = false;
        return;
    }
    const ek::Field f = WidgetToField(e->position().toPoint());
    emit FieldReleased(f.row, f.col);
}

void MapCanvas::wheelEvent(QWheelEvent* e)
{
    // A usual wheel reports 120 for one notch.
    const int steps = e->angleDelta().y() / 120;
    if (e->modifiers() & Qt::ShiftModifier)
        CentreOn(centre_.row - 3 * steps, centre_.col + 3 * steps);
    else if (e->modifiers() & Qt::ControlModifier)
        CentreOn(centre_.row - 3 * steps, centre_.col - 3 * steps);
    else
        ZoomBy(steps);
}

// The cursor keys move the view along the screen: up is towards row 0 and column 0.
void MapCanvas::keyPressEvent(QKeyEvent* e)
{
    constexpr int Step = 3;
    switch (e->key()) {
    case Qt::Key_Up: CentreOn(centre_.row - Step, centre_.col - Step); break;
    case Qt::Key_Down: CentreOn(centre_.row + Step, centre_.col + Step); break;
    case Qt::Key_Left: CentreOn(centre_.row - Step, centre_.col + Step); break;
    case Qt::Key_Right: CentreOn(centre_.row + Step, centre_.col - Step); break;
    case Qt::Key_Plus: ZoomBy(1); break;
    case Qt::Key_Minus: ZoomBy(-1); break;
    // Other keys go to the base class, which leaves them unaccepted so that the parent gets its
    // turn.
    default: QWidget::keyPressEvent(e); return;
    }
}

} // namespace editor
