// Fingerprints of the world record: of the whole record, of the simulation's part (what the rules read
// and write, the same on every machine that plays the same inputs) and of this machine's screen part.
// Used by the golden replays, the sync check, the headless runner's dump and, later, replays and
// network play, which compare SimulationDigest across runs and machines.
#pragma once
#include <cstdint>

#include "world/world_state.h"

namespace ek {

// FNV-1a (64 bit) over the bytes of every member in declaration order; the compiler's padding between
// members is left out, so the value depends only on what the game stored.
uint64_t WorldDigest(const WorldState& w);
// The simulation's part: TileMap, LightMap, ObjectTable, MessageLine, FrameCounter, MessageTimer,
// GameState, LevelNumber, Players, PendingSound, PendingPriority, CheatBuffer, CheatTimeout, DebugMode,
// Deathmatch, GameOverTimer, LevelInfo, Random, and of KeyState the players' keys (KeysOfPlayer).
uint64_t SimulationDigest(const WorldState& w);
// This machine's screen part: KeyState's other keys (F1, letters no player has ...), the view (ViewX, ViewY,
// ViewWidth, ViewHeight, FollowedSlot), the scroll positions (TextScrollY, StoryScrollY), AboutPending,
// MusicSwitching of its music player and the Hiscores read from its file. No play rule reads them.
uint64_t ScreenDigest(const WorldState& w);
// Copies the screen part (the whole keyboard with it) from `from` into `to`; the simulation part of `to`
// stays. The network game keeps this machine's screen when both machines take one shared world.
void CopyScreenPart(WorldState& to, const WorldState& from);

} // namespace ek
