/*
 * Builds readable text for a code point: A gives 'A' (U+0041), while a space gives only U+0020.
 */
#include "code_point_names.h"

#include <cstdio>

#include "world/cp1252.h"

namespace levelc {

std::string ShowCodePoint(char32_t cp)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
    if (cp <= 0x20 || cp == 0x7F || cp == 0xFFFD)
        return code;
    std::string shown = "'";
    ek::AppendUtf8(shown, cp);
    return shown + "' (" + code + ")";
}

} // namespace levelc
