// The game's five pieces of music, each composed in code from its motifs, harmony and arrangement.
// main.cpp writes them as "intro.mid", "brief.mid", "dungeon.mid", "dungeon2.mid" and "hiscore.mid".
#pragma once

#include "score.h"

Score ComposeIntro();    // heroic title theme in D minor, made to start over when it ends
Score ComposeBriefing(); // short call to adventure before each level, A minor
Score ComposeDungeon();  // slow, dark E minor with a Phrygian shadow
Score ComposeDungeon2(); // restless C minor in three, pizzicato and tolling bells
Score ComposeHiscore();  // noble brass chorale in D major for the hall of fame
