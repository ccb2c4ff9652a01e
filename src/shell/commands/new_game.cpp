// The new-game command: the dialog's choices go into the world and the first level (or the user's own
// map, played as level 15) is loaded.
#include <string>

#include "audio/music.h"
#include "audio/sound_queue.h"
#include "shell/game_music.h"
#include "shell/input/input.h"
#include "shell/screens/load_level.h"
#include "shell/commands/menu_commands.h"
#include "shell/commands/new_game.h"
#include "shell/net/network_game.h"
#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "world/cp1252.h"
#include "world/io_error.h"
#include "world/safe_file.h"

namespace ek {
namespace {

constexpr uint8_t OwnMapLevel = LevelCount; // its stairs lead to the ending

void StoreSettings(WorldState& w, const NewGameSettings& s)
{
    w.Deathmatch = s.kind == NewGameSettings::Deathmatch ? 1 : 0;
    w.Players[1].present = s.kind == NewGameSettings::OnePlayer ? 0 : 1;
    w.Players[0].present = 1;
    w.Players[0].heroClass = s.maleHero1 ? 1 : 0;
    w.Players[1].heroClass = s.maleHero2 ? 1 : 0;
    // The slot has room for 16, but a name holds at most 15 characters (the dialog's fields do).
    w.Players[0].name.Set(Utf8ToCp1252(s.name1).substr(0, NameCapacity));
    w.Players[1].name.Set(Utf8ToCp1252(s.name2).substr(0, NameCapacity));
    w.LevelNumber = 1;
}

} // namespace

// A name in the data folder wins, as the dialogs' lists show it first.
std::string OwnMapPath(const Game& g, const std::string& name)
{
    if (g.files.ownLevelFolder.empty() || FileExists(name))
        return name;
    const std::string own = g.files.ownLevelFolder + "/" + name;
    return FileExists(own) ? own : name;
}

// The choices are taken before the level loads, because the loader reads them; if the level cannot be
// read they are taken back, and the game that was running goes on as it was.
void BeginGame(Game& g, const NewGameSettings& s)
{
    WorldState& w = g.w;
    const uint8_t oldDeathmatch = w.Deathmatch;
    const PlayerState oldPlayers[2] = {w.Players[0], w.Players[1]};
    const uint8_t oldLevel = w.LevelNumber;
    StoreSettings(w, s);
    try {
        if (!s.ownLevel)
            LoadLevel(g, w.LevelNumber);
        else if (s.mapLabel.empty())
            throw IoError("Es wurde keine eigene Karte ausgewählt.");
        else
            LoadLevel(g, OwnMapLevel, OwnMapPath(g, s.mapLabel));
    } catch (...) {
        w.Deathmatch = oldDeathmatch;
        w.Players[0] = oldPlayers[0];
        w.Players[1] = oldPlayers[1];
        w.LevelNumber = oldLevel;
        throw;
    }
}

namespace {

void BeginPlay(Game& g)
{
    PlayMusic(g, BriefingMusic);
    ClearKeyState(g.w);
    g.w.FollowedSlot = 0;
    QueueSound(g.w, NewGameSound);
    NoteGameStart(g);
}

} // namespace

void StartNewGame(Game& g)
{
    WorldState& w = g.w;
    PlaySelectNow(g.audio);
    w.ViewHeight = g.platform.PaintHeight();
    w.ViewWidth = g.platform.PaintWidth();
    ModalPause pause(g);
    NewGameSettings settings;
    const bool ok = g.platform.RunNewGameDialog(Cp1252ToUtf8(w.Players[0].name.View()),
                                                Cp1252ToUtf8(w.Players[1].name.View()), settings);
    if (!ok)
        return;
    LeaveNetworkGame(g);
    BeginGame(g, settings);
    StopReplay(g);
    BeginPlay(g);
}

void StartGameOnLevel(Game& g, const std::string& path)
{
    WorldState& w = g.w;
    w.ViewHeight = g.platform.PaintHeight();
    w.ViewWidth = g.platform.PaintWidth();
    NewGameSettings settings;
    settings.ownLevel = true;
    settings.mapLabel = path;
    settings.name1 = w.Players[0].name.Empty() ? std::string("Testspieler") : Cp1252ToUtf8(w.Players[0].name.View());
    LeaveNetworkGame(g);
    BeginGame(g, settings);
    StopReplay(g);
    BeginPlay(g);
}

} // namespace ek
