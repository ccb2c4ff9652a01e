// Last steps before a wave is written: rumble below hearing removed, level set, click-free ends.
// Called by main.cpp for every generated effect.
#pragma once

#include "wave.h"

// Peak becomes `peak` (0..1); fades in over 4 ms and out over 25 ms so the ends start and stop at zero.
void FinishWave(Wave& w, float peak);
