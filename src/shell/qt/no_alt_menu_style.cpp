/*
 * Answers 0 to Qt's hint on Alt navigation in menu bars and leaves all other hints to the wrapped
 * style.
 */
#include "shell/qt/no_alt_menu_style.h"

namespace ek {

int NoAltMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace ek
