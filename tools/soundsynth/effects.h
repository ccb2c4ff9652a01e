// Generators of the game's non-voice effects: menu click, healing chime, fireball, impact and swords.
// Each fills a fresh wave; main.cpp finishes and writes them.
#pragma once

#include "wave.h"

Wave MakeSelectClick();
Wave MakeHealChime();
Wave MakeFireball();
Wave MakeFireballImpact();
Wave MakeSwordHit(int variant); // 1 or 2: two different blades
Wave MakeSwordSwish();
