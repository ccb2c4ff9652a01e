// A fresh working folder for a replay: links to the game folder's content but no hiscore file, so a
// replay starts from the same table wherever and however often it runs. Used by the runner's
// --replay-dir and by the golden test.
#pragma once
#include <string>

namespace ek {

// Makes `folder` (again): removes what an earlier replay left there and links every entry of `gameDir`
// except "hiscore.ek". Refuses, with false and a reason, a folder that it did not make itself.
bool PrepareReplayFolder(const std::string& gameDir, const std::string& folder, std::string& error);

} // namespace ek
