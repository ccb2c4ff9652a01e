// Text on the frame through QtGui: a QPainter that stays open on a QImage wrapping the frame's own
// pixels, with one cached font per point size. Only frame.cpp uses it.
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ek {

class TextPainter {
public:
    TextPainter(uint32_t* pixels, int32_t width, int32_t height);
    ~TextPainter();

    void Draw(int32_t x, int32_t y, std::string_view utf8, int32_t points, uint32_t bbggrr, bool clearBackground,
              uint32_t backgroundBgr);
    int32_t Width(std::string_view utf8, int32_t points);
    int32_t Height(int32_t points);

private:
    struct SizedFont {
        QFont font;
        int32_t ascent = 0;
        int32_t height = 0;
    };
    const SizedFont& FontFor(int32_t points);

    QImage image_;
    QPainter painter_;
    std::array<std::optional<SizedFont>, 100> fonts_;
};

// Registers Liberation Serif with the application once; returns the family name to ask for.
QString GameFontFamily();

} // namespace ek
