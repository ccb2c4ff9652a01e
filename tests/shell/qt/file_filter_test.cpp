// The file dialogs' filters in Qt's form.
#include <gtest/gtest.h>

#include "shell/qt/file_filter.h"

namespace ek {
namespace {

TEST(FileFilter, GameFiltersBecomeQtFilters)
{
    // Descriptions and patterns alternate between the bars. The patterns go into the brackets
    // separated by spaces, replacing those already in the description, and *.* becomes *, since Qt
    // would otherwise want a dot in the name.
    const struct {
        const char* game;
        const char* qt;
    } table[] = {
        {"Spielstände (*.sav)|*.sav|Alle Dateien (*.*)|*.*", "Spielstände (*.sav);;Alle Dateien (*)"},
        {"Karten|*.map;*.MAP", "Karten (*.map *.MAP)"},
        {"Text (*.txt)|*.txt|", "Text (*.txt)"},
        {"Nur Beschreibung", "Nur Beschreibung (*)"},
        {"", ""},
    };
    for (const auto& row : table)
        EXPECT_EQ(QtFileFilter(row.game), QString::fromUtf8(row.qt)) << row.game;
}

TEST(FileFilter, DefaultExtensionBecomesTheSuffix)
{
    EXPECT_EQ(DefaultSuffix("*.sav"), QStringLiteral("sav"));
    EXPECT_EQ(DefaultSuffix(".sav"), QStringLiteral("sav"));
    EXPECT_EQ(DefaultSuffix("sav"), QStringLiteral("sav"));
    // A wildcard extension names no suffix, so nothing may be appended to the file name.
    EXPECT_EQ(DefaultSuffix("*.*"), QString());
    EXPECT_EQ(DefaultSuffix(""), QString());
}

} // namespace
} // namespace ek
