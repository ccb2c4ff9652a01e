// The editor's canvas: the level drawn by the game's renderer and sheets at a zoom, with the checks'
// faults in red, the selection, the fields the starts reach, and the field under the mouse. It reports
// the fields the mouse presses, drags over and leaves to the editor window, which runs the tools.
#pragma once
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "editor/edits.h"
#include "render/frame.h"
#include "render/sheets.h"

namespace editor {

class MapCanvas : public QWidget {
    Q_OBJECT
public:
    MapCanvas(const LevelDocument& d, const ek::SpriteSheets* sheets, QWidget* parent = nullptr);
    ~MapCanvas() override;

    void DocumentChanged();
    void SetFullyLit(bool on);
    void SetReachShown(bool on);
    void SetProblemFields(std::vector<ek::Field> fields);
    void SetSelection(std::optional<Area> area);
    void CentreOn(int32_t row, int32_t col);
    void ZoomBy(int steps);
    double Zoom() const;
    // The widget's pixel at a field's centre, and the field under a widget pixel.
    QPoint FieldToWidget(int32_t row, int32_t col) const;
    ek::Field WidgetToField(const QPoint& p) const;
    ek::Field CentreField() const;
    // The map as drawn last, in game pixels (before the zoom).
    const QImage& Picture() const { return picture_; }

signals:
    void FieldPressed(int row, int col, Qt::MouseButton button);
    void FieldDragged(int row, int col);
    void FieldReleased(int row, int col);
    void FieldHovered(int row, int col);
    void CentreMoved(int row, int col);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void PlaceView();
    void Redraw();
    void DrawMarks(QPainter& p) const;
    QPolygonF FieldDiamond(int32_t row, int32_t col) const;

    const LevelDocument& d_;
    const ek::SpriteSheets* sheets_;
    std::unique_ptr<ek::WorldState> w_;
    ek::OffscreenFrame frame_;
    QImage picture_;
    bool dirty_ = true;
    bool fullyLit_ = true;
    bool reachShown_ = false;
    std::vector<uint8_t> reach_;
    std::vector<ek::Field> problems_;
    std::optional<Area> selection_;
    ek::Field hover_{-1, -1};
    int zoomStep_ = 2;
    ek::Field centre_{50, 50};
    QPoint panFrom_;
    bool panning_ = false;
};

} // namespace editor
