// The small overview of the whole 101 × 101 level, one dot per field in the colour of its kind, with
// the canvas's centre marked; a click or drag asks the canvas to jump there. Part of the editor window.
#pragma once
#include <QWidget>

#include "editor/level_document.h"
#include "world/field.h"

namespace editor {

class OverviewMap : public QWidget {
    Q_OBJECT
public:
    explicit OverviewMap(const LevelDocument& d, QWidget* parent = nullptr);
    void DocumentChanged() { update(); }
    void SetCentre(ek::Field f);
    QSize sizeHint() const override;

signals:
    void Jump(int row, int col);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    void JumpTo(const QPoint& p);
    const LevelDocument& d_;
    ek::Field centre_{50, 50};
};

} // namespace editor
