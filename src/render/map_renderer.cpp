#include "render/map_renderer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "render/hero_outline.h"
#include "world/field.h"
#include "world/tiles.h"

namespace ek {
namespace {

constexpr int32_t OriginBias = 4500; // the horizontal shift of the projection
constexpr int32_t FieldBox = 75;
constexpr int32_t SpriteLift = 40;
constexpr int32_t RaisedSpriteLift = 55; // raised floor: the figure stands 15 pixels higher
constexpr int32_t FewDetailsReach = 5;   // |d| < 5: a 9 x 9 block around the followed object
constexpr uint8_t EndOfList = 255;

// Positions come from level and save files and may lie anywhere in 32 bits. Far outside the frame
// nothing is drawn anyway, so pinning them keeps the blitters' arithmetic small.
int32_t PinToScreen(int64_t v) { return int32_t(std::clamp<int64_t>(v, -(int64_t(1) << 20), int64_t(1) << 20)); }

int32_t SpriteX(const WorldState& w, const GameObject& o) { return PinToScreen(int64_t(o.x) + OriginBias - w.ViewX); }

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

// The view's culling, done once per field: which fields are drawn, in painter's order.
struct ViewCulling {
    const WorldState& w;
    bool manyDetails;
    bool followed;
    int64_t centreRow;
    int64_t centreCol;

    ViewCulling(const WorldState& world, bool many)
        : w(world), manyDetails(many), followed(IsSlot(world.FollowedSlot)),
          centreRow(followed ? world.ObjectTable[world.FollowedSlot].row : 0),
          centreCol(followed ? world.ObjectTable[world.FollowedSlot].col : 0)
    {
    }

    // The field box's top-left corner, when the field is drawn at all.
    bool Drawn(int32_t i, int32_t j, int32_t& x, int32_t& y) const
    {
        const int k = FieldIndex(i, j);
        if (w.TileMap[k] == NoField || w.LightMap[k] >= Unlit)
            return false;
        const int64_t bx = int64_t(FieldStepX) * (i - j) + OriginBias - w.ViewX;
        const int64_t by = int64_t(FieldStepY) * (i + j) - w.ViewY;
        if (bx <= -FieldBox || bx >= w.ViewWidth || by <= -FieldBox || by >= w.ViewHeight)
            return false;
        // The few-details mode draws only around the followed object; without one there is nothing.
        if (!manyDetails &&
            (!followed || std::llabs(i - centreRow) >= FewDetailsReach || std::llabs(j - centreCol) >= FewDetailsReach))
            return false;
        x = int32_t(bx);
        y = int32_t(by);
        return true;
    }
};

int32_t LiftOn(uint8_t tile) { return IsRaisedFloor(tile) ? RaisedSpriteLift : SpriteLift; }

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// The fields whose box can meet the view lie on a band of diagonals each way: i - j fixes a box's x and
// i + j its y. The bands are a field wider than the boxes need, so that only fields Drawn would turn
// down are left out, and the rest keep the painter's order.
struct DiagonalBands {
    int64_t differenceLow, differenceHigh, sumLow, sumHigh;

