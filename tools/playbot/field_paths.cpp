/*
 * Finds the cheapest walk to a goal by spreading costs outward from the goal fields and then
 * stepping downhill. FillDistances writes the cost of every field into a FieldPaths, and NextField
 * reads that table to pick one step, so the filling must come first and on the same map. Both ask
 * CanStep, whose answer between two walkable fields is the same in either direction; that is why
 * costs counted from the goal hold for walking to it.
 */
#include "field_paths.h"

#include "world/field.h"
#include "world/tiles.h"

namespace playbot {
namespace {

using ek::MapSize;

constexpr int32_t StraightCost = 2;
constexpr int32_t DiagonalCost = 3; // a diagonal crosses two fields' widths

struct Neighbour {
    int32_t dr, dc, cost;
};
// Straight steps must stay first, because NextField keeps the first of equal distances. From
// distance 5, a straight and a diagonal neighbour both at 3 cost 5 and 6 in all.
constexpr Neighbour Neighbours[8] = {{1, 0, StraightCost},  {-1, 0, StraightCost}, {0, 1, StraightCost},
                                     {0, -1, StraightCost}, {1, 1, DiagonalCost},  {1, -1, DiagonalCost},
                                     {-1, 1, DiagonalCost}, {-1, -1, DiagonalCost}};

bool Walkable(const ek::WorldState& w, int32_t row, int32_t col)
{
    return ek::InMap(row, col) && WalkableTile(w.TileMap[ek::FieldIndex(row, col)]);
}

bool CanStep(const ek::WorldState& w, int32_t row, int32_t col, const Neighbour& n)
{
    if (!Walkable(w, row + n.dr, col + n.dc))
        return false;
    if (n.dr != 0 && n.dc != 0)
        return Walkable(w, row + n.dr, col) && Walkable(w, row, col + n.dc);
    return true;
}

} // namespace

bool WalkableTile(uint8_t v) { return ek::IsWalkableGround(v) || v == ek::TileDoor; }

// Dijkstra with a bucket queue: costs are 2 or 3, so a ring of buckets one wider than the largest cost
// holds every open distance.
void FillDistances(const ek::WorldState& w, const uint8_t goal[ek::MapFields], PathQueue& q, FieldPaths& out)
{
    // Fields are queued as 16-bit numbers, and a step must never land in the bucket being read: at
    // distance 6 that is bucket 2, while costs 2 and 3 go to buckets 0 and 1.
    static_assert(ek::MapFields < 65536 && PathQueue::Rings > DiagonalCost);
    for (int& n : q.size)
        n = 0;
    // Counts queued entries, outdated ones included; with no walkable goal it stays 0 and every
    // field remains Unreachable.
    int32_t open = 0;
    for (int i = 0; i < ek::MapFields; ++i) {
        out.distance[i] = Unreachable;
        if (goal[i] != 0 && WalkableTile(w.TileMap[i])) {
            out.distance[i] = 0;
            q.field[0][q.size[0]++] = uint16_t(i);
            ++open;
        }
    }
    for (int32_t d = 0; open > 0; ++d) {
        const int b = d % PathQueue::Rings;
        for (int k = 0; k < q.size[b]; ++k) {
            const int i = q.field[b][k];
            --open;
            // A field queued again at a shorter distance leaves its old entry behind, which is
            // dropped here.
            if (out.distance[i] != d)
                continue;
            const int32_t row = i / MapSize;
            const int32_t col = i % MapSize;
            for (const Neighbour& n : Neighbours) {
                if (!CanStep(w, row, col, n))
                    continue;
                const int j = ek::FieldIndex(row + n.dr, col + n.dc);
                if (out.distance[j] <= d + n.cost)
                    continue;
                out.distance[j] = d + n.cost;
                const int nb = (d + n.cost) % PathQueue::Rings;
                q.field[nb][q.size[nb]++] = uint16_t(j);
                ++open;
            }
        }
        // Emptied for reuse by distance d + 4.
        q.size[b] = 0;
    }
}

bool NextField(const ek::WorldState& w, const FieldPaths& paths, int32_t row, int32_t col, int32_t& nextRow,
               int32_t& nextCol)
{
    nextRow = row;
    nextCol = col;
    if (!ek::InMap(row, col) || paths.distance[ek::FieldIndex(row, col)] == Unreachable)
        return false;
    int32_t best = paths.distance[ek::FieldIndex(row, col)];
    for (const Neighbour& n : Neighbours) {
        if (!CanStep(w, row, col, n))
            continue;
        const int32_t d = paths.distance[ek::FieldIndex(row + n.dr, col + n.dc)];
        if (d < best) {
            best = d;
            nextRow = row + n.dr;
            nextCol = col + n.dc;
        }
    }
    return true;
}

void FieldMiddle(int32_t row, int32_t col, int32_t& x, int32_t& y)
{
    // The game's field of (x, y) is ((2x + 4y) / 145, (4y - 2x) / 145); its middle solves both for + 0.5.
    x = (145 * (row - col)) / 4;
    // Row 2, column 1 gives x = 36 and y = 72; put back, 360 / 145 is 2 and 216 / 145 is 1.
    y = (145 * (row + col + 1)) / 8;
}

} // namespace playbot
