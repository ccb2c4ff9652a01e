// Qt's own texts in German: the buttons of the message boxes and the file dialogs' labels, from the
// system's Qt translations. Called by main once the application exists.
#pragma once
#include <QTranslator>

namespace ek {

// Installs translator (which must outlive the application's use of it); false when the system has no
// German Qt translations, and Qt's dialogs stay English.
bool InstallQtGerman(QTranslator& translator);
// Sizes and dates in the file dialogs follow the system's locale, read when the application starts:
// German from the start. Called by main before the application is made.
void PreferGermanFileDetails();

} // namespace ek