    explicit DiagonalBands(const WorldState& w)
        : differenceLow(FloorDiv(int64_t(w.ViewX) - OriginBias - FieldBox, 37) - 1),
          differenceHigh(FloorDiv(int64_t(w.ViewX) - OriginBias + w.ViewWidth, 37) + 1),
          sumLow(FloorDiv(int64_t(w.ViewY) - FieldBox, 18) - 1),
          sumHigh(FloorDiv(int64_t(w.ViewY) + w.ViewHeight, 18) + 1)
    {
    }
    int32_t FirstColumn(int32_t i) const
    {
        return int32_t(std::clamp<int64_t>(std::max(sumLow - i, i - differenceHigh), 0, MapSize));
    }
    int32_t LastColumn(int32_t i) const
    {
        return int32_t(std::clamp<int64_t>(std::min(sumHigh - i, i - differenceLow), -1, MapSize - 1));
    }
};

// Every blit of the view in painter's order: each drawn field's tile, then the objects on it, each with
// its object (none for the tile). A step may be empty (a cell number with no picture).
template <class Visit>
void ForEachStep(const WorldState& w, const ObjectsByField& list, const ViewCulling& view, Visit visit)
{
    const DiagonalBands bands(w);
    for (int32_t i = 0; i < MapSize; ++i)
        for (int32_t j = bands.FirstColumn(i), last = bands.LastColumn(i); j <= last; ++j) {
            int32_t x = 0, y = 0;
            if (!view.Drawn(i, j, x, y))
                continue;
            const int k = FieldIndex(i, j);
            visit(TileStep(x, y, w.TileMap[k], w.LightMap[k]), nullptr, w.TileMap[k]);
            const int32_t lift = LiftOn(w.TileMap[k]);
            for (uint8_t slot = list.first[size_t(k)]; slot != EndOfList; slot = list.next[slot]) {
                const GameObject& o = w.ObjectTable[slot];
                visit(CellStep(SpriteX(w, o), SpriteY(w, o, lift), o.frame), &o, w.TileMap[k]);
            }
        }
}

// With the health numbers, text comes between the sprites, and text is drawn on this thread alone:
// the steps are drawn here one after another.
void DrawStepsWithNumbers(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, const ObjectsByField& list,
                          const ViewCulling& view)
{
    ForEachStep(w, list, view, [&](const BlitStep& step, const GameObject* o, uint8_t) {
        if (step.src.w > 0)
            DrawStep(f, s, step);
        if (o)
            DrawHealthNumber(f, w, *o);
    });
}

// The steps into the frame's own list, room for which was made with the frame.
void ListSteps(const WorldState& w, OffscreenFrame& f, const ObjectsByField& list, const ViewCulling& view)
{
    f.steps.clear();
    ForEachStep(w, list, view, [&](const BlitStep& step, const GameObject*, uint8_t) {
        if (step.src.w > 0) {
            MarkStepDrawn(f, step);
            f.steps.push_back(step);
        }
    });
}

// Each band of rows draws the whole list in order, clipped to itself: a pixel sees the same blits in
// the same order as if one thread drew the list, and no two bands touch the same pixel.
struct BandDrawing {
    OffscreenFrame* f;
    const SpriteSheets* s;
};

void DrawBand(void* context, int band, int bands)
{
    const BandDrawing& d = *static_cast<const BandDrawing*>(context);
    OffscreenFrame& f = *d.f;
    const int32_t rowFirst = int32_t(int64_t(f.height) * band / bands);
    const int32_t rowLast = int32_t(int64_t(f.height) * (band + 1) / bands);
    for (const BlitStep& step : f.steps)
        if (int64_t(step.dy) < rowLast && int64_t(step.dy) + step.src.h > rowFirst)
            DrawStepRows(f, *d.s, step, rowFirst, rowLast);
}

// Bands a few times more than threads, so that a thread done with an empty stretch of dark takes
// another; never thinner than a few rows.
int BandsFor(const OffscreenFrame& f)
{
    constexpr int BandsPerThread = 4;
    constexpr int32_t ThinnestBand = 8;
    const int threads = f.crew ? f.crew->Threads() : 1;
    if (threads == 1)
        return 1;
    return std::max(1, std::min(threads * BandsPerThread, f.height / ThinnestBand));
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

// Over the finished picture, on this thread: only the few pixels of the heroes' edges change.
void OutlineHiddenHeroes(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, const ObjectsByField& list,
                         const ViewCulling& view)
{
    HeroOutlines outlines;
    ForEachStep(w, list, view, [&](const BlitStep& step, const GameObject* o, uint8_t tile) {
        if (step.src.w > 0)
            NoteStep(outlines, step, o ? int(o - w.ObjectTable) : -1, tile);
    });
    DrawHeroOutlines(outlines, f, s);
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

void RenderMap(const WorldState& w, OffscreenFrame& f, const SpriteSheets& s, bool manyDetails, bool heroOutlines)
{
    ObjectsByField list;
    ListObjectsByField(w, list);
    const ViewCulling view(w, manyDetails);

    if (manyDetails && w.DebugMode == 1) {
        DrawStepsWithNumbers(w, f, s, list, view);
    } else {
        ListSteps(w, f, list, view);
        BandDrawing drawing{&f, &s};
        if (f.crew)
            f.crew->Run(BandsFor(f), DrawBand, &drawing);
        else
            DrawBand(&drawing, 0, 1);
    }

    if (heroOutlines)
        OutlineHiddenHeroes(w, f, s, list, view);

    f.penClear = false;
    if (w.DebugMode == 1)
        DrawTargetLines(w, f);
}

} // namespace ek
