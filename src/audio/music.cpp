// Placeholder until the music player is written: no music.
#include "audio/music.h"

namespace ek {

void PlayMusic(WorldState&, AudioDevice&, const MenuChecks&, std::string_view) {}
void KeepMusicAlive(WorldState&, AudioDevice&, const MenuChecks&, std::string_view) {}
void Sound1Click(MenuChecks& c) { c.sound = !c.sound; }
void Musik1Click(MenuChecks& c, AudioDevice&) { c.musik = !c.musik; }
void PlaySelectNow(AudioDevice&) {}

} // namespace ek
