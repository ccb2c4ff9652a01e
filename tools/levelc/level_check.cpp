/*
 * Judges a level by flooding the map from player 1's start and looking at what the flood touched.
 * The image is first copied into a scratch WorldState, because the game's own IsPassable works on
 * a world. One flood serves both the key and the stairs test, so its result is computed once and
 * handed to both. Problems are collected in a fixed order, starts, objects, key, stairs, and the
 * short form of the check reports just the first of them.
 */
#include "level_check.h"

#include <cstring>
#include <memory>
#include <vector>

#include "object_kinds.h"
#include "world/field.h"

namespace levelc {
namespace {

// The world as the walking rule sees it: every door open (a player standing next to it opens it), and
// slot 0 an ordinary walker, whatever the start record's type.
std::unique_ptr<ek::WorldState> WalkingWorld(const ek::LevelImage& image)
{
    // The sizes below are those of the destination, so the arrays of the image must be at least as
    // large as the world's.
    auto w = std::make_unique<ek::WorldState>();
    std::memcpy(w->TileMap, image.tiles, sizeof w->TileMap);
    std::memset(w->LightMap, 3, sizeof w->LightMap);
    std::memcpy(w->ObjectTable, image.objects, sizeof w->ObjectTable);
    w->ObjectTable[0].type = ek::TypeHero;
    return w;
}

// A start off the map reaches nothing.
std::vector<bool> ReachableFields(const ek::WorldState& w, int32_t row, int32_t col)
{
    // The flood uses a stack of fields still to be expanded. The start itself is not tested for
    // being passable, so a start inside a wall still spreads to its open neighbours.
    std::vector<bool> seen(ek::MapFields, false);
    if (!ek::InMap(row, col))
        return seen;
    std::vector<ek::Field> open{{row, col}};
    seen[size_t(ek::FieldIndex(row, col))] = true;
    constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!open.empty()) {
        const ek::Field f = open.back();
        open.pop_back();
        for (const auto& step : Steps) {
            const int32_t r = f.row + step[0];
            const int32_t c = f.col + step[1];
            // The order matters: the index on the right is in range only because IsPassable has
            // already refused fields off the map.
            if (!ek::IsPassable(w, r, c, 0) || seen[size_t(ek::FieldIndex(r, c))])
                continue;
            // Marking a field when it is pushed, not when it is popped, puts it on the stack at
            // most once, so the loop ends after at most MapFields rounds.
            seen[size_t(ek::FieldIndex(r, c))] = true;
            open.push_back({r, c});
        }
    }
    return seen;
}

std::string Where(int32_t row, int32_t col)
{
    return "(Zeile " + std::to_string(row) + ", Spalte " + std::to_string(col) + ")";
}

// Creatures must be able to move off their field, and items must lie where a player can stand.
void CheckStands(const ek::WorldState& w, std::vector<LevelProblem>& out)
{
    for (int slot = ek::FirstFreeSlot; slot < ek::ObjectSlots; ++slot) {
        const ek::GameObject& o = w.ObjectTable[slot];
        if (o.active == 0)
            continue;
        // A creature is tested by the rule for its own slot; anything else is tested as if the
        // player in slot 0 stood there.
        const int rule = ek::IsCreatureType(o.type) ? slot : 0;
        if (!ek::IsPassable(w, o.row, o.col, rule))
            out.push_back({"das Objekt in Platz " + std::to_string(slot) + " steht auf einem versperrten Feld " +
                               Where(o.row, o.col),
                           o.row, o.col});
    }
}

// The first key a player reaches, else the first key at all; row -1 when there is none.
ek::Field KeyField(const ek::WorldState& w, const std::vector<bool>& reach, bool& reached)
{
    ek::Field first{-1, -1};
    reached = false;
    for (int slot = ek::FirstFreeSlot; slot < ek::ObjectSlots; ++slot) {
        const ek::GameObject& o = w.ObjectTable[slot];
        // Keys off the map are skipped here because FieldIndex below needs a valid field.
        if (o.active == 0 || o.type != ek::TypeKey || !ek::InMap(o.row, o.col))
            continue;
        if (reach[size_t(ek::FieldIndex(o.row, o.col))]) {
            reached = true;
            return {o.row, o.col};
        }
        if (first.row < 0)
            first = {o.row, o.col};
    }
    return first;
}

// The exit test of the game looks at the tile one row above the player's field.
bool StairsReachable(const ek::WorldState& w, const std::vector<bool>& reach)
{
    // Row 0 has no row above it, so the search starts at 1. Stairs at row 4, column 7 count when
    // the field at row 5, column 7 was reached.
    for (int32_t row = 1; row < ek::MapSize; ++row)
        for (int32_t col = 0; col < ek::MapSize; ++col)
            if (reach[size_t(ek::FieldIndex(row, col))] && ek::TileAt(w, row - 1, col) == ek::TileStairs)
                return true;
    return false;
}

// Gives the stairs problem a place to point at; row -1 passes through to LevelProblem as "no
// field".
ek::Field FirstStairs(const ek::WorldState& w)
{
    for (int32_t row = 0; row < ek::MapSize; ++row)
        for (int32_t col = 0; col < ek::MapSize; ++col)
            if (ek::TileAt(w, row, col) == ek::TileStairs)
                return {row, col};
    return {-1, -1};
}

} // namespace

std::vector<LevelProblem> FindLevelProblems(const ek::LevelImage& image)
{
    std::vector<LevelProblem> out;
    const auto w = WalkingWorld(image);
    for (int p = 0; p < 2; ++p) {
        const ek::GameObject& o = w->ObjectTable[p];
        if (!ek::IsPassable(*w, o.row, o.col, 0))
            out.push_back(
                {"Spieler " + std::to_string(p + 1) + " beginnt auf einem versperrten Feld " + Where(o.row, o.col),
                 o.row, o.col});
    }
    CheckStands(*w, out);
    // Only player 1's start feeds the flood. If it is off the map nothing is reached, and the key
    // and stairs problems follow from that as well.
    const std::vector<bool> reach = ReachableFields(*w, w->ObjectTable[0].row, w->ObjectTable[0].col);
    bool keyReached = false;
    const ek::Field key = KeyField(*w, reach, keyReached);
    if (!keyReached)
        out.push_back({"Spieler 1 kann den Schlüssel nicht erreichen", key.row, key.col});
    if (!StairsReachable(*w, reach)) {
        const ek::Field stairs = FirstStairs(*w);
        out.push_back({"Spieler 1 kann kein Feld direkt unter der Treppe erreichen", stairs.row, stairs.col});
    }
    return out;
}

std::string CheckLevel(const ek::LevelImage& image)
{
    // The first entry depends on the order of the checks in FindLevelProblems, so reordering them
    // changes which message is shown.
    const std::vector<LevelProblem> problems = FindLevelProblems(image);
    return problems.empty() ? std::string() : problems.front().text;
}

std::vector<bool> ReachableFrom(const ek::LevelImage& image, int32_t row, int32_t col)
{
    // The temporary world lives until the full expression ends, and the result is a vector of its
    // own, so nothing dangles.
    return ReachableFields(*WalkingWorld(image), row, col);
}

} // namespace levelc
