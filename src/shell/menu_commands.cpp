// Placeholder: not written yet.
#include "shell/menu_commands.h"

namespace ek {

void Neu1Click(Game&) {}
void Laden1Click(Game&) {}
void Speichern1Click(Game&) {}
void AbbrechenzumIntro1Click(Game&) {}
void Hiscoresansehen1Click(Game&) {}
void Beenden1Click(Game&) {}
void Vollbildanaus1Click(Game&) {}
void VieleDetails1Click(Game&) {}
void WenigeDetails1Click(Game&) {}
void Sound1Click(Game&) {}
void Musik1Click(Game&) {}
void Bedienung1Click(Game&) {}
void Tips1Click(Game&) {}
void Technisches1Click(Game&) {}
void Autor1Click(Game&) {}
void Info1Click(Game&) {}

} // namespace ek
