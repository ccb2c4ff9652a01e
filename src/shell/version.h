// The game's version, from the build (the project's version); shown by every program's --version and
// written into the package.
#pragma once

namespace ek {

#ifndef EK_VERSION
#define EK_VERSION "0"
#endif
inline constexpr const char* GameVersion = EK_VERSION;

} // namespace ek
