/*
 * Turns the saved members of a world into one flat byte layout and back. Encoding appends them in
 * a fixed order; decoding picks them up at offsets computed from the record sizes and puts them
 * into a scratch image, whose level and objects are then checked. The world is assigned only after
 * that has passed without an exception, so a refused file leaves the running game as it was.
 * Repairs made on the way end in one message to the player.
 */
#include "world/save_file.h"

#include <cstring>

#include "world/io_error.h"
#include "world/messages.h"
#include "world/record_bytes.h"

namespace ek {
namespace {

// Each offset is the sum of what EncodeSaveGame appends before it: two single bytes put the
// players at 2. The assertion pins the total size but not the order, so a reordering must be made
// in the encoder and here together.
constexpr size_t PlayersOffset = 2;
constexpr size_t FrameCounterOffset = PlayersOffset + 2 * PlayerStateBytes;
constexpr size_t TilesOffset = FrameCounterOffset + 1;
constexpr size_t ObjectsOffset = TilesOffset + MapFields;
static_assert(ObjectsOffset + ObjectSlots * GameObjectBytes == size_t(SaveFileBytes));

std::string Counted(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string RepairMessage(const ObjectRepairs& r)
{
    std::string text = "Spielstand ausgebessert:";
    if (r.removed > 0)
        text += " " + Counted(r.removed, "Objekt", "Objekte") + " außerhalb der Karte entfernt";
    // The comma stands only between two parts: one removed object and two cleared targets give
    // "Spielstand ausgebessert: 1 Objekt außerhalb der Karte entfernt, 2 ungültige Ziele
    // vergessen."
    if (r.removed > 0 && r.targetsCleared > 0)
        text += ",";
    if (r.targetsCleared > 0)
        text += " " + Counted(r.targetsCleared, "ungültiges Ziel", "ungültige Ziele") + " vergessen";
    return text + ".";
}

} // namespace

// Writes what the world holds without checking it: a world at level 0 encodes, but DecodeSaveFile
// refuses the result.
std::vector<uint8_t> EncodeSaveGame(const WorldState& w)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(SaveFileBytes);
    bytes.push_back(w.Deathmatch);
    bytes.push_back(w.LevelNumber);
    AppendRecord(bytes, w.Players[0]);
    AppendRecord(bytes, w.Players[1]);
    bytes.push_back(w.FrameCounter);
    bytes.insert(bytes.end(), w.TileMap, w.TileMap + MapFields);
    for (const GameObject& o : w.ObjectTable)
        AppendRecord(bytes, o);
    return bytes;
}

SaveImage DecodeSaveFile(const std::vector<uint8_t>& bytes, const std::string& nameForErrors)
{
    // Must come first, as every read below uses a fixed offset into the bytes.
    if (bytes.size() < size_t(SaveFileBytes))
        throw IoError("Der Spielstand \"" + nameForErrors + "\" ist zu kurz: " + std::to_string(bytes.size()) +
                      " statt " + std::to_string(SaveFileBytes) + " Bytes.");
    SaveImage image;
    image.deathmatch = bytes[0];
    image.levelNumber = bytes[1];
    ReadRecord(bytes.data() + PlayersOffset, image.players[0]);
    ReadRecord(bytes.data() + PlayersOffset + PlayerStateBytes, image.players[1]);
    image.frameCounter = bytes[FrameCounterOffset];
    std::memcpy(image.tiles, bytes.data() + TilesOffset, MapFields);
    for (int slot = 0; slot < ObjectSlots; ++slot)
        ReadRecord(bytes.data() + ObjectsOffset + size_t(slot) * GameObjectBytes, image.objects[slot]);
    // Level 0 is the title before any game, 16 the finished game: neither is a game to play on.
    if (image.levelNumber < 1 || image.levelNumber > LevelCount)
        throw IoError("\"" + nameForErrors + "\" ist kein Spielstand dieses Spiels: Ebene " +
                      std::to_string(image.levelNumber) + " gibt es nicht.");
    // An empty answer lets the load go on, perhaps with repairs noted; any text ends it. Only a
    // mode byte of exactly 1 counts as deathmatch here.
    const std::string fault = MakeSavedObjectsSafe(image.objects, image.deathmatch == 1, image.repairs);
    if (!fault.empty())
        throw IoError("Der Spielstand \"" + nameForErrors + "\" ist beschädigt: " + fault);
    return image;
}

void ApplySaveGame(WorldState& w, const std::vector<uint8_t>& bytes, const std::string& nameForErrors)
{
    const SaveImage image = DecodeSaveFile(bytes, nameForErrors);
    w.Deathmatch = image.deathmatch;
    w.LevelNumber = image.levelNumber;
    w.Players[0] = image.players[0];
    w.Players[1] = image.players[1];
    w.FrameCounter = image.frameCounter;
    std::memcpy(w.TileMap, image.tiles, sizeof w.TileMap);
    std::memcpy(w.ObjectTable, image.objects, sizeof w.ObjectTable);
    // A game over counted before the load belongs to the game that was left.
    w.GameOverTimer = 0;
    if (image.repairs.Any())
        AddMessage(w, RepairMessage(image.repairs));
}

} // namespace ek
