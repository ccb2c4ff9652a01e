/*
 * Looks up a value on a breakpoint curve by linear search, which relies on the points being sorted
 * by time.
 */
#include "contour.h"

#include <cstddef>

float ContourAt(const Contour& c, float t)
{
    if (c.empty()) {
        return 0.0f;
    }
    if (t <= c.front().t) {
        return c.front().v;
    }
    for (std::size_t i = 1; i < c.size(); ++i) {
        // Strictly less, so where two inner points share a time, the later one wins and the curve
        // jumps there.
        if (t < c[i].t) {
            const ContourPoint& a = c[i - 1];
            const ContourPoint& b = c[i];
            float span = b.t - a.t;
            float k = span > 0.0f ? (t - a.t) / span : 1.0f;
            return a.v + (b.v - a.v) * k;
        }
    }
    return c.back().v;
}
