// The Qt text painter: a QPainter that stays open on a QImage wrapping the frame's own pixels, one cached
// font per point size, and glyph runs laid out in fixed buffers so that a text drawn every tick allocates
// nothing; and the game's font for the dialogs. Made by MakeQtTextPainter, the maker of the frames that
// show text (the window's, the headless runner's pictures, the tests').
#pragma once
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QStringDecoder>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "render/text_painter.h"

namespace ek {

class QtTextPainter final : public TextPainter {
public:
    // Longer texts are cut at a whole character; no line of the game comes near it.
    static constexpr size_t MaxTextBytes = 1024;

    QtTextPainter(uint32_t* pixels, int32_t width, int32_t height);
    ~QtTextPainter() override;

    void Draw(int32_t x, int32_t y, std::string_view utf8, int32_t points, uint32_t bbggrr) override;
    int32_t Width(std::string_view utf8, int32_t points) override;
    int32_t Height(int32_t points) override;

private:
    struct SizedFont {
        QRawFont raw;
        int32_t ascent = 0;
        int32_t height = 0;
    };
    struct ColouredPen {
        uint32_t bbggrr = 0;
        QPen pen;
    };

    const SizedFont& FontFor(int32_t points);
    const QPen& PenFor(uint32_t bbggrr);
    // The glyphs of the text and their places from the start of the line; returns how many.
    int LayOut(std::string_view utf8, const SizedFont& sf);

    QImage image_;
    QPainter painter_;
    QStringDecoder decoder_;
    QGlyphRun run_;
    std::array<std::optional<SizedFont>, 100> fonts_;
    // The shadow and face colours alternate text by text; a pen of each stays ready.
    std::array<std::optional<ColouredPen>, 8> pens_;
    size_t nextPen_ = 0;
    std::array<QChar, MaxTextBytes + 4> chars_; // the decoder asks for a little room to spare
    std::array<quint32, MaxTextBytes> glyphs_;
    std::array<QPointF, MaxTextBytes> advances_;
    std::array<QPointF, MaxTextBytes> positions_;
    qreal lineWidth_ = 0; // of the text LayOut saw last
};

// The frame's text painter (OffscreenFrame::makeText) for every program that shows text.
std::unique_ptr<TextPainter> MakeQtTextPainter(uint32_t* pixels, int32_t width, int32_t height);

// Registers Liberation Serif with the application once; returns the family name to ask for.
QString GameFontFamily();
// The game's font at a point size, as the frame draws with it.
QFont GameFont(int32_t points);

} // namespace ek
