#include "render/map_renderer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "world/field.h"
#include "world/tiles.h"

namespace ek {
namespace {

constexpr int32_t OriginBias = 4500;   // the horizontal shift of the projection
constexpr int32_t FieldBox = 75;
constexpr int32_t SpriteLift = 40;
constexpr int32_t RaisedSpriteLift = 55; // raised floor: the figure stands 15 pixels higher
constexpr int32_t FewDetailsReach = 5;   // |d| < 5: a 9 x 9 block around the followed object
constexpr uint8_t EndOfList = 255;

// Positions come from level and save files and may lie anywhere in 32 bits. Far outside the frame
// nothing is drawn anyway, so pinning them keeps the blitters' arithmetic small.
int32_t PinToScreen(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, -(int64_t(1) << 20), int64_t(1) << 20));
}

int32_t SpriteX(const WorldState& w, const GameObject& o)
{
    return PinToScreen(int64_t(o.x) + OriginBias - w.ViewX);
}

int32_t SpriteY(const WorldState& w, const GameObject& o, int32_t lift)
{
    return PinToScreen(int64_t(o.y) - w.ViewY - lift);
}

// For each field, the objects standing on it from the highest slot down: the order in which they are
// painted, so the players end on top of whatever shares their field.
struct ObjectsByField {
    std::array<uint8_t, MapFields> first;
    std::array<uint8_t, ObjectSlots> next;
};

void ListObjectsByField(const WorldState& w, ObjectsByField& list)
{
    list.first.fill(EndOfList);
    for (int slot = 0; slot < ObjectSlots; ++slot) {
        const GameObject& o = w.ObjectTable[slot];
        if (o.active != 1 || !InMap(o.row, o.col))
            continue;
        const int k = FieldIndex(o.row, o.col);
        list.next[size_t(slot)] = list.first[size_t(k)];
        list.first[size_t(k)] = uint8_t(slot);
    }
}

void DrawHealthNumber(OffscreenFrame& f, const WorldState& w, const GameObject& o)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, o.health).ptr;
    DrawText(f, SpriteX(w, o), SpriteY(w, o, RaisedSpriteLift), std::string_view(digits, size_t(end - digits)));
}

void DrawObjectsOnField(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, const ObjectsByField& list,
                        int k, bool healthNumbers)
{
    const uint8_t tile = w.TileMap[k];
    const int32_t lift = IsRaisedFloor(tile) ? RaisedSpriteLift : SpriteLift;
    for (uint8_t slot = list.first[size_t(k)]; slot != EndOfList; slot = list.next[slot]) {
        const GameObject& o = w.ObjectTable[slot];
        DrawCell(f, s, SpriteX(w, o), SpriteY(w, o, lift), o.frame);
        if (healthNumbers)
            DrawHealthNumber(f, w, o);
    }
}

// Debug overlay: who is after whom. Drawn over everything and not culled, so a chase across the dark
// can be followed.
void DrawTargetLines(const WorldState& w, OffscreenFrame& f)
{
    for (int slot = FirstFreeSlot; slot < ObjectSlots; ++slot) {
        const GameObject& o = w.ObjectTable[slot];
        if (o.active != 1 || !IsSlot(o.target))
            continue;
        const GameObject& t = w.ObjectTable[o.target];
        const int32_t x = SpriteX(w, o), y = SpriteY(w, o, SpriteLift);
        f.penColour = Grey;
        DrawLine(f, x, y, SpriteX(w, t), SpriteY(w, t, SpriteLift));
        f.penColour = White;
        DrawRectangle(f, x, y, x + 5, y + 5);
    }
}

} // namespace

void CentreView(WorldState& w, int slot)
{
    if (!IsSlot(slot))
        return;
    const GameObject& o = w.ObjectTable[slot];
    w.ViewX = int32_t(int64_t(o.x) + OriginBias - w.ViewWidth / 2 + 20);
    w.ViewY = int32_t(int64_t(o.y) - w.ViewHeight / 2);
}

void RenderMap(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, bool manyDetails)
{
    ObjectsByField list;
    ListObjectsByField(w, list);

    // The few-details mode draws only around the followed object; without one there is nothing to draw.
    const bool followed = IsSlot(w.FollowedSlot);
    const int64_t centreRow = followed ? w.ObjectTable[w.FollowedSlot].row : 0;
    const int64_t centreCol = followed ? w.ObjectTable[w.FollowedSlot].col : 0;
    const bool healthNumbers = manyDetails && w.DebugMode == 1;

    for (int32_t i = 0; i < MapSize; ++i) {
        for (int32_t j = 0; j < MapSize; ++j) {
            const int k = FieldIndex(i, j);
            const uint8_t tile = w.TileMap[k];
            const uint8_t light = w.LightMap[k];
            if (tile == NoField || light >= Unlit)
                continue;
            const int64_t x = int64_t(37) * (i - j) + OriginBias - w.ViewX;
            const int64_t y = int64_t(18) * (i + j) - w.ViewY;
            if (x <= -FieldBox || x >= w.ViewWidth || y <= -FieldBox || y >= w.ViewHeight)
                continue;
            if (!manyDetails && (!followed || std::llabs(i - centreRow) >= FewDetailsReach ||
                                 std::llabs(j - centreCol) >= FewDetailsReach))
                continue;
            DrawTile(f, s, int32_t(x), int32_t(y), tile, light);
            DrawObjectsOnField(w, f, s, list, k, healthNumbers);
        }
    }

    f.penClear = false;
    if (w.DebugMode == 1)
        DrawTargetLines(w, f);
}

} // namespace ek
