/*
 * Translates between a level file's bytes and a LevelImage. The layout is fixed: the tiles, then
 * the object records, then the level info. Reading checks the length before any record is decoded
 * and the objects before the image is handed out; encoding writes the same order without checks.
 */
#include "world/level_file.h"

#include <cstring>

#include "world/io_error.h"
#include "world/object_check.h"
#include "world/record_bytes.h"
#include "world/safe_file.h"

namespace ek {
namespace {

constexpr int ObjectsOffset = MapFields;
constexpr int InfoOffset = MapFields + ObjectSlots * GameObjectBytes;

} // namespace

// Intro numbers count from 250, so 253 gives "level/intro3.map". Numbers in neither range give an
// empty name, which ReadLevelFile rejects with its own message.
std::string LevelFileName(int number)
{
    if (number >= 1 && number <= LevelCount)
        return "level/level" + std::to_string(number) + ".map";
    if (number >= 250)
        return "level/intro" + std::to_string(number - 250) + ".map";
    return {};
}

LevelImage ReadLevelFile(const std::string& path)
{
    if (path.empty())
        throw IoError("Kein Dateiname für die Ebene angegeben.");
    // Reads no further than one level's length, so extra bytes at the end of a file are ignored.
    return DecodeLevelFile(ReadFilePrefix(path, LevelFileBytes), path);
}

LevelImage DecodeLevelFile(const std::vector<uint8_t>& bytes, const std::string& nameForErrors)
{
    if (bytes.size() < size_t(LevelFileBytes))
        throw IoError("Die Leveldatei \"" + nameForErrors + "\" ist zu kurz: " + std::to_string(bytes.size()) +
                      " statt " + std::to_string(LevelFileBytes) + " Bytes.");
    LevelImage image;
    std::memcpy(image.tiles, bytes.data(), MapFields);
    for (int slot = 0; slot < ObjectSlots; ++slot)
        ReadRecord(bytes.data() + ObjectsOffset + slot * GameObjectBytes, image.objects[slot]);
    ReadRecord(bytes.data() + InfoOffset, image.info);
    // Only the objects are checked here; tile values and level info pass as read.
    const std::string fault = FindObjectFault(image.objects);
    if (!fault.empty())
        throw IoError("Die Leveldatei \"" + nameForErrors + "\" ist beschädigt: " + fault);
    return image;
}

std::vector<uint8_t> EncodeLevelFile(const LevelImage& image)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(LevelFileBytes);
    bytes.insert(bytes.end(), image.tiles, image.tiles + MapFields);
    for (const GameObject& o : image.objects)
        AppendRecord(bytes, o);
    AppendRecord(bytes, image.info);
    return bytes;
}

} // namespace ek
