// The menu's commands. The window shell calls these on menu events and shortcut keys.
#pragma once
#include <cstdint>
#include <string>

#include "shell/game.h"

namespace ek {

void StartNewGame(Game& g);
// A one-player game on the level file at path, as "Eigenes Level" plays it, without the dialog.
void StartGameOnLevel(Game& g, const std::string& path);
void LoadSavedGame(Game& g);
void SaveGameAs(Game& g);
void AbortToTitle(Game& g);
// The title screen after a yes (or when a network game ended): the intro music and the scroll anew.
void ReturnToTitle(Game& g);
void ShowHiscores(Game& g);
void QuitGame(Game& g);
void ToggleFullScreen(Game& g);
void ChooseManyDetails(Game& g);
void ChooseFewDetails(Game& g);
void ToggleSound(Game& g);
void ToggleMusic(Game& g);
// "Vergrößerung": ZoomAuto or 1 to 4; the view is fitted to the paint box's new size at once.
void ChooseZoom(Game& g, uint8_t choice);
void ShowControlsHelp(Game& g);
void ShowTipsHelp(Game& g);
void ShowTechnicalHelp(Game& g);
void ShowAuthorHelp(Game& g);
void ShowAboutWindow(Game& g);

} // namespace ek
