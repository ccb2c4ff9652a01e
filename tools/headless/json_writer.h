// A small JSON writer that keeps members in the order they are written, laid out for reading: big
// objects one member a line, small records and arrays of plain values on one line. Used by the headless runner's world dump.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ek {

class JsonWriter {
public:
    // Small records read best on one line (onePerLine false), the big ones a member a line.
    void BeginObject(bool onePerLine = true);
    void EndObject();
    // Arrays of objects put each object on its own line; arrays of numbers stay on one line.
    void BeginArray(bool onePerLine = false);
    void EndArray();
    void Key(std::string_view name);

    void Number(int64_t v);
    void Bool(bool v);
    void String(std::string_view utf8);

    const std::string& Text() const { return out_; }

private:
    struct Level {
        bool object;
        bool onePerLine;
        bool empty;
    };
    void BeforeValue();
    void NewLine();
    void AppendQuoted(std::string_view utf8);

    std::string out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

} // namespace ek
