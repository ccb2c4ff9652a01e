// The player's folders of every test program: under the build tree, never those of whoever runs the
// tests (hiscores, save games and settings would land there). Called first thing by the test mains.
#pragma once
#include <cstdlib>
#include <string>

inline void UseTestUserFolders()
{
    setenv("XDG_DATA_HOME", (std::string(EK_TEST_HOME) + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (std::string(EK_TEST_HOME) + "/config").c_str(), 1);
}
