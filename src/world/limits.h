// The fixed sizes of the world's tables and of the level, save and hiscore files, with the record sizes
// the files are built from (records.h asserts each record against them; the text slots' capacities are
// the counted strings' own, in records.h and world_state.h). Included by everything that indexes the
// world's tables.
#pragma once
#include <cstdint>

namespace ek {

constexpr int MapSize = 101;                 // fields per row and per column
constexpr int MapFields = MapSize * MapSize; // 10201 bytes per layer
constexpr int ObjectSlots = 101;             // slot 0 player 1, slot 1 player 2, 2..100 the rest
constexpr int FirstFreeSlot = 2;             // the first slot that is not a player's
constexpr int LastSlot = ObjectSlots - 1;
constexpr int KeyCodes = 256;
constexpr int MessageLines = 6;
constexpr int HiscoreEntries = 11; // ten shown, one spill slot
constexpr int HiscoresShown = 10;
constexpr int NameCapacity = 15;      // a player's name as typed and as the hiscore file keeps it
constexpr int LevelTextCapacity = 70; // level name, briefing lines, footer (the level compiler's limit)
constexpr int BriefingLines = 5;
constexpr int LevelCount = 15; // levels 1..15; the stairs of the last lead to the ending

constexpr int GameObjectBytes = 52;
constexpr int PlayerStateBytes = 26;
constexpr int HiscoreEntryBytes = 20;
constexpr int LevelInfoBytes = 497;

constexpr int LevelFileBytes = MapFields + ObjectSlots * GameObjectBytes + LevelInfoBytes;                  // 15950
constexpr int SaveFileBytes = 1 + 1 + 2 * PlayerStateBytes + 1 + MapFields + ObjectSlots * GameObjectBytes; // 15508
constexpr int HiscoreFileBytes = 2 * 16 + HiscoreEntries * HiscoreEntryBytes; // 252: two names, the table

constexpr uint8_t NoTarget = 255;
constexpr uint8_t NoField = 255;
constexpr uint8_t Unlit = 4;

// Sheet cells: creature cells 0..167 (28 per type), object cells up to 168, small cells 169..210.
constexpr int CellsPerCreature = 28;
constexpr int LastObjectCell = 168;
constexpr int FirstSmallCell = 169;
constexpr int LastSmallCell = 210;
constexpr int LastTileType = 20;

static_assert(LevelFileBytes == 15950);
static_assert(SaveFileBytes == 15508);
static_assert(HiscoreFileBytes == 252);

} // namespace ek
