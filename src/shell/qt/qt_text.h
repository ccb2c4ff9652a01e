// Conversions between the game's UTF-8 texts and Qt's strings, at the edge where a text enters or leaves
// a widget. Used by every window of the Qt shell.
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace ek {

inline QString ToQString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

inline std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

} // namespace ek
