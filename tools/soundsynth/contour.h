// Breakpoint curves over time (pitch, loudness, breath ...) that shape the voices and effects.
// Used by voice.cpp, cries.cpp and effects.cpp.
#pragma once

#include <vector>

struct ContourPoint {
    float t;
    float v;
};

using Contour = std::vector<ContourPoint>;

// Linear between breakpoints, held flat before the first and after the last one.
float ContourAt(const Contour& c, float t);
