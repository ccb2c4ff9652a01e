#include "shell/qt/key_codes.h"

#include <QString>
#include <iterator>

namespace ek {
namespace {

struct KeyCode {
    int qtKey;
    int32_t code;
};

// The tables keep their columns and rows as written.
// clang-format off
constexpr KeyCode MainKeys[] = {
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},     {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},     {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},        {Qt::Key_AltGr, 18},     {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},        {Qt::Key_Home, 36},      {Qt::Key_Left, 37},       {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},      {Qt::Key_Down, 40},      {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},     {Qt::Key_Meta, 91},      {Qt::Key_Super_L, 91},    {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},       {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145},
    // The punctuation keys, named by what they print on a German or a US keyboard.
    {Qt::Key_Udiaeresis, 186}, {Qt::Key_Semicolon, 186}, {Qt::Key_Plus, 187},     {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188},     {Qt::Key_Minus, 189},    {Qt::Key_Period, 190},    {Qt::Key_NumberSign, 191},
    {Qt::Key_Slash, 191},     {Qt::Key_Odiaeresis, 192}, {Qt::Key_QuoteLeft, 192}, {Qt::Key_ssharp, 219},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_AsciiCircum, 220}, {Qt::Key_Dead_Circumflex, 220},
    {Qt::Key_Backslash, 220}, {Qt::Key_Dead_Acute, 221}, {Qt::Key_BracketRight, 221},
    {Qt::Key_Adiaeresis, 222}, {Qt::Key_Apostrophe, 222}, {Qt::Key_Less, 226},     {Qt::Key_Greater, 226},
};

constexpr KeyCode KeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},    {Qt::Key_Slash, 111}, {Qt::Key_Enter, 13}, {Qt::Key_Return, 13},
};

// X key codes (evdev + 8) of the letter and digit rows, German layout.
constexpr char LetterAtScanCode[] = {
    //  0-9: none; 10-19: digits 1..0; 20-23: none
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 0, 0, 0, 0,
    // 24-33: Q W E R T Z U I O P; 34-37: none
    'Q', 'W', 'E', 'R', 'T', 'Z', 'U', 'I', 'O', 'P', 0, 0, 0, 0,
    // 38-46: A S D F G H J K L; 47-51: none
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 0, 0, 0, 0, 0,
    // 52-58: Y X C V B N M
    'Y', 'X', 'C', 'V', 'B', 'N', 'M',
};
// clang-format on

int32_t Lookup(const KeyCode* table, size_t count, int qtKey)
{
    for (size_t i = 0; i < count; ++i)
        if (table[i].qtKey == qtKey)
            return table[i].code;
    return NoVirtualKey;
}

int32_t CodeForEvent(const QKeyEvent& e)
{
    const int32_t code = VirtualKeyFor(e.key(), e.modifiers());
    return code != NoVirtualKey ? code : VirtualKeyForScanCode(e.nativeScanCode());
}

} // namespace

int32_t VirtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return 96 + (qtKey - Qt::Key_0);
        const int32_t code = Lookup(KeypadKeys, std::size(KeypadKeys), qtKey);
        if (code != NoVirtualKey)
            return code;
    }
    // Qt's values for digits and capital letters are the virtual-key codes themselves.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    return Lookup(MainKeys, std::size(MainKeys), qtKey);
}

int32_t VirtualKeyForScanCode(quint32 nativeScanCode)
{
    if (nativeScanCode >= std::size(LetterAtScanCode) || LetterAtScanCode[nativeScanCode] == 0)
        return NoVirtualKey;
    return LetterAtScanCode[nativeScanCode];
}

int KeyCharacters(const QKeyEvent& e, char32_t (&out)[MaxKeyCharacters])
{
    const Qt::KeyboardModifiers mods = e.modifiers();
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier))
        return 0;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) {
        out[0] = 13;
        return 1;
    }
    int count = 0;
    const QString text = e.text();
    for (qsizetype i = 0; i < text.size() && count < MaxKeyCharacters; ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (c == 127)
            continue; // the Delete key is no character
        out[count++] = c;
    }
    return count;
}

int32_t KeyTranslator::PressCode(const QKeyEvent& e)
{
    const int32_t code = CodeForEvent(e);
    const quint32 scan = e.nativeScanCode();
    // A fresh press replaces what an earlier press left behind when its release went to another window.
    if (code != NoVirtualKey && scan > 0 && scan < ScanCodes && (!e.isAutoRepeat() || codeByScanCode_[scan] == 0))
        codeByScanCode_[scan] = int16_t(code + 1);
    return code;
}

int32_t KeyTranslator::ReleaseCode(const QKeyEvent& e)
{
    if (e.isAutoRepeat())
        return NoVirtualKey;
    const quint32 scan = e.nativeScanCode();
    if (scan > 0 && scan < ScanCodes && codeByScanCode_[scan] != 0) {
        const int32_t code = codeByScanCode_[scan] - 1;
        codeByScanCode_[scan] = 0;
        return code;
    }
    return CodeForEvent(e);
}

} // namespace ek
