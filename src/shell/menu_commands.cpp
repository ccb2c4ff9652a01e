#include "shell/menu_commands.h"

#include <span>
#include <string>
#include <vector>

#include "audio/music.h"
#include "shell/game_music.h"
#include "shell/help_texts.h"
#include "shell/input.h"
#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "shell/save_game.h"

namespace ek {
namespace {

// Leaving a screen from the menu asks first, except during the credits, where nothing is lost.
bool ConfirmLeaving(Game& g, const char* text, const char* caption)
{
    if (g.w.GameState == StateCredits)
        return true;
    return g.platform->AskYesNo(text, caption);
}

void ShowHelpLines(Game& g, std::span<const char* const> source)
{
    std::vector<std::string> lines;
    lines.reserve(source.size());
    for (const char* line : source)
        lines.emplace_back(line);
    ModalPause pause(g);
    g.platform->ShowHelp(lines);
}

} // namespace

void Laden1Click(Game& g) { LoadGame(g); }

void Speichern1Click(Game& g) { SaveGame(g); }

// A running game is dropped without a hiscore entry. The title is drawn across the whole paint box,
// also when a two-player game with its half-width view is left.
void AbbrechenzumIntro1Click(Game& g)
{
    WorldState& w = g.w;
    ModalPause pause(g);
    if (!ConfirmLeaving(g, "Wirklich zum Intro abbrechen?", "Intro"))
        return;
    PlayMusic(g, "intro.mid");
    w.ViewWidth = g.platform->PaintWidth();
    w.FrameCounter = 0;
    w.TextScrollY = w.ViewHeight + 200;
    w.StoryScrollY = w.ViewHeight;
    w.LevelNumber = 0;
    w.GameState = StateTitle;
}

void Hiscoresansehen1Click(Game& g)
{
    WorldState& w = g.w;
    ModalPause pause(g);
    if (!ConfirmLeaving(g, "Wirklich zu Hiscores abbrechen?", "Hiscores"))
        return;
    PlayMusic(g, "hiscore.mid");
    ClearKeyState(w);
    w.ViewWidth = g.platform->PaintWidth();
    w.GameState = StateHiscores;
    w.FrameCounter = 0;
}

// Closing the window writes the hiscores (FormClose) and ends the program.
void Beenden1Click(Game& g) { g.platform->CloseMainWindow(); }

// Full screen is a window without border and caption; leaving it gives both back and keeps the
// window maximised.
void Vollbildanaus1Click(Game& g)
{
    if (g.platform->IsFullScreen()) {
        g.platform->SetFullScreen(false);
        g.platform->SetCaption("Emberkeep");
    } else {
        g.platform->SetCaption("");
        g.platform->SetFullScreen(true);
    }
}

void VieleDetails1Click(Game& g)
{
    g.checks.vieleDetails = true;
    g.checks.wenigeDetails = false;
    g.platform->ShowMenuChecks(g.checks);
}

void WenigeDetails1Click(Game& g)
{
    g.checks.vieleDetails = false;
    g.checks.wenigeDetails = true;
    g.platform->ShowMenuChecks(g.checks);
}

void Sound1Click(Game& g)
{
    Sound1Click(g.checks);
    g.platform->ShowMenuChecks(g.checks);
}

void Musik1Click(Game& g)
{
    SwitchMusic(g);
    g.platform->ShowMenuChecks(g.checks);
}

void Bedienung1Click(Game& g) { ShowHelpLines(g, ControlsHelpLines()); }

void Tips1Click(Game& g) { ShowHelpLines(g, TipsHelpLines()); }

void Technisches1Click(Game& g) { ShowHelpLines(g, TechnicalHelpLines()); }

void Autor1Click(Game& g) { ShowHelpLines(g, AuthorHelpLines()); }

void Info1Click(Game& g)
{
    ModalPause pause(g);
    g.platform->ShowAbout();
}

} // namespace ek
