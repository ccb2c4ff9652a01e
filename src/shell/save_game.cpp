#include "shell/save_game.h"

#include <cstring>

#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "shell/timer_tick.h"
#include "world/io_error.h"
#include "world/object_check.h"
#include "world/record_bytes.h"
#include "world/safe_file.h"

namespace ek {
namespace {

constexpr const char* SaveFilter = "Spielstände (*.sav)|*.sav|Alle Dateien (*.*)|*.*";
constexpr const char* SaveExtension = "sav";

constexpr size_t PlayersOffset = 2;
constexpr size_t FrameCounterOffset = PlayersOffset + 2 * PlayerStateBytes;
constexpr size_t TilesOffset = FrameCounterOffset + 1;
constexpr size_t ObjectsOffset = TilesOffset + MapFields;
static_assert(ObjectsOffset + ObjectSlots * GameObjectBytes == size_t(SaveFileBytes));

// Everything a save game replaces, read apart from the world so that a bad file changes nothing.
struct SaveImage {
    uint8_t deathmatch = 0;
    uint8_t levelNumber = 0;
    PlayerState players[2] = {};
    uint8_t frameCounter = 0;
    uint8_t tiles[MapFields] = {};
    GameObject objects[ObjectSlots] = {};
};

bool IsPlayState(uint8_t state) { return state == StatePlaying || state == StatePlayingTwo; }

} // namespace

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

// Bytes beyond the save game's size are ignored, as a longer file loads.
void ApplySaveGame(WorldState& w, const std::vector<uint8_t>& bytes, const std::string& nameForErrors)
{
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
    const std::string fault = FindObjectFault(image.objects);
    if (!fault.empty())
        throw IoError("Der Spielstand \"" + nameForErrors + "\" ist beschädigt: " + fault);

    w.Deathmatch = image.deathmatch;
    w.LevelNumber = image.levelNumber;
    w.Players[0] = image.players[0];
    w.Players[1] = image.players[1];
    w.FrameCounter = image.frameCounter;
    std::memcpy(w.TileMap, image.tiles, sizeof w.TileMap);
    std::memcpy(w.ObjectTable, image.objects, sizeof w.ObjectTable);
}

// Saving is refused outside play; the timer stands while the dialogs are open and runs again after,
// also when writing fails.
void SaveGame(Game& g)
{
    ModalPause pause(g);
    g.platform.ProcessPendingEvents();
    if (!IsPlayState(g.w.GameState)) {
        g.platform.ShowMessage("Ein Spielstand kann nur während dem Spiel gespeichert werden!", "Spiel speichern");
        return;
    }
    const std::string path = g.platform.ChooseSaveFile("Spielstand speichern", SaveFilter, SaveExtension);
    if (path.empty())
        return;
    WriteFileSafely(path, EncodeSaveGame(g.w));
}

// A save loads from any screen and always ends in play; the level's name, briefing, caption, music and
// messages stay as they were.
void LoadGame(Game& g)
{
    ModalPause pause(g);
    g.platform.ProcessPendingEvents();
    const std::string path = g.platform.ChooseOpenFile("Spielstand laden", SaveFilter, SaveExtension);
    if (path.empty() || !FileExists(path))
        return;
    ApplySaveGame(g.w, ReadFilePrefix(path, SaveFileBytes), path);
    g.w.GameState = PlayStateForPlayers(g.w);
}

} // namespace ek
