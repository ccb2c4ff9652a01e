// The replay file's header and start snapshot as bytes, and read back with every refusal the header
// can give. Used by the replay writer and reader.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "replay/replay_bytes.h"
#include "replay/replay_format.h"
#include "world/world_state.h"

namespace ek {

void EncodeReplayHeader(const ReplayHeader& h, const WorldState& start, std::vector<uint8_t>& out);
// Empty on success (the cursor then stands on the first input), else the German refusal.
std::string DecodeReplayHeader(ByteCursor& in, ReplayHeader& h, WorldState& start);
// The header's facts taken from a world at a game's start.
ReplayHeader DescribeReplayStart(const WorldState& w, const std::string& gameVersion, int64_t startTime,
                                 int32_t paintWidth, int32_t paintHeight);

} // namespace ek
