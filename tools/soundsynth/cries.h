// The war cry (first) and death cry (second) of each race: warriors, flying demon, orc, shaman, lava demon.
// Built from formant voices; main.cpp finishes and writes them.
#pragma once

#include "wave.h"

Wave MakePaladinWarCry();
Wave MakePaladinDeathCry();
Wave MakeAmazonWarCry();
Wave MakeAmazonDeathCry();
Wave MakeDemonWarCry();
Wave MakeDemonDeathCry();
Wave MakeOrcWarCry();
Wave MakeOrcDeathCry();
Wave MakeShamanWarCry();
Wave MakeShamanDeathCry();
Wave MakeLavaDemonWarCry();
Wave MakeLavaDemonDeathCry();
