// Qt's key events turned into what the game's key handlers expect: the desktop's virtual-key codes for
// OnKeyDown/OnKeyUp and the produced characters for OnCharacter. Used by MainWindow's key events.
#pragma once
#include <QKeyEvent>
#include <cstdint>

namespace ek {

constexpr int32_t NoVirtualKey = -1;

// The virtual-key code of a Qt key (cursor keys 37-40, Ctrl 17, Alt/AltGr 18, Enter 13, letters 65-90,
// digits 48-57, F1 112 ...); keypad digits and operators count as keypad keys only with KeypadModifier.
int32_t VirtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);
// The letter or digit key at an X keyboard position (German layout), for the cases where a modifier
// such as AltGr turned the key into a symbol the table above does not know.
int32_t VirtualKeyForScanCode(quint32 nativeScanCode);

// The characters a key produced, as code points (Enter gives 13); Alt without Ctrl produces none, Enter
// included, as on the desktop the game was made for. Returns the count written to out.
constexpr int MaxKeyCharacters = 4;
int KeyCharacters(const QKeyEvent& e, char32_t (&out)[MaxKeyCharacters]);

// Remembers which code each physical key went down with, so that its release clears the same entry of
// the key table even when the modifiers changed in between.
class KeyTranslator {
public:
    // For OnKeyDown, also for a repeated press; NoVirtualKey for keys the game has no code for.
    int32_t PressCode(const QKeyEvent& e);
    // For OnKeyUp; NoVirtualKey for a repeated release (only the final release counts).
    int32_t ReleaseCode(const QKeyEvent& e);

private:
    static constexpr int ScanCodes = 256;
    int16_t codeByScanCode_[ScanCodes] = {}; // code + 1; 0 = not held
};

} // namespace ek
