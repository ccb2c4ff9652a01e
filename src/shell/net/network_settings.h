// What the network dialog chooses: host a game or join one, and the player's own name and figure. The
// host's choices of mode and level rule for both machines.
#pragma once
#include <cstdint>
#include <string>

#include "net/lockstep_session.h"

namespace ek {

struct NetworkSettings {
    bool host = true;
    uint16_t port = 27960;
    std::string address; // the guest's: a name or address of the host, with or without ":port"
    bool deathmatch = false;
    bool ownLevel = false; // "Eigenes Level"
    std::string mapPath;   // the own level's .map file
    std::string name;      // UTF-8
    bool maleHero = true;
    // A partner silent this long is given up (the game's 30 s; the runner's tests take less).
    uint32_t lostAfterMs = net::PartnerLostMs;
};

} // namespace ek
