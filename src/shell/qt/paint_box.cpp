#include "shell/qt/paint_box.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ek {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox"));
    // Every pixel comes from the picture, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setFocusPolicy(Qt::StrongFocus);
    exitAfterFirstFrame_ = qEnvironmentVariable("EK_EXIT_AFTER_FIRST_FRAME") == QStringLiteral("1");
    FitPicture();
}

QSize PaintBox::DeviceSize() const
{
    const double ratio = devicePixelRatioF();
    return QSize(std::max(1, DevicePixels(width(), ratio)), std::max(1, DevicePixels(height(), ratio)));
}

void PaintBox::SetZoom(uint8_t choice)
{
    zoomChoice_ = choice;
    FitPicture();
}

void PaintBox::Present(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY)
{
    const DevicePicture target = Target();
    UpdateWritten(PresentEnlarged(f, width, height, dstX, dstY, zoom_.factor, target));
}

void PaintBox::PresentAndClear(OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY)
{
    const DevicePicture target = Target();
    UpdateWritten(PresentEnlargedAndClear(f, width, height, dstX, dstY, zoom_.factor, target));
}

DevicePicture PaintBox::Target()
{
    // A hidden box gets its resize event only when it is shown; the game may present before that. A
    // move to a screen of another pixel ratio changes the device pixels without a resize: the game is
    // told after this tick, as if the window had been resized.
    if (picture_.size() != DeviceSize()) {
        FitPicture();
        QTimer::singleShot(0, this, &PaintBox::Resized);
    }
    return DevicePicture{reinterpret_cast<uint32_t*>(picture_.bits()), picture_.width(), picture_.height(),
                         int32_t(picture_.bytesPerLine() / 4)};
}

void PaintBox::UpdateWritten(const DeviceRect& r)
{
    if (r.width <= 0 || r.height <= 0)
        return;
    const double ratio = picture_.devicePixelRatio();
    update(QRectF(r.x / ratio, r.y / ratio, r.width / ratio, r.height / ratio).toAlignedRect());
}

void PaintBox::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    emit KeyboardLost();
}

void PaintBox::FitPicture()
{
    // Only when the box changes size or zoom, never per tick; the next tick fills the new picture.
    const QSize device = DeviceSize();
    picture_ = QImage(device, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(devicePixelRatioF());
    picture_.fill(Qt::black);
    zoom_ = FitZoom(zoomChoice_, device.width(), device.height());
}

void PaintBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect r = e->rect();
    // The picture's device pixels go one to one onto the screen's; the painter clips to the event.
    p.setClipRect(r);
    p.drawImage(QPointF(0, 0), picture_);
    // Beyond the picture (only while a resize is on its way) the window is black.
    const QRect pictureArea = QRectF(QPointF(0, 0), picture_.deviceIndependentSize()).toAlignedRect();
    if (!pictureArea.contains(r)) {
        const QRegion outside = QRegion(r).subtracted(QRegion(pictureArea));
        for (const QRect& o : outside)
            p.fillRect(o, Qt::black);
    }
    if (!painted_) {
        painted_ = true;
        QTimer::singleShot(0, this, &PaintBox::FirstPainted);
    }
    if (exitAfterFirstFrame_) {
        exitAfterFirstFrame_ = false;
        std::fputs("first frame\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
}

void PaintBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (picture_.size() != DeviceSize())
        FitPicture();
    emit Resized();
}

void PaintBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        leftPressed_ = true;
}

void PaintBox::mouseReleaseEvent(QMouseEvent* e)
{
    // A click is a left press and release inside the box.
    if (e->button() != Qt::LeftButton || !leftPressed_)
        return;
    leftPressed_ = false;
    if (rect().contains(e->position().toPoint()))
        emit Clicked();
}

} // namespace ek
