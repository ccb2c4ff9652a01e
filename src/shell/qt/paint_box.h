// PaintBox, the paint box that fills the main window's client area: it keeps the last presented pieces of
// the frame, enlarged by the zoom, in one picture of its own size in device pixels and paints that
// picture pixel for pixel. Owned by MainWindow.
#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>

#include "render/frame.h"
#include "render/zoom.h"
#include "world/menu_checks.h"

namespace ek {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Copies the frame's rectangle (0, 0, width, height) to game pixel (dstX, dstY), each pixel
    // enlarged to zoom × zoom device pixels; whatever falls outside the frame or the box is left out.
    void Present(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY);
    // The same, and the frame left black as ClearFrame leaves it, in the copy's own pass.
    void PresentAndClear(OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY);
    const QImage& Picture() const { return picture_; }

    // ZoomAuto or 1 to 4; the box's size in game pixels follows from it and from the device pixels.
    void SetZoom(uint8_t choice);
    int ZoomFactor() const { return zoom_.factor; }
    int32_t GameWidth() const { return zoom_.width; }
    int32_t GameHeight() const { return zoom_.height; }
    bool Painted() const { return painted_; }
    QSize DeviceSize() const;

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
    bool focusNextPrevChild(bool) override { return false; } // Tab is a key like any other

private:
    void FitPicture();
    // The picture to present into, refitted first when the box's device pixels changed.
    DevicePicture Target();
    void UpdateWritten(const DeviceRect& r);

    QImage picture_;
    uint8_t zoomChoice_ = ZoomAuto;
    ZoomedBox zoom_;
    bool leftPressed_ = false;
    // For measuring start-up: with EK_EXIT_AFTER_FIRST_FRAME=1 the program says "first frame" on stdout
    // after its first paint and quits.
    bool exitAfterFirstFrame_ = false;
    bool painted_ = false;
};

} // namespace ek
