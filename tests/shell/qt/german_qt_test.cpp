// Qt's own texts in the game's language: the message boxes' buttons and the file dialogs' labels come
// from the system's German Qt translations.
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "shell/qt/german_qt.h"

namespace ek {
namespace {

TEST(GermanQt, MessageBoxButtonsAndFileDialogLabelsAreGerman)
{
    // Holds the default locale as it was, so that the last line can put it back for the tests that
    // follow.
    const QLocale before;
    {
        // Must outlive the widgets below, which take their texts from it. Its destructor takes it
        // out of the application at the end of the block.
        QTranslator translator;
        ASSERT_TRUE(InstallQtGerman(translator)) << "no German Qt translations (qt6-translations-l10n)";
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The '&' only marks the shortcut letter, and its place may vary, so it is removed before
        // comparing.
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
        EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Nein"));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));

        QFileDialog dialog;
        // Only Qt's own dialog has child labels that can be found by name.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        const auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        ASSERT_NE(lookIn, nullptr);
        ASSERT_NE(fileName, nullptr);
        EXPECT_EQ(lookIn->text().toStdString(), "Suchen in:");
        EXPECT_EQ(fileName->text().toStdString(), "Datei&name:");
    }
    QLocale::setDefault(before);
}

} // namespace
} // namespace ek
