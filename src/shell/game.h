// The bundle every procedure of the flow works on: the world, the frame and sheets, the menu's check
// marks, the player's keys and loudness, where the player's files go, the replay being recorded or shown,
// the network game, the pads and the pointing of direct steering, the platform, the
// audio and the pad device. Exactly one exists in the program, owned by main; tests make as many fresh
// ones as they like.
#pragma once
#include "audio/volumes.h"
#include "render/frame.h"
#include "render/sheets.h"
#include "shell/music_record.h"
#include "shell/input/key_map.h"
#include "shell/net/network_game.h"
#include "shell/input/pads.h"
#include "shell/files/player_files.h"
#include "shell/replay/game_recording.h"
#include "shell/replay/replay_playback.h"
#include "world/fixed_text.h"
#include "world/menu_checks.h"
#include "world/world_state.h"

namespace ek {

class AudioDevice;
class PadDevice;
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
    PadTable pads;
    KeyMap keyMap = DefaultKeyMap(); // the player's own keys and pad buttons
    Volumes volumes;                 // the loudness of effects and music, as the device was told
    // Ticks are played without their picture and sound (a replay's seek): the rules need neither.
    bool undrawn = false;
    GameRecording recording;
    ReplayPlayback playback;
    FixedText<160> caption;           // the main window's caption outside full screen
    uint8_t keyboardPointing[2] = {}; // direct steering: the players' movement keys held, as direction bits
    // The hiscore file was there but could not be read: it is never replaced in this run.
    bool keepHiscoreFile = false;
    // The network game, while one runs; its connections come from `network` (none: no network play).
    net::Network* network = nullptr;
    std::unique_ptr<NetworkGame> netGame;
    std::string netNote; // written over the next frame presented (the waiting partner)
    Platform& platform;
    AudioDevice& audio;
    PadDevice* padDevice = nullptr; // none: the game plays on the keyboard alone
};

} // namespace ek
