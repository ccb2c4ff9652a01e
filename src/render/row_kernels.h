// The inner loops of every blit and of the clear, one row at a time: the masked row (frame AND mask, XOR
// colour) and the fill, in SSE2 and, where the processor has it, AVX2, chosen once when a frame is made.
// Used by the blitters in sheets.cpp and by the frame's clear.
#pragma once
#include <cstdint>

namespace ek {

using MaskRowFunction = void (*)(uint32_t* out, const uint32_t* mask, const uint32_t* colour, int32_t n);
using FillRowFunction = void (*)(uint32_t* out, uint32_t pixel, int64_t n);

struct RowKernels {
    MaskRowFunction maskRow;
    FillRowFunction fillRow;
    const char* name;
};

// SSE2 is part of every 64-bit x86 processor; the other is taken only where the processor reports it.
RowKernels Sse2RowKernels();
RowKernels BestRowKernels();

} // namespace ek
