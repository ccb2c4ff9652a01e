/*
 * Draws and measures text in a caller's pixel buffer through one QPainter that stays open for the
 * object's life. Draw and Width both go through FontFor and LayOut, so a measured width matches
 * what is drawn. LayOut leaves its result in shared member buffers, and each call overwrites the
 * one before.
 */
#include "shell/qt/qt_text_painter.h"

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

QFont GameFont(int32_t points)
{
    QFont font(GameFontFamily());
    // Pixels at 96 per inch, whatever the screen reports: 12 points give 16 pixels, 10 give 13.33,
    // rounded to 13.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The image wraps the caller's pixels without copying, so the buffer must outlive this painter and
// hold width * height values with no padding between rows.
QtTextPainter::QtTextPainter(uint32_t* pixels, int32_t width, int32_t height)
    : image_(reinterpret_cast<uchar*>(pixels), width, height, width * 4, QImage::Format_RGB32),
      decoder_(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
{
    painter_.begin(&image_);
}

QtTextPainter::~QtTextPainter()
{
    if (painter_.isActive())
        painter_.end();
}

const QtTextPainter::SizedFont& QtTextPainter::FontFor(int32_t points)
{
    // Sizes outside 1 to 99 take the nearest end, so 0 uses slot 1 and 150 uses slot 99; slot 0
    // stays empty.
    const int32_t p = std::clamp(points, 1, int32_t(fonts_.size() - 1));
    std::optional<SizedFont>& slot = fonts_[size_t(p)];
    if (!slot) {
        const QFont font = GameFont(p);
        const QFontMetrics fm(font);
        slot = SizedFont{QRawFont::fromFont(font), fm.ascent(), fm.height()};
    }
    return *slot;
}

const QPen& QtTextPainter::PenFor(uint32_t bbggrr)
{
    for (const std::optional<ColouredPen>& p : pens_)
        if (p && p->bbggrr == bbggrr)
            return p->pen;
    // The slots are refilled in a ring: a ninth colour replaces the first. The returned reference
    // holds only until its slot is reused.
    std::optional<ColouredPen>& slot = pens_[nextPen_];
    nextPen_ = (nextPen_ + 1) % pens_.size();
    slot = ColouredPen{bbggrr, QPen(QColor::fromRgb(PixelFromBgr(bbggrr)))};
    return slot->pen;
}

int QtTextPainter::LayOut(std::string_view utf8, const SizedFont& sf)
{
    lineWidth_ = 0;
    size_t n = std::min(utf8.size(), MaxTextBytes);
    // Steps back while the first byte left out is a UTF-8 continuation byte. If a three-byte
    // character starts at byte 1023, n goes from 1024 to 1023 and the character is dropped whole.
    while (n > 0 && n < utf8.size() && (uint8_t(utf8[n]) & 0xC0) == 0x80)
        --n;
    if (n == 0 || decoder_.requiredSpace(qsizetype(n)) > qsizetype(chars_.size()))
        return 0;
    const QChar* end = decoder_.appendToBuffer(chars_.data(), QByteArrayView(utf8.data(), qsizetype(n)));
    // Goes in as the room in glyphs_ and comes back as the number of glyphs written.
    int count = int(glyphs_.size());
    if (!sf.raw.glyphIndexesForChars(chars_.data(), int(end - chars_.data()), glyphs_.data(), &count))
        return 0;
    // Kerned advances place the glyphs exactly where QPainter's own text layout puts them.
    if (!sf.raw.advancesForGlyphIndexes(glyphs_.data(), advances_.data(), count, QRawFont::KernedAdvances))
        return 0;
    for (int k = 0; k < count; ++k) {
        // Each glyph starts where the advances before it end: advances 10 and 7 give positions 0
        // and 10 and a line width of 17.
        positions_[size_t(k)] = QPointF(lineWidth_, 0);
        lineWidth_ += advances_[size_t(k)].x();
    }
    return count;
}

void QtTextPainter::Draw(int32_t x, int32_t y, std::string_view utf8, int32_t points, uint32_t bbggrr)
{
    if (!painter_.isActive())
        return;
    const SizedFont& sf = FontFor(points);
    const int count = LayOut(utf8, sf);
    if (count == 0)
        return;
    run_.setRawFont(sf.raw);
    // The run only points at the member buffers, so it must be drawn before LayOut fills them
    // again.
    run_.setRawData(glyphs_.data(), positions_.data(), count);
    painter_.setPen(PenFor(bbggrr));
    // Callers give the top of the line, while Qt places glyphs on the baseline, hence the added
    // ascent.
    painter_.drawGlyphRun(QPointF(x, y + sf.ascent), run_);
}

int32_t QtTextPainter::Width(std::string_view utf8, int32_t points)
{
    // The count can be ignored: LayOut zeroes lineWidth_ first, so an empty text measures 0.
    LayOut(utf8, FontFor(points));
    return int32_t(qRound(lineWidth_));
}

int32_t QtTextPainter::Height(int32_t points) { return FontFor(points).height; }

std::unique_ptr<TextPainter> MakeQtTextPainter(uint32_t* pixels, int32_t width, int32_t height)
{
    return std::make_unique<QtTextPainter>(pixels, width, height);
}

} // namespace ek
