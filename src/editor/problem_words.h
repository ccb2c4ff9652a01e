// The checker's and the compiler's words for a level's faults, in German for the editor's check list;
// a message it does not know is shown as the compiler wrote it. Called by the editor window.
#pragma once
#include <string>

namespace editor {

std::string ProblemInGerman(const std::string& text);

} // namespace editor
