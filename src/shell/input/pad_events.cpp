/*
 * Translates between the script names of pad buttons and axes and their enum values, using each
 * name's position in a table as its number.
 */
#include "shell/input/pad_events.h"

#include <array>

namespace ek {
namespace {

// Must keep PadButton's order, or a name would stand for another button.
constexpr std::array<std::string_view, PadButtonCount> ButtonNames = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpup",
    "dpdown",
    "dpleft",
    "dpright",
    "misc1",
    "paddle1",
    "paddle2",
    "paddle3",
    "paddle4",
    "touchpad",
};

constexpr std::array<std::string_view, PadAxisCount> AxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger",
};

// Names match exactly, including case. An unknown one gives N, which equals Count because each
// table is sized by its enum's Count.
template <typename Enum, size_t N>
Enum FindName(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return Enum(i);
    return Enum(N);
}

} // namespace

PadButton PadButtonFromName(std::string_view name) { return FindName<PadButton>(ButtonNames, name); }

PadAxis PadAxisFromName(std::string_view name) { return FindName<PadAxis>(AxisNames, name); }

std::string_view PadButtonName(PadButton b) { return size_t(b) < ButtonNames.size() ? ButtonNames[size_t(b)] : ""; }

} // namespace ek
