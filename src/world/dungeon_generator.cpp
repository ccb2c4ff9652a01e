/*
 * Builds a random level in the tile map and fills the object table with its creatures. A grid of
 * blocks, each ten fields square, is grown first; lake, corridors and rooms are dug from it, then
 * walls, lava, obstacles and doors are set by looking at the tiles already there. Later passes
 * therefore depend on earlier ones, and creatures come last, on the finished floor. All passes
 * draw from the world's one random sequence, so adding, dropping or moving a single draw changes
 * everything after it for the same seed.
 */
#include "world/dungeon_generator.h"

#include <cstring>

#include "world/field.h"
#include "world/frames.h"
#include "world/placement.h"
#include "world/tiles.h"

namespace ek {
namespace {

constexpr int GridCells = DungeonGridCells;
constexpr int GridSpan = DungeonGridSpan;
constexpr uint8_t MaxDungeonSize = 58;

// TileAt and SetTile, inline here: the generator asks for millions of fields.
inline uint8_t FieldTile(const WorldState& w, int row, int col)
{
    return InMap(row, col) ? w.TileMap[FieldIndex(row, col)] : NoField;
}

inline void PutTile(WorldState& w, int row, int col, uint8_t value)
{
    if (InMap(row, col))
        w.TileMap[FieldIndex(row, col)] = value;
}

// The grid carries a rim of one cell on each side, hence the + 1. Cells at -1 and GridCells can be
// asked about without a range test and read as unmarked.
bool IsMarked(const uint8_t (&grid)[GridSpan][GridSpan], int r, int c) { return grid[r + 1][c + 1] != 0; }

bool HasMarkedNeighbour(const uint8_t (&grid)[GridSpan][GridSpan], int r, int c)
{
    return IsMarked(grid, r - 1, c) || IsMarked(grid, r + 1, c) || IsMarked(grid, r, c - 1) || IsMarked(grid, r, c + 1);
}

void FillFields(WorldState& w, int row0, int row1, int col0, int col1, uint8_t value)
{
    for (int row = row0; row <= row1; ++row)
        for (int col = col0; col <= col1; ++col)
            PutTile(w, row, col, value);
}

// A rectangle of half-size h x w around a block's centre field.
void FillAroundCentre(WorldState& w, int r, int c, int h, int wd, uint8_t value)
{
    // Block r covers rows 10r to 10r + 9 with its centre at 10r + 5: r = 3 and h = 2 fill rows 33
    // to 37. Half-sizes up to 4 stay inside the block.
    FillFields(w, 10 * r + 5 - h, 10 * r + 5 + h, 10 * c + 5 - wd, 10 * c + 5 + wd, value);
}

// Draws until it hits a marked cell, so at least one must exist or the loop never ends.
void DrawMarkedCell(WorldState& w, const DungeonPlan& plan, int& r, int& c)
{
    do {
        r = RandomBelow(w, GridCells);
        c = RandomBelow(w, GridCells);
    } while (!IsMarked(plan.cellGrid, r, c));
}

void ClearWorld(WorldState& w)
{
    std::memset(w.TileMap, NoField, sizeof w.TileMap);
    std::memset(w.LightMap, Unlit, sizeof w.LightMap);
    for (int slot = 0; slot < ObjectSlots; ++slot) {
        GameObject& o = w.ObjectTable[slot];
        // Nothing reads `reserved`, but the draw stays: every draw after it, and so the whole dungeon
        // of a seed, depends on the random sequence keeping it.
        o.reserved = uint8_t(RandomBelow(w, 2));
        o.active = 0;
        o.cooldown = 0;
        o.target = NoTarget;
        // Slot 0 keeps its health, and its type is left alone too.
        if (slot > 0)
            o.health = 20;
    }
}

void GrowLayout(WorldState& w, DungeonPlan& plan, int size)
{
    // The layout starts at cell (5, 5). Each new cell must touch a marked one, so all cells stay
    // connected; size 0 gives 4 cells, size 58 gives 120.
    plan.cellGrid[5 + 1][5 + 1] = 1;
    for (int n = 0; n < 2 * size + 3; ++n) {
        int r = 0;
        int c = 0;
        do {
            r = RandomBelow(w, GridCells);
            c = RandomBelow(w, GridCells);
        } while (IsMarked(plan.cellGrid, r, c) || !HasMarkedNeighbour(plan.cellGrid, r, c));
        plan.cellGrid[r + 1][c + 1] = 1;
    }
}

void DigLake(WorldState& w, DungeonPlan& plan)
{
    DrawMarkedCell(w, plan, plan.lakeRow, plan.lakeCol);
    // Half-sizes of 2 to 4 make the lake 5 to 9 fields long on each side. Its cell is kept in the
    // plan because the corridors treat it differently.
    const int h = RandomBelow(w, 3) + 2;
    const int wd = RandomBelow(w, 3) + 2;
    FillAroundCentre(w, plan.lakeRow, plan.lakeCol, h, wd, TileWater);
}

// Each cell builds its half of every connection; the halves meet at the block boundary. The lake's own
// corridors cross the water on raised floor.
void DigCorridors(WorldState& w, const DungeonPlan& plan)
{
    for (int r = 0; r < GridCells; ++r)
        for (int c = 0; c < GridCells; ++c) {
            if (!IsMarked(plan.cellGrid, r, c))
                continue;
            const uint8_t v = (r == plan.lakeRow && c == plan.lakeCol) ? TileRaisedFloor0 : TileFloor0;
            // For cells (2, 3) and (3, 3) the upper one fills rows 25 to 30 and the lower one rows
            // 31 to 35, both in columns 34 to 36, so the halves join without a gap.
            if (IsMarked(plan.cellGrid, r - 1, c))
                FillFields(w, 10 * r + 1, 10 * r + 5, 10 * c + 4, 10 * c + 6, v);
            if (IsMarked(plan.cellGrid, r + 1, c))
                FillFields(w, 10 * r + 5, 10 * r + 10, 10 * c + 4, 10 * c + 6, v);
            if (IsMarked(plan.cellGrid, r, c - 1))
                FillFields(w, 10 * r + 4, 10 * r + 6, 10 * c + 1, 10 * c + 5, v);
            if (IsMarked(plan.cellGrid, r, c + 1))
                FillFields(w, 10 * r + 4, 10 * r + 6, 10 * c + 5, 10 * c + 10, v);
        }
}

void BuildRooms(WorldState& w, DungeonPlan& plan)
{
    for (int r = 0; r < GridCells; ++r)
        for (int c = 0; c < GridCells; ++c) {
            // A draw of 0 to 20 leaves the cell without a room, so 79 in 100 get one. Unmarked
            // cells use no draw.
            if (!IsMarked(plan.cellGrid, r, c) || RandomBelow(w, 100) <= 20)
                continue;
            plan.roomGrid[r + 1][c + 1] = 1;
            // The number drawn, 0 to 3, is itself the tile value of the floor.
            const uint8_t floor = uint8_t(RandomBelow(w, 4));
            const int h = RandomBelow(w, 3) + 2;
            const int wd = RandomBelow(w, 3) + 2;
            FillAroundCentre(w, r, c, h, wd, floor);
        }
}

// Only the sides of a floor area toward row 0 and column 0 get walls; the renderer shows those.
void RaiseBackWalls(WorldState& w, int row0, int row1, int col0, int col1)
{
    // One style is drawn per call, so a whole area shares it. Only empty fields are turned into
    // wall; floor and water are never overwritten.
    const uint8_t style = uint8_t(TileWallA + RandomBelow(w, 2));
    for (int row = row0; row <= row1; ++row)
        for (int col = col0; col <= col1; ++col)
            if (FieldTile(w, row, col) == NoField &&
                (IsGround(FieldTile(w, row + 1, col)) || IsGround(FieldTile(w, row, col + 1))))
                PutTile(w, row, col, style);
}

void HangTorches(WorldState& w)
{
    // Draws 86 to 99 pass, so about 14 in 100 walls of style A get a torch. The other style uses
    // no draw.
    for (int row = 0; row <= 99; ++row)
        for (int col = 0; col <= 99; ++col)
            if (FieldTile(w, row, col) == TileWallA && RandomBelow(w, 100) > 85)
                PutTile(w, row, col, TileTorchWall);
}

// Offsets of 0 or more keep the middle row and column and the boundary column of every block free, so
// the corridors through a block's centre are never cut by lava.
int BlockOffset(int offset) { return offset >= 0 ? offset % 10 : offset; }

void PourLava(WorldState& w, const DungeonPlan& plan)
{
    const int streams = RandomBelow(w, 3) + 2;
    for (int s = 0; s < streams; ++s) {
        int R = 0;
        int C = 0;
        DrawMarkedCell(w, plan, R, C);
        int dr = 0;
        int dc = 0;
        for (int k = 0; k <= 30; ++k) {
            // The walk has 31 steps and changes one axis at a time: the column on even steps, the
            // row on odd ones. It starts at the block's corner, and a field that is refused does
            // not stop it.
            if (k % 2 == 1)
                dr += RandomBelow(w, 3) - 1;
            else
                dc += RandomBelow(w, 3) - 1;
            const int row = 10 * R + dr;
            const int col = 10 * C + dc;
            // From block row 4, dr = 5 gives row 45 and a = 5, so no lava is put there. A negative
            // offset is passed on unchanged: dr = -5 gives row 35 and a = -5, which the test lets
            // through.
            const int a = BlockOffset(dr);
            const int b = BlockOffset(dc);
            if (row >= 1 && row <= 100 && col >= 1 && col <= 100 && a != 5 && b != 5 && b != 0)
                PutTile(w, row, col, TileLava);
        }
    }
}

void CarveStyleDWalls(WorldState& w, const DungeonPlan& plan)
{
    const int patches = RandomBelow(w, 3) + 2;
    for (int p = 0; p < patches; ++p) {
        int R = 0;
        int C = 0;
        DrawMarkedCell(w, plan, R, C);
        for (int dr = 0; dr <= 10; ++dr)
            for (int dc = 0; dc <= 10; ++dc) {
                // Tens do not change parity, so dr + dc is odd exactly when row + col is.
                // Overlapping patches thus pick the same alternate fields.
                if ((dr + dc) % 2 == 0)
                    continue;
                const int row = 10 * R + dr;
                const int col = 10 * C + dc;
                // Torch walls are a different tile by now and keep their torches.
                if (FieldTile(w, row, col) == TileWallA &&
                    (IsFloorOrWater(FieldTile(w, row + 1, col)) || IsFloorOrWater(FieldTile(w, row, col + 1))))
                    PutTile(w, row, col, TileWallD);
            }
    }
}

bool NeighbourHolds(const WorldState& w, int row, int col, uint8_t value)
{
    return FieldTile(w, row + 1, col) == value || FieldTile(w, row, col + 1) == value ||
           FieldTile(w, row - 1, col) == value || FieldTile(w, row, col - 1) == value;
}

// True for the wall itself and for any field directly beside it, whatever that field holds.
bool TouchesStyleB(const WorldState& w, int row, int col)
{
    return FieldTile(w, row, col) == TileWallB || NeighbourHolds(w, row, col, TileWallB);
}

void CarveStyleCWalls(WorldState& w, const DungeonPlan& plan)
{
    const int walks = RandomBelow(w, 3) + 2;
    for (int p = 0; p < walks; ++p) {
        int R = 0;
        int C = 0;
        DrawMarkedCell(w, plan, R, C);
        int dr = 0;
        int dc = 0;
        for (int k = 0; k <= 30; ++k) {
            // Unlike the lava, this walk can change row and column in the same step.
            dr += RandomBelow(w, 3) - 1;
            dc += RandomBelow(w, 3) - 1;
            const int row = 10 * R + dr;
            const int col = 10 * C + dc;
            if (row >= 1 && row <= 100 && col >= 1 && col <= 100 && TouchesStyleB(w, row, col))
                PutTile(w, row, col, TileWallC);
        }
    }
}

void RaiseFloorAtLava(WorldState& w, uint8_t floor, uint8_t raised)
{
    // Changing tiles during the scan is harmless: a raised tile is not lava, so it cannot cause
    // its neighbours to be raised.
    for (int row = 1; row <= 99; ++row)
        for (int col = 1; col <= 99; ++col)
            if (FieldTile(w, row, col) == floor && NeighbourHolds(w, row, col, TileLava))
                PutTile(w, row, col, raised);
}

bool IsInCorner(const WorldState& w, int row, int col)
{
    const bool below = !IsGround(FieldTile(w, row + 1, col));
    const bool right = !IsGround(FieldTile(w, row, col + 1));
    const bool above = !IsGround(FieldTile(w, row - 1, col));
    const bool left = !IsGround(FieldTile(w, row, col - 1));
    // Two blocked sides count only when they meet at a corner. A corridor field with walls on
    // opposite sides is not one.
    return (below && right) || (right && above) || (above && left) || (left && below);
}

void SetCornerObstacles(WorldState& w, uint8_t floor, uint8_t obstacle)
{
    // Direct neighbours have opposite parity, so an obstacle is never set beside another from this
    // pass and the scan order does not matter. Rows and columns ending in 5 stay free, as they run
    // through the block centres.
    for (int row = 1; row <= 99; ++row)
        for (int col = 1; col <= 99; ++col)
            if (FieldTile(w, row, col) == floor && IsInCorner(w, row, col) && (row + col) % 2 == 1 && row % 10 != 5 &&
                col % 10 != 5)
                PutTile(w, row, col, obstacle);
}

void SetDoors(WorldState& w)
{
    for (int k = 1; k <= 19; ++k)
        for (int m = 1; m <= 9; ++m) {
            // Candidates lie on the block boundary columns, where a horizontal corridor is three
            // fields wide. For rows 24 to 26 at column 30, the wall goes to row 24, the door to
            // row 25 and the torch wall to row 26.
            const int row = 5 * k;
            const int col = 10 * m;
            // All three fields must still be plain floor; one raised beside lava rules the door
            // out.
            if (FieldTile(w, row - 1, col) != TileFloor0 || FieldTile(w, row, col) != TileFloor0 ||
                FieldTile(w, row + 1, col) != TileFloor0)
                continue;
            PutTile(w, row - 1, col, TileWallA);
            PutTile(w, row, col, TileDoor);
            PutTile(w, row + 1, col, TileTorchWall);
            // Both sides of the door become plain floor, replacing whatever an earlier pass put
            // there.
            PutTile(w, row, col - 1, TileFloor0);
            PutTile(w, row, col + 1, TileFloor0);
        }
}

// Slot 0's own type decides about water here, as it does for the walker standing in it.
bool HasOddPassableNeighbours(const WorldState& w, int row, int col)
{
    const int n = int(IsPassable(w, row + 1, col, 0)) + int(IsPassable(w, row, col + 1, 0)) +
                  int(IsPassable(w, row - 1, col, 0)) + int(IsPassable(w, row, col - 1, 0));
    // True for one or three open sides, such as a dead end or a field along a wall.
    return n % 2 == 1;
}

void SetFloorObstacles(WorldState& w, uint8_t floor, uint8_t obstacle, bool byChance)
{
    for (int row = 1; row <= 99; ++row)
        for (int col = 1; col <= 99; ++col) {
            if (FieldTile(w, row, col) != floor)
                continue;
            // This draw is made for every field of the floor, before the position is tested. Draws
            // 0 to 50 skip the field, and without byChance nothing is drawn.
            if (byChance && RandomBelow(w, 100) <= 50)
                continue;
            // Fields with odd row and column are never direct neighbours, so an obstacle set here
            // does not change the count for a later one.
            if (row % 2 == 1 && col % 2 == 1 && HasOddPassableNeighbours(w, row, col))
                PutTile(w, row, col, obstacle);
        }
}

// Each creature gets the health and strength of its type's row.
struct CreatureGroup {
    // The smallest dungeon size in which the group appears.
    int minSize;
    // Chooses between the cells that got a room and all cells of the layout except the lake's.
    bool inRooms;
    int threshold;    // a cell qualifies when RandomBelow(100) is above this
    bool randomCount; // 2 or 3 creatures instead of 2
    int type;         // -1: hero or female warrior, drawn once per cell
};

// The order counts: earlier groups take the lower free slots and use their draws first. A dungeon
// of size 2 has the first three groups, and the last two need size 3.
constexpr CreatureGroup CreatureGroups[] = {
    {0, false, 60, true, TypeShaman},    {2, false, 40, false, TypeOrc}, {2, false, 20, true, TypeFlyingDemon},
    {3, true, 50, false, TypeLavaDemon}, {3, true, 90, true, -1},
};

// Asks for open ground on the field and its four sides, which keeps creatures off fields directly
// beside walls, lava and obstacles.
bool IsFreeStand(const WorldState& w, int row, int col)
{
    return IsFloorOrWater(FieldTile(w, row, col)) && IsFloorOrWater(FieldTile(w, row + 1, col)) &&
           IsFloorOrWater(FieldTile(w, row, col + 1)) && IsFloorOrWater(FieldTile(w, row - 1, col)) &&
           IsFloorOrWater(FieldTile(w, row, col - 1));
}

int LowestFreeSlot(const WorldState& w)
{
    for (int slot = FirstFreeSlot; slot < ObjectSlots; ++slot)
        if (w.ObjectTable[slot].active == 0)
            return slot;
    return -1;
}

void PlaceCreature(WorldState& w, int r, int c, uint8_t type)
{
    // After 19 unsuitable fields the creature is given up, so a cramped block may hold fewer than
    // its group asks for. A full table ends the attempt as well.
    for (int attempt = 0; attempt < 19; ++attempt) {
        const int row = 10 * r + RandomBelow(w, 10);
        const int col = 10 * c + RandomBelow(w, 10);
        if (!IsFreeStand(w, row, col))
            continue;
        const int slot = LowestFreeSlot(w);
        if (slot < 0)
            return;
        GameObject& o = w.ObjectTable[slot];
        const ObjectKind& kind = KindOf(type);
        PlaceNewObject(o, type, uint8_t(kind.firstFrame + RandomBelow(w, Facings)), row, col);
        o.health = kind.health;
        o.strength = kind.strength;
        return;
    }
}

void PopulateGroup(WorldState& w, const DungeonPlan& plan, const CreatureGroup& group)
{
    const auto& grid = group.inRooms ? plan.roomGrid : plan.cellGrid;
    for (int r = 0; r < GridCells; ++r)
        for (int c = 0; c < GridCells; ++c) {
            // A threshold of 60 lets draws 61 to 99 pass, so about 39 in 100 cells get that group.
            if (!IsMarked(grid, r, c) || RandomBelow(w, 100) <= group.threshold)
                continue;
            const int n = group.randomCount ? RandomBelow(w, 2) + 2 : 2;
            // Type numbers 0 and 1 are drawn directly, and all creatures of the cell share the
            // result.
            const uint8_t type = uint8_t(group.type >= 0 ? group.type : RandomBelow(w, 2));
            for (int k = 0; k < n; ++k)
                PlaceCreature(w, r, c, type);
        }
}

void Populate(WorldState& w, const DungeonPlan& plan, int size)
{
    for (const CreatureGroup& group : CreatureGroups)
        if (size >= group.minSize)
            PopulateGroup(w, plan, group);
}

} // namespace

void GenerateDungeon(WorldState& w, uint8_t size, uint8_t torches, uint64_t clockSeed, int32_t paintWidth)
{
    // For callers that do not need the layout: the plan is filled and then dropped.
    DungeonPlan plan;
    GenerateDungeon(w, size, torches, clockSeed, paintWidth, plan);
}

void GenerateDungeon(WorldState& w, uint8_t size, uint8_t torches, uint64_t clockSeed, int32_t paintWidth,
                     DungeonPlan& plan)
{
    // Beyond 58 the layout would need more cells than the grid has and its search would never end.
    if (size > MaxDungeonSize)
        size = MaxDungeonSize;
    w.DebugMode = 0;
    // Seeding must precede ClearWorld, which already draws from the sequence.
    SeedRandom(w.Random, clockSeed);
    ClearWorld(w);

    // A plan handed in may hold an earlier layout; its old marks would count as grown cells.
    plan = DungeonPlan{};
    GrowLayout(w, plan, size);
    DigLake(w, plan);
    DigCorridors(w, plan);
    // The corridors needed the lake's mark, but from here on it must be gone: otherwise a room
    // could be laid over the water, and creatures, lava streams and wall patches could pick this
    // cell.
    plan.cellGrid[plan.lakeRow + 1][plan.lakeCol + 1] = 0;
    BuildRooms(w, plan);

    // Each quarter draws its own wall style. Row 50 and column 50 belong to neighbouring quarters,
    // and the earlier call keeps them, since a walled field is no longer empty.
    RaiseBackWalls(w, 0, 50, 0, 50);
    RaiseBackWalls(w, 50, 99, 0, 50);
    RaiseBackWalls(w, 50, 99, 50, 99);
    RaiseBackWalls(w, 0, 50, 50, 99);
    // Torches use draws, so the same seed gives a different dungeon from here on with and without
    // them. The torch walls beside doors are set either way.
    if (torches == 1)
        HangTorches(w);
    PourLava(w, plan);
    CarveStyleDWalls(w, plan);
    CarveStyleCWalls(w, plan);
    // Has to follow the lava, whose neighbours it looks for, and precede the doors, which accept
    // plain floor only.
    RaiseFloorAtLava(w, TileFloor0, TileRaisedFloor0);
    RaiseFloorAtLava(w, TileFloor1, TileRaisedFloor1);
    SetCornerObstacles(w, TileFloor0, TileCornerObstacle0);
    SetCornerObstacles(w, TileFloor1, TileCornerObstacle1);
    SetDoors(w);
    // Comes after the doors, so that the count of open sides sees the walls they brought.
    SetFloorObstacles(w, TileFloor1, TileObstacle1, false);
    SetFloorObstacles(w, TileFloor2, TileObstacle2, true);
    Populate(w, plan, size);

    w.ViewWidth = paintWidth;
}

} // namespace ek
