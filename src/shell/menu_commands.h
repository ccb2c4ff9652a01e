// The menu's commands. The window shell calls these on menu events and shortcut keys.
#pragma once
#include <cstdint>

#include "shell/game.h"

namespace ek {

void Neu1Click(Game& g);
void Laden1Click(Game& g);
void Speichern1Click(Game& g);
void AbbrechenzumIntro1Click(Game& g);
void Hiscoresansehen1Click(Game& g);
void Beenden1Click(Game& g);
void Vollbildanaus1Click(Game& g);
void VieleDetails1Click(Game& g);
void WenigeDetails1Click(Game& g);
void Sound1Click(Game& g);
void Musik1Click(Game& g);
// "Vergrößerung": ZoomAuto or 1 to 4; the view is fitted to the paint box's new size at once.
void ChooseZoom(Game& g, uint8_t choice);
void Bedienung1Click(Game& g);
void Tips1Click(Game& g);
void Technisches1Click(Game& g);
void Autor1Click(Game& g);
void Info1Click(Game& g);

} // namespace ek
