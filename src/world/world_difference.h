// A field-by-field account of where two worlds differ, in the simulation's part: the text a desync
// report holds, written by the network game when the two machines' digests part. Plain text, one line
// per difference, the first few hundred at most.
#pragma once
#include <string>

#include "world/world_state.h"

namespace ek {

std::string DescribeWorldDifference(const WorldState& a, const WorldState& b, const std::string& nameA,
                                    const std::string& nameB);

} // namespace ek
