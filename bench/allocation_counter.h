// Counting every heap allocation of the benchmark program: malloc and its relatives are interposed in
// the executable, so operator new and the Qt libraries' own allocations are counted alike.
#pragma once
#include <cstdint>

namespace ek {

// Blocks handed out by malloc, calloc, realloc and the aligned forms since start-up.
uint64_t AllocationCount();

} // namespace ek
