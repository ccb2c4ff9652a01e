/*
 * Small builders for windows with fixed pixel layouts: the widget helpers create a child of the
 * given parent, which owns and deletes it, and place it at the given coordinates. Both title
 * helpers build on MakeLabel and then change its font, so they have to size the label again.
 * LoadPicture turns the game's bitmap into a Qt pixmap.
 */
#include "shell/qt/dialog_parts.h"

#include <QImage>
#include <QPalette>
#include <cstring>

#include "render/bitmap.h"
#include "shell/qt/qt_text_painter.h"
#include "world/io_error.h"

namespace ek {

QFont DialogFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    // Set in pixels, not points, so the text keeps its size against the fixed positions whatever
    // the screen's resolution setting.
    font.setPixelSize(11);
    return font;
}

QFrame* MakeBevel(QWidget* parent, int x, int y, int w, int h)
{
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(x, y, w, h);
    return bevel;
}

QFont TitleFont()
{
    QFont font(GameFontFamily());
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

void MakeShadowedTitle(QWidget* parent, const QString& text, int x, int y)
{
    // The shadow first, so that the white text lies on top of it.
    for (int i = 0; i < 2; ++i) {
        // With x = y = 23 the first pass puts the black label at 24, 24 and the second the white
        // one at 23, 23.
        auto* label = MakeLabel(parent, text, x + 1 - i, y + 1 - i);
        label->setFont(TitleFont());
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, i == 0 ? Qt::black : Qt::white);
        label->setPalette(pal);
        label->adjustSize();
    }
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLabel* MakeGreyNote(QWidget* parent, const QString& text, int x, int y)
{
    QLabel* note = MakeLabel(parent, text, x, y);
    note->setFont(TitleFont());
    QPalette grey = note->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    note->setPalette(grey);
    // MakeLabel measured the text in the inherited font; without this the larger title font would
    // be cut off.
    note->adjustSize();
    return note;
}

QLabel* MakeWrappedLabel(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(x, y, w, h);
    return label;
}

QPixmap LoadPicture(const char* path)
{
    Bitmap b;
    try {
        b = LoadBitmapFile(path);
    } catch (const IoError&) {
        return QPixmap();
    }
    if (b.width <= 0 || b.height <= 0)
        return QPixmap();
    QImage image(b.width, b.height, QImage::Format_RGB32);
    // Copied row by row, because QImage decides where its rows start, while the bitmap's rows
    // follow each other without gaps: at width 100, row 2 starts at pixel 200.
    for (int32_t y = 0; y < b.height; ++y)
        std::memcpy(image.scanLine(y), b.pixels.data() + size_t(y) * size_t(b.width), size_t(b.width) * 4);
    return QPixmap::fromImage(image);
}

bool ClickCancelOnEscape(const QKeyEvent* e, QAbstractButton* cancel)
{
    // Only a bare Escape counts; with Shift held, for example, the result is false and the caller
    // handles the key.
    if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier)
        return false;
    cancel->click();
    return true;
}

} // namespace ek
