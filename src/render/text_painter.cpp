/*
 * Draws and measures UTF-8 text with Qt, straight in the caller's pixel buffer. The constructor
 * wraps the buffer in an image and opens a painter on it, which stays open until the destructor.
 * Drawing and measuring both take their font from FontFor, so measured widths agree with what is
 * drawn. The buffer must outlive the painter object, and Qt's application object must exist before
 * the first font is asked for.
 */
#include "render/text_painter.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "render/colour.h"

namespace ek {

QString GameFontFamily()
{
    // The font file of Debian's fonts-liberation2; asking for it by name keeps a real "Times New Roman"
    // on a player's machine from changing the widths the screens are laid out with.
    static const QString family = [] {
        const char* paths[] = {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
                               "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"};
        for (const char* p : paths) {
            // A negative id means the file could not be loaded, and the next path is tried.
            const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(p));
            if (id >= 0) {
                const QStringList names = QFontDatabase::applicationFontFamilies(id);
                if (!names.isEmpty())
                    return names.front();
            }
        }
        return QStringLiteral("Liberation Serif");
    }();
    return family;
}

// QImage neither copies nor frees this memory; rows are taken as width * 4 bytes with no padding.
TextPainter::TextPainter(uint32_t* pixels, int32_t width, int32_t height)
    : image_(reinterpret_cast<uchar*>(pixels), width, height, width * 4, QImage::Format_RGB32)
{
    painter_.begin(&image_);
}

TextPainter::~TextPainter()
{
    // Ended here, while image_ still exists, because a painter must not outlive the image it draws
    // on.
    if (painter_.isActive())
        painter_.end();
}

const TextPainter::SizedFont& TextPainter::FontFor(int32_t points)
{
    // Sizes outside the table use its nearest end, and slot 0 stays empty.
    const int32_t p = std::clamp(points, 1, int32_t(fonts_.size() - 1));
    std::optional<SizedFont>& slot = fonts_[size_t(p)];
    if (!slot) {
        SizedFont sf;
        sf.font = QFont(GameFontFamily());
        // Points become pixels at a fixed 96 per inch, whatever the screen's own density: 12
        // points give 16 pixels, 10 give 13.
        sf.font.setPixelSize(int(std::lround(p * 96.0 / 72.0)));
        sf.font.setHintingPreference(QFont::PreferFullHinting);
        sf.font.setStyleStrategy(QFont::PreferAntialias);
        QFontMetrics fm(sf.font);
        sf.ascent = fm.ascent();
        sf.height = fm.height();
        slot = sf;
    }
    return *slot;
}

void TextPainter::Draw(int32_t x, int32_t y, std::string_view utf8, int32_t points, uint32_t bbggrr,
                       bool clearBackground, uint32_t backgroundBgr)
{
    if (!painter_.isActive() || utf8.empty())
        return;
    const SizedFont& sf = FontFor(points);
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    painter_.setFont(sf.font);
    // With clearBackground false, a box as wide as the text's advance and as high as the font is
    // filled first; with true, the pixels around the glyphs stay.
    if (!clearBackground) {
        const int w = QFontMetrics(sf.font).horizontalAdvance(text);
        painter_.fillRect(x, y, w, sf.height, QColor::fromRgb(PixelFromBgr(backgroundBgr)));
    }
    painter_.setPen(QColor::fromRgb(PixelFromBgr(bbggrr)));
    // drawText wants the baseline, so the ascent is added to the top y.
    painter_.drawText(x, y + sf.ascent, text);
}

int32_t TextPainter::Width(std::string_view utf8, int32_t points)
{
    const SizedFont& sf = FontFor(points);
    return QFontMetrics(sf.font).horizontalAdvance(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

int32_t TextPainter::Height(int32_t points)
{
    return FontFor(points).height;
}

} // namespace ek
