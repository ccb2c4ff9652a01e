// Qt's keys as the game's key handlers receive them.
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "shell/qt/key_codes.h"

namespace ek {
namespace {

// Pairs a Qt key and its modifiers with the code VirtualKeyFor must return. The modifiers count
// where one Qt key stands for two places on the keyboard: Key_Plus gives 107 with KeypadModifier
// and 187 without. For Q with ShiftModifier they change nothing, the code is still 81. Keys
// outside the mapping give NoVirtualKey instead of some neighbouring code.
TEST(KeyCodes, QtKeysGiveTheVirtualKeyCodes)
{
    const struct {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int32_t code;
    } table[] = {
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_Control, {}, 17},
        {Qt::Key_Alt, {}, 18},
        {Qt::Key_AltGr, {}, 18},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Shift, {}, 16},
        {Qt::Key_A, {}, 65},
        {Qt::Key_Y, {}, 89},
        {Qt::Key_Z, {}, 90},
        {Qt::Key_Q, Qt::ShiftModifier, 81},
        {Qt::Key_0, {}, 48},
        {Qt::Key_9, {}, 57},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_Tab, {}, 9},
        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_Home, {}, 36},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Plus, {}, 187},
        {Qt::Key_Adiaeresis, {}, 222},
        {Qt::Key_ssharp, {}, 219},
        {Qt::Key_unknown, {}, NoVirtualKey},
        {Qt::Key_Exclam, {}, NoVirtualKey},
    };
    // The rows have no names, so a failure prints the Qt key in hex, the form in which Qt's key
    // values are usually written.
    for (const auto& row : table)
        EXPECT_EQ(VirtualKeyFor(row.qtKey, row.modifiers), row.code) << "Qt key 0x" << std::hex << row.qtKey;
}

TEST(KeyCodes, RepeatedPressCountsRepeatedReleaseDoesNot)
{
    // One translator takes all the events in the order a held key sends them, since a press seen
    // earlier can decide what a later release gives.
    KeyTranslator keys;
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // The fifth argument marks the event as an auto-repeat; the press and release without it are
    // the real ones.
    const QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    const QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    const QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    EXPECT_EQ(keys.PressCode(press), 38);
    // If this release gave 38, the key would count as let go in the middle of being held.
    EXPECT_EQ(keys.ReleaseCode(repeatRelease), NoVirtualKey);
    EXPECT_EQ(keys.PressCode(repeatPress), 38);
    EXPECT_EQ(keys.ReleaseCode(release), 38);
}

TEST(KeyCodes, ReleaseClearsTheCodeTheKeyWentDownWith)
{
    // AltGr held: the R key (X key code 27) prints a symbol, and is let go after AltGr.
    KeyTranslator keys;
    // This constructor takes the native scan code, 27, before the native virtual key and the text.
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_paragraph, Qt::NoModifier, 27, 0, 0, QStringLiteral("¶"));
    const QKeyEvent release(QEvent::KeyRelease, Qt::Key_R, Qt::NoModifier, 27, 0, 0, QStringLiteral("r"));
    // Key_paragraph alone has no code, as the last check shows with scan code 0, so 82 has to come
    // from position 27.
    EXPECT_EQ(keys.PressCode(press), 82);
    // Press and release name different Qt keys but must agree on 82, or the key would stay marked
    // as held.
    EXPECT_EQ(keys.ReleaseCode(release), 82);
    // A symbol key without a known position has no code at all.
    const QKeyEvent unknown(QEvent::KeyPress, Qt::Key_paragraph, Qt::NoModifier, 0, 0, 0, QStringLiteral("¶"));
    EXPECT_EQ(keys.PressCode(unknown), NoVirtualKey);
}

// Control with Alt still gives the character "@", while Alt alone gives none.
TEST(KeyCodes, CharactersOfAKey)
{
    const struct {
        QKeyEvent event;
        // One element per code point: U+1F525 takes two units in a QString but one here.
        std::u32string characters;
    } table[] = {
        {QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString()), U"\r"},
        {QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")), U"\r"},
        {QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")), U"b"},
        {QKeyEvent(QEvent::KeyPress, Qt::Key_Odiaeresis, Qt::NoModifier, QStringLiteral("ö")), U"ö"},
        {QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::ShiftModifier, QStringLiteral("Q")), U"Q"},
        {QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::AltModifier, QStringLiteral("q")), U""},
        // With Alt, player 1's spell key, held, Enter is no character either: the spell must not change.
        {QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier, QStringLiteral("\r")), U""},
        {QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, QStringLiteral("\r")), U""},
        {QKeyEvent(QEvent::KeyPress, Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@")), U"@"},
        {QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")), U""},
        {QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString()), U""},
        {QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(U"\U0001F525")), U"\U0001F525"},
    };
    for (const auto& row : table) {
        char32_t out[MaxKeyCharacters];
        const int count = KeyCharacters(row.event, out);
        // The string is built from the count alone, so a count of 0 compares equal to U"" whatever
        // the buffer holds.
        EXPECT_EQ(std::u32string(out, out + count), row.characters) << "Qt key 0x" << std::hex << row.event.key();
    }
}

} // namespace
} // namespace ek
