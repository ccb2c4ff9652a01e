#include "shell/screens/load_level.h"

#include <cstring>

#include "audio/sounds.h"
#include "shell/game_music.h"
#include "shell/platform.h"
#include "world/cp1252.h"
#include "world/io_error.h"
#include "world/level_file.h"
#include "world/messages.h"
#include "world/placement.h"

namespace ek {
namespace {

// The whole file is read and checked before the world is touched, so a failed load changes nothing:
// not the map, not the caption, not the message lines.
LevelImage ReadRequestedLevel(uint8_t number, const std::string& path)
{
    const std::string name = path.empty() ? LevelFileName(number) : path;
    if (name.empty())
        throw IoError("Zur Ebene " + std::to_string(number) + " gibt es keine Leveldatei.");
    return ReadLevelFile(name);
}

void ClearMessages(WorldState& w)
{
    for (MessageText& line : w.MessageLine)
        line.Clear();
}

void TakeLevelImage(WorldState& w, const LevelImage& image)
{
    std::memcpy(w.TileMap, image.tiles, sizeof w.TileMap);
    std::memcpy(w.ObjectTable, image.objects, sizeof w.ObjectTable);
    w.LevelInfo = image.info;
}

void AnnounceLevel(Game& g)
{
    const std::string name = Cp1252ToUtf8(g.w.LevelInfo.name.View());
    AddMessage(g.w, "\"" + name + "\" geladen.");
    if (g.w.Deathmatch == 1)
        AddMessage(g.w, "Deathmatch started...");
    g.platform.SetCaption("Emberkeep [" + name + "]");
}

// Health comes over from the level before; everything else about the players' objects comes from the file.
void PreparePlayers(WorldState& w, const int32_t (&health)[2], bool newGame)
{
    for (int p = 0; p < 2; ++p)
        w.ObjectTable[p].health = health[p];
    for (PlayerState& player : w.Players) {
        player.hasKey = 0;
        player.walk = WalkStanding;
        player.spell = 0;
    }
    for (int p = 0; p < 2; ++p)
        w.ObjectTable[p].active = w.Players[p].present;
    for (int p = 0; p < 2; ++p) {
        GameObject& o = w.ObjectTable[p];
        if (w.Players[p].heroClass == 1) {
            o.type = TypeHero;
        } else {
            o.type = TypeWarrioress;
            o.frame = uint8_t(o.frame + CellsPerCreature);
        }
    }
    if (newGame)
        for (int p = 0; p < 2; ++p) {
            w.ObjectTable[p].health = FullHealth;
            w.Players[p].mana = FullMana;
            w.Players[p].score = 0;
        }
}

// A player who died on the level before stays out; in deathmatch everyone starts somewhere at random.
// On a map without open floor PlaceAtRandomFloor fails and the start record's position stands.
void SeatPlayers(WorldState& w)
{
    if (w.Deathmatch == 0) {
        for (int p = 0; p < 2; ++p)
            if (w.ObjectTable[p].health <= 0)
                w.ObjectTable[p].active = 0;
        return;
    }
    if (w.Deathmatch == 1) {
        PlaceAtRandomFloor(w, 0);
        PlaceAtRandomFloor(w, 1);
    }
}

} // namespace

void LoadLevel(Game& g, uint8_t number, const std::string& path)
{
    WorldState& w = g.w;
    const LevelImage image = ReadRequestedLevel(number, path);

    w.ViewHeight = g.platform.PaintHeight();
    w.ViewWidth = g.platform.PaintWidth();
    ClearMessages(w);
    const int32_t health[2] = {w.ObjectTable[0].health, w.ObjectTable[1].health};
    TakeLevelImage(w, image);
    AnnounceLevel(g);
    PreparePlayers(w, health, number == 1 || !path.empty());
    SeatPlayers(w);

    w.LevelNumber = number;
    w.GameOverTimer = 0;
    w.GameState = StateBriefing;
    PlayMusic(g, BriefingMusic);
}

} // namespace ek
