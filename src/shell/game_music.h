// The flow's music. Every piece the game asks for goes through here: a piece that cannot be played is
// reported once and never stops the change of screen or state that asked for it. Called by start-up,
// the screens, the game ticks, the input and the menu.
#pragma once
#include <string_view>

#include "shell/game.h"

namespace ek {

// Plays a piece: SwitchMusicTrack of the audio device; a failure goes to the error box the first time that
// piece fails.
void PlayMusic(Game& g, std::string_view piece);
// The keep-alive at the first step of a tick: a track that has ended is followed by `piece`.
void KeepMusicAlive(Game& g, std::string_view piece);
// The dungeon tunes' own generator, seeded once at start-up.
void SeedTunes(Game& g, uint64_t seed);
// Menu "&Musik": off stops the player at once; on plays the piece of the current screen, resumed where
// it stopped when that piece is the one open.
void SwitchMusic(Game& g);

} // namespace ek
