// The error that every failing file or device operation throws. The window shell catches it around
// every event and tick and shows its text in the error box; the game then runs on.
#pragma once
#include <stdexcept>
#include <string>

namespace ek {

class IoError : public std::runtime_error {
public:
    explicit IoError(const std::string& text) : std::runtime_error(text) {}
};

} // namespace ek
