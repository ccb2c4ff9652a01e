// Overflow-free arithmetic on positions and hit points, and the box distance test. Used by every rule of
// the simulation: positions and health come from level and save files, so sums are clamped, never wrapped.
#pragma once
#include <cstdint>

#include "world/records.h"

namespace ek {

// a + d, held inside the 32-bit range.
inline int32_t ClampedAdd(int32_t a, int64_t d)
{
    const int64_t s = int64_t(a) + d;
    if (s > INT32_MAX)
        return INT32_MAX;
    if (s < INT32_MIN)
        return INT32_MIN;
    return int32_t(s);
}

// Counters only need their parity and growth; a file's INT32_MAX simply wraps on.
inline int32_t WrappedIncrement(int32_t a) { return int32_t(uint32_t(a) + 1u); }
inline bool IsOdd(int32_t a) { return (a & 1) != 0; }

inline int64_t AbsDelta(int32_t a, int32_t b)
{
    const int64_t d = int64_t(a) - int64_t(b);
    return d < 0 ? -d : d;
}

// The game measures every distance as a box: |dx| < width and |dy| < height, never a radius.
inline bool WithinBox(const GameObject& a, const GameObject& b, int64_t width, int64_t height)
{
    return AbsDelta(a.x, b.x) < width && AbsDelta(a.y, b.y) < height;
}

} // namespace ek
