#include "shell/qt/german_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace ek {

bool InstallQtGerman(QTranslator& translator)
{
    // The game speaks German whatever the desktop's language; dates and numbers in the dialogs follow.
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    if (!translator.load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

} // namespace ek
