// The address a guest types: "host:port", "[v6]:port" or "host" alone (then the game's port). Read by
// the network game's join and the headless runner's --join.
#pragma once
#include <cstdint>
#include <string>

namespace ek::net {

constexpr uint16_t DefaultPort = 27960;

// False when there is no host or the port is not a number from 1 to 65535.
bool SplitAddress(const std::string& text, uint16_t defaultPort, std::string& host, uint16_t& port);

} // namespace ek::net
