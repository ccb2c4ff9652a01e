// The values of TileMap by name, and what each one is: floor, water, lava, wall, torch, door, stairs,
// obstacle. Read by movement, the light pass, the renderer, the level checks and the dungeon generator.
#pragma once
#include <cstdint>

#include "world/limits.h"

namespace ek {

enum Tile : uint8_t {
    TileFloor0 = 0, // four styles of plain floor; corridors are style 0
    TileFloor1 = 1,
    TileFloor2 = 2,
    TileFloor3 = 3,
    TileWater = 4,
    TileLava = 5,
    TileWallA = 6, // may carry torches
    TileWallB = 7,
    TileWallC = 8, // grows next to style B walls
    TileWallD = 9, // on style A walls facing floor
    TileTorchWall = 10,
    TileDoor = 11, // its state lives in the LightMap
    TileTallObstacle = 12,
    TileStairs = 13,          // the level's exit, tested one row above the player's field
    TileRaisedFloor1 = 14,    // raised floor: beside lava on floor style 1
    TileRaisedFloor0 = 15,    // and on style 0, and the corridors across the lake
    TileObstacle1 = 16,       // on floor style 1
    TileObstacle2 = 17,       // on floor style 2
    TileDecoration = 18,      // walkable
    TileCornerObstacle0 = 19, // in corners of floor style 0
    TileCornerObstacle1 = 20, // in corners of floor style 1
    FirstInvisibleFloor = 21, // 21 to 254: walkable, never drawn
    TileNoField = NoField,
};
static_assert(TileCornerObstacle1 == LastTileType);

// The LightMap at a door field holds the door's state instead of a brightness.
enum DoorState : uint8_t {
    DoorClosed = 1,
    DoorHalfOpen = 2,
    DoorOpen = 3,
};

constexpr bool IsPlainFloor(uint8_t tile) { return tile <= TileFloor3; }
constexpr bool IsRaisedFloor(uint8_t tile) { return tile == TileRaisedFloor1 || tile == TileRaisedFloor0; }
constexpr bool IsInvisibleFloor(uint8_t tile) { return tile >= FirstInvisibleFloor && tile != NoField; }
// Walkable for everyone without asking the light map (doors) or the walker (water and lava).
constexpr bool IsWalkableGround(uint8_t tile)
{
    return IsPlainFloor(tile) || IsRaisedFloor(tile) || tile == TileDecoration || IsInvisibleFloor(tile);
}
// Water and lava: only flying demons and thrown or dropped things pass.
constexpr bool IsLiquid(uint8_t tile) { return tile == TileWater || tile == TileLava; }
// Floors, water and lava: the ground the generator builds walls behind.
constexpr bool IsGround(uint8_t tile) { return tile <= TileLava; }
// Plain floor or water: where the generator finds room for creatures and faces walls with style D.
constexpr bool IsFloorOrWater(uint8_t tile) { return tile <= TileWater; }

} // namespace ek
