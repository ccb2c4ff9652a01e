// PaintBox, the paint box that fills the main window's client area: it keeps the last presented pieces of
// the frame in one picture of its own size and paints that picture. Owned by MainWindow.
#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "render/frame.h"

namespace ek {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Copies the frame's rectangle (0, 0, width, height) to (dstX, dstY); whatever falls outside the
    // frame or the box is left out.
    void Present(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY);
    const QImage& Picture() const { return picture_; }

signals:
    void Clicked();
    void Resized();
    // Once, after the first paint: what can wait until the player sees the window starts then.
    void FirstPainted();
    // The keyboard went elsewhere: another window, a menu, a modal window; the releases go there too.
    void KeyboardLost();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }   // Tab is a key like any other

private:
    void FitPicture();

    QImage picture_;
    bool leftPressed_ = false;
    // For measuring start-up: with EK_EXIT_AFTER_FIRST_FRAME=1 the program says "first frame" on stdout
    // after its first paint and quits.
    bool exitAfterFirstFrame_ = false;
    bool painted_ = false;
};

} // namespace ek
