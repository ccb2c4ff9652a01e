// The bundle every procedure of the flow works on: the world, the frame and sheets, the menu's check
// marks, where the player's files go, the audio device and the platform. Exactly one exists in the
// program, owned by main; tests make as many fresh ones as they like.
#pragma once
#include "render/frame.h"
#include "render/sheets.h"
#include "shell/music_record.h"
#include "shell/player_files.h"
#include "world/menu_checks.h"
#include "world/world_state.h"

namespace ek {

class AudioDevice;
class Platform;

struct Game {
    Game(Platform& p, AudioDevice& a) : platform(p), audio(a) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    WorldState w;
    OffscreenFrame frame;
    SpriteSheets sheets;
    MusicRecord musicRecord;
    MenuChecks checks;
    PlayerFiles files;
    // The hiscore file was there but could not be read: it is never replaced in this run.
    bool keepHiscoreFile = false;
    Platform& platform;
    AudioDevice& audio;
};

} // namespace ek
