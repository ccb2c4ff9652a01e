// The network game measured over the loopback device: the input delay it chooses, the bytes each player
// sends per second of play, and the wall time of an agreed tick beside a local two-player tick. Two
// machines' games in one process, each with its own ENet connection. Called by ek_bench's main.
#pragma once
#include <vector>

#include "summary_table.h"

namespace ek {

std::vector<SummaryRow> MeasureNetworkPlay(int ticks);

} // namespace ek
