// Every sound of the game by name: each effect with its file in sound/ and the priority it is offered at
// (the creatures' cries are in their rows of world/object_types.h), and the music tracks. The simulation,
// the cheats and the flow offer the effects through QueueSound and start the tracks through PlayMusic;
// the dialogs play the click at once.
#pragma once
#include <cstdint>
#include <string_view>

#include "world/sound_effect.h"

namespace ek {

// 5 menu-like confirmations beat 4 cheats and the war cries of types 0..2, which beat 3 death cries,
// the other war cries and projectile hits, which beat 2 spells, pickups and the spell choice, which beat
// 1 blows, misses, wall hits and a shaman's throw.
inline constexpr SoundEffect ConfirmSound{"select.wav", 5}; // leaving the briefing, the stairs, a level jump
inline constexpr SoundEffect SpellChosenSound{"select.wav", 2};
inline constexpr SoundEffect CheatSound{"heal.wav", 4};
inline constexpr SoundEffect NewGameSound{"heal.wav", 2};
inline constexpr SoundEffect HealingSpellSound{"heal.wav", 2};
inline constexpr SoundEffect ItemTakenSound{"heal.wav", 2};
inline constexpr SoundEffect SpellCastSound{"ball.wav", 2};
inline constexpr SoundEffect ShamanThrowSound{"ball.wav", 1};
inline constexpr SoundEffect ProjectileBlockedSound{"ball2.wav", 1};
inline constexpr SoundEffect ProjectileHitSound{"ball2.wav", 3};
// A player's hit draws one of the first two, a miss is the third; a creature's blow draws any of them.
inline constexpr SoundEffect SwordSounds[3] = {{"sword1.wav", 1}, {"sword2.wav", 1}, {"sword3.wav", 1}};
inline constexpr const SoundEffect& SwordMissSound = SwordSounds[2];
// The MIDI tracks: the title, credits and ending; the briefing; play (one of two, at random); the hiscores.
inline constexpr std::string_view IntroMusic = "intro.mid";
inline constexpr std::string_view BriefingMusic = "brief.mid";
inline constexpr std::string_view DungeonMusic[2] = {"dungeon.mid", "dungeon2.mid"};
inline constexpr std::string_view HiscoreMusic = "hiscore.mid";

// The dialogs' click, played at once past the queue.
inline constexpr std::string_view ClickSoundPath = "sound/select.wav";

} // namespace ek
