/*
 * Copies the world into the caller's scratch, blanks there what differs between machines, and
 * digests that copy, so the running world itself is never changed.
 */
#include "replay/replay_digest.h"

#include <cstring>

#include "world/world_digest.h"

namespace ek {

uint64_t ReplayDigestOf(const WorldState& w, WorldState& scratch)
{
    scratch = w;
    scratch.ViewX = scratch.ViewY = scratch.ViewWidth = scratch.ViewHeight = 0;
    scratch.TextScrollY = scratch.StoryScrollY = 0;
    scratch.FollowedSlot = 0;
    scratch.AboutPending = 0;
    scratch.MusicSwitching = 0;   // the sound device's progress, not the game's
    std::memset(scratch.Hiscores, 0, sizeof scratch.Hiscores);
    return WorldDigest(scratch);
}

} // namespace ek
