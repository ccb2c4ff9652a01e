// What one player does in one tick, as it travels between the two machines: the game's seven action
// keys as bits (direct steering and the pads have already pressed them) and the characters typed (the
// cheat codes read them). Made by the network game's shell from the local key table, and pressed into
// the partner's keys on the other machine.
#pragma once
#include <cstdint>

namespace ek::net {

enum ActionBit : uint8_t {
    TurnLeftBit = 1 << 0,
    TurnRightBit = 1 << 1,
    ForwardBit = 1 << 2,
    BackwardBit = 1 << 3,
    CastBit = 1 << 4,
    SwordBit = 1 << 5,
    NextSpellBit = 1 << 6,
    AllActionBits = 0x7F,
};

constexpr int MaxTypedPerTick = 4;

struct PlayerInput {
    uint8_t keys = 0;
    uint8_t typedCount = 0;
    uint8_t typed[MaxTypedPerTick] = {};

    friend bool operator==(const PlayerInput&, const PlayerInput&) = default;
};

} // namespace ek::net
