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
    picture_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    picture_.fill(Qt::black);
}

void PaintBox::Present(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY)
{
    // A hidden box gets its resize event only when it is shown; the game may present before that.
    if (picture_.size() != size())
        FitPicture();
    // Clip the source to the frame and the destination to the picture; negative offsets cut the source.
    int32_t srcX = 0;
    int32_t srcY = 0;
    int32_t w = std::min(width, f.width);
    int32_t h = std::min(height, f.height);
    if (dstX < 0) {
        srcX = -dstX;
        w += dstX;
        dstX = 0;
    }
    if (dstY < 0) {
        srcY = -dstY;
        h += dstY;
        dstY = 0;
    }
    w = std::min(w, picture_.width() - dstX);
    h = std::min(h, picture_.height() - dstY);
    if (w <= 0 || h <= 0 || f.pixels.size() < size_t(f.width) * size_t(f.height))
        return;
    const size_t stride = size_t(picture_.bytesPerLine()) / sizeof(uint32_t);
    CopyFrameRect(f, srcX, srcY, w, h, reinterpret_cast<uint32_t*>(picture_.scanLine(dstY)) + dstX, stride);
    update(dstX, dstY, w, h);
}

void PaintBox::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    emit KeyboardLost();
}

void PaintBox::FitPicture()
{
    // Only when the box changes size, never per tick; the next tick fills the new picture.
    picture_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    picture_.fill(Qt::black);
}

void PaintBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect r = e->rect();
    p.drawImage(r.topLeft(), picture_, r);
    // Beyond the picture (only while a resize is on its way) the window is black.
    if (!picture_.rect().contains(r)) {
        const QRegion outside = QRegion(r).subtracted(QRegion(picture_.rect()));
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
    if (picture_.size() != size())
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
