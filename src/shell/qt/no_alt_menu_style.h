// The application style with one change: Alt pressed alone does not move the focus into the menu bar,
// because Alt is player 1's spell key. Alt with a letter still opens the menus. Installed by main.
#pragma once
#include <QProxyStyle>

namespace ek {

class NoAltMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace ek
