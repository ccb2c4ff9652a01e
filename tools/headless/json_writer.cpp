/*
 * Builds JSON text in one string as the calls come in, with a stack of open levels that decides
 * where commas and line breaks go. Every key, value and opening bracket passes through
 * BeforeValue, which writes the separator the enclosing level needs. The caller must pair each
 * Begin with its End and give a Key before each value in an object.
 */
#include "json_writer.h"

#include <cstdio>

namespace ek {

void JsonWriter::NewLine()
{
    out_ += '\n';
    out_.append(levels_.size() * 2, ' ');
}

void JsonWriter::BeforeValue()
{
    // Key has already written the member's comma and line break, so its value follows on the same
    // line.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty())
        return;
    Level& l = levels_.back();
    if (!l.empty)
        out_ += l.onePerLine ? "," : ", ";
    if (l.onePerLine)
        NewLine();
    l.empty = false;
}

void JsonWriter::BeginObject(bool onePerLine)
{
    BeforeValue();
    out_ += '{';
    levels_.push_back({true, onePerLine, true});
}

void JsonWriter::EndObject()
{
    const Level l = levels_.back();
    // Popped before NewLine, so the bracket takes the parent's depth: with two levels open it is
    // indented two spaces, not four.
    levels_.pop_back();
    if (l.onePerLine && !l.empty)
        NewLine();
    out_ += '}';
    if (levels_.empty())
        out_ += '\n';
}

void JsonWriter::BeginArray(bool onePerLine)
{
    BeforeValue();
    out_ += '[';
    levels_.push_back({false, onePerLine, true});
}

void JsonWriter::EndArray()
{
    const Level l = levels_.back();
    levels_.pop_back();
    if (l.onePerLine && !l.empty)
        NewLine();
    out_ += ']';
}

void JsonWriter::Key(std::string_view name)
{
    BeforeValue();
    AppendQuoted(name);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::Number(int64_t v)
{
    BeforeValue();
    out_ += std::to_string(v);
}

void JsonWriter::Bool(bool v)
{
    BeforeValue();
    out_ += v ? "true" : "false";
}

void JsonWriter::String(std::string_view utf8)
{
    BeforeValue();
    AppendQuoted(utf8);
}

void JsonWriter::AppendQuoted(std::string_view utf8)
{
    out_ += '"';
    for (const char ch : utf8) {
        // As a signed char, UTF-8 bytes from 0x80 up would be negative and count as control
        // characters; unsigned, they pass through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                out_ += ch;
            }
        }
    }
    out_ += '"';
}

} // namespace ek
