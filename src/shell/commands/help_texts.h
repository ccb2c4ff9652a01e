// The texts of the four help commands, line by line ("" is an empty line). Filled into the help window
// by the menu commands of the "Hilfe" menu.
#pragma once
#include <span>

namespace ek {

std::span<const char* const> ControlsHelpLines();
std::span<const char* const> TipsHelpLines();
std::span<const char* const> TechnicalHelpLines();
std::span<const char* const> AuthorHelpLines();

} // namespace ek
