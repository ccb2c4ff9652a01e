#include "shell/commands/menu_commands.h"

#include <span>
#include <string>
#include <vector>

#include "audio/music.h"
#include "audio/sounds.h"
#include "shell/game_music.h"
#include "shell/commands/help_texts.h"
#include "shell/input/input.h"
#include "shell/modal_pause.h"
#include "shell/net/network_game.h"
#include "shell/platform.h"
#include "shell/files/save_game.h"
#include "shell/input/window_events.h"

namespace ek {
namespace {

// Leaving a screen from the menu asks first, except during the credits, where nothing is lost.
bool ConfirmLeaving(Game& g, const char* text, const char* caption)
{
    if (g.w.GameState == StateCredits)
        return true;
    return g.platform.AskYesNo(text, caption);
}

void ShowHelpLines(Game& g, std::span<const char* const> source)
{
    std::vector<std::string> lines;
    lines.reserve(source.size());
    for (const char* line : source)
        lines.emplace_back(line);
    ModalPause pause(g);
    g.platform.ShowHelp(lines);
}

} // namespace

// A save loaded into a network game would have to travel to the partner as the new start; the game
// refuses it instead, and the partner plays on.
void LoadSavedGame(Game& g)
{
    if (InNetworkGame(g)) {
        ModalPause pause(g);
        g.platform.ShowMessage("Im Netzwerkspiel kann kein gespeichertes Spiel geladen werden.", "Laden");
        return;
    }
    LoadGame(g);
}

void SaveGameAs(Game& g) { SaveGame(g); }

// A running game is dropped without a hiscore entry. The title is drawn across the whole paint box,
// also when a two-player game with its half-width view is left.
void AbortToTitle(Game& g)
{
    ModalPause pause(g);
    if (!ConfirmLeaving(g, "Wirklich zum Intro abbrechen?", "Intro"))
        return;
    LeaveNetworkGame(g);
    ReturnToTitle(g);
}

void ReturnToTitle(Game& g)
{
    WorldState& w = g.w;
    PlayMusic(g, IntroMusic);
    w.ViewWidth = g.platform.PaintWidth();
    w.FrameCounter = 0;
    w.TextScrollY = w.ViewHeight + 200;
    w.StoryScrollY = w.ViewHeight;
    w.LevelNumber = 0;
    w.GameState = StateTitle;
}

void ShowHiscores(Game& g)
{
    WorldState& w = g.w;
    ModalPause pause(g);
    if (!ConfirmLeaving(g, "Wirklich zu Hiscores abbrechen?", "Hiscores"))
        return;
    LeaveNetworkGame(g);
    PlayMusic(g, HiscoreMusic);
    ClearKeyState(w);
    w.ViewWidth = g.platform.PaintWidth();
    w.GameState = StateHiscores;
    w.FrameCounter = 0;
}

// Closing the window writes the hiscores (OnWindowClose) and ends the program.
void QuitGame(Game& g)
{
    LeaveNetworkGame(g);
    g.platform.CloseMainWindow();
}

// Full screen is a window without border and caption; leaving it gives both back and keeps the
// window maximised.
void ToggleFullScreen(Game& g)
{
    if (g.platform.IsFullScreen()) {
        g.platform.SetFullScreen(false);
        g.platform.SetCaption("Emberkeep");
    } else {
        g.platform.SetCaption("");
        g.platform.SetFullScreen(true);
    }
}

void ChooseManyDetails(Game& g)
{
    g.checks.manyDetails = true;
    g.checks.fewDetails = false;
    g.platform.ShowMenuChecks(g.checks);
}

void ChooseFewDetails(Game& g)
{
    g.checks.manyDetails = false;
    g.checks.fewDetails = true;
    g.platform.ShowMenuChecks(g.checks);
}

void ToggleSound(Game& g)
{
    ToggleSound(g.checks);
    g.platform.ShowMenuChecks(g.checks);
}

void ToggleMusic(Game& g)
{
    SwitchMusic(g);
    g.platform.ShowMenuChecks(g.checks);
}

void ChooseZoom(Game& g, uint8_t choice)
{
    g.checks.zoom = choice <= MaxZoom ? choice : ZoomAuto;
    g.platform.SetZoom(g.checks.zoom);
    g.platform.ShowMenuChecks(g.checks);
    OnWindowResize(g);
}

void ShowControlsHelp(Game& g) { ShowHelpLines(g, ControlsHelpLines()); }

void ShowTipsHelp(Game& g) { ShowHelpLines(g, TipsHelpLines()); }

void ShowTechnicalHelp(Game& g) { ShowHelpLines(g, TechnicalHelpLines()); }

void ShowAuthorHelp(Game& g) { ShowHelpLines(g, AuthorHelpLines()); }

void ShowAboutWindow(Game& g)
{
    ModalPause pause(g);
    g.platform.ShowAbout();
}

} // namespace ek
