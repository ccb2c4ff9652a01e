// Everything the game asks of its window toolkit: questions and messages, file dialogs, the game's own
// dialogs, the caption, the paint box's size and zoom, the menu's check marks, the timer (the modal
// pause) and presenting the frame. QtPlatform realises it with Qt Widgets; tests and the headless runner script it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/volumes.h"
#include "render/frame.h"
#include "shell/input/key_map.h"
#include "shell/net/network_settings.h"
#include "world/menu_checks.h"

namespace ek {

// What the new-game dialog hands back when it ends with OK (texts in UTF-8).
struct NewGameSettings {
    enum Kind : uint8_t { OnePlayer = 0, Cooperative = 1, Deathmatch = 2 };
    Kind kind = OnePlayer;
    bool ownLevel = false; // "Eigenes Level:"
    std::string mapLabel = "Rivaver.map";
    std::string name1;
    std::string name2;
    bool maleHero1 = true; // player 1 "Krieger" (else "Kriegerin")
    bool maleHero2 = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal windows. The callers hold the modal pause around them (see modal_pause.h).
    virtual bool AskYesNo(std::string_view text, std::string_view caption) = 0;
    virtual void ShowMessage(std::string_view text, std::string_view caption) = 0;
    virtual void ShowError(std::string_view text) = 0;
    // Empty result: the user cancelled. filter in the toolkit's "Text (*.ext)|*.ext|..." form.
    virtual std::string ChooseOpenFile(std::string_view title, std::string_view filter,
                                       std::string_view defaultExt) = 0;
    virtual std::string ChooseSaveFile(std::string_view title, std::string_view filter,
                                       std::string_view defaultExt) = 0;
    // The dialog keeps its controls between games; empty name fields are filled with the given names
    // before it is shown. Returns true for OK.
    virtual bool RunNewGameDialog(const std::string& name1Default, const std::string& name2Default,
                                  NewGameSettings& out) = 0;
    virtual void ShowAbout() = 0;
    virtual void ShowHelp(const std::vector<std::string>& lines) = 0;
    // "Steuerung...": the player edits the keys of both players and the pads' buttons; true for OK.
    // A platform without the dialog keeps the keys as they are.
    virtual bool RunControlsDialog(KeyMap& keys)
    {
        (void)keys;
        return false;
    }
    // "Lautstärke...": hear is called with every move of a slider, so that the player hears it at once.
    virtual bool RunVolumeDialog(Volumes& volumes, const std::function<void(const Volumes&)>& hear)
    {
        (void)volumes, (void)hear;
        return false;
    }
    // "Netzwerkspiel...": host or join. inout brings player 1's name and figure for a dialog that has none
    // yet (the dialog keeps its controls between games, an empty name field is filled); on OK it holds
    // the choices, mapPath the own level's name as the dialog lists it. A platform without the dialog
    // plays no network game.
    virtual bool RunNetworkDialog(NetworkSettings& inout)
    {
        (void)inout;
        return false;
    }
    // The player's keys and loudness go into the settings beside the menu's kept marks.
    virtual void KeepSettings(const KeyMap& keys, const Volumes& volumes) { (void)keys, (void)volumes; }

    // The main window.
    virtual void SetCaption(std::string_view utf8) = 0;
    virtual void SetAppTitle(std::string_view utf8) = 0;
    virtual int32_t PaintWidth() = 0;
    virtual int32_t PaintHeight() = 0;
    virtual int32_t ScreenWidth() = 0;
    virtual int32_t ScreenHeight() = 0;
    virtual void ShowMenuChecks(const MenuChecks& checks) = 0;
    // The zoom (ZoomAuto or 1 to 4): from now on the paint box's and the screen's sizes count game
    // pixels, each shown enlarged as factor × factor device pixels.
    virtual void SetZoom(uint8_t choice) = 0;
    virtual bool IsFullScreen() = 0;
    virtual void SetFullScreen(bool on) = 0;
    virtual void CloseMainWindow() = 0;
    // Lets the window redraw itself and handles pending window messages (before the save dialogs).
    virtual void ProcessPendingEvents() = 0;

    // The 100 ms timer: stopped means interval 0.
    virtual void StopTimer() = 0;
    virtual void StartTimer() = 0;
    virtual bool TimerRunning() = 0;

    // Copies the frame's rectangle (0, 0, width, height) to (dstX, dstY) of the paint box.
    virtual void PresentFrame(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY) = 0;
    // The same, leaving the frame black with a black brush, as ClearFrame does, in the copy's own pass.
    virtual void PresentAndClearFrame(OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY) = 0;

    // The clock the dungeon generator seeds from (the headless runner derives it from its seed).
    virtual uint64_t ClockSeed() = 0;
};

} // namespace ek
