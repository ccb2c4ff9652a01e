#include "shell/qt/german_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <clocale>
#include <cstdlib>

namespace ek {

bool InstallQtGerman(QTranslator& translator)
{
    // The game speaks German whatever the desktop's language; dates and numbers in the dialogs follow.
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // Qt's own locale keeps the German decimal comma; the C library's numbers (the sound font's
    // settings, any number read from a file) keep their point.
    std::setlocale(LC_NUMERIC, "C");
    if (!translator.load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

void PreferGermanFileDetails()
{
    ::setenv("LC_TIME", "de_DE.UTF-8", 1);
    ::setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
}

} // namespace ek
