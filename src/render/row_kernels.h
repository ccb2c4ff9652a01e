// The inner loops of every blit, of the clear and of the copy to the window, one row at a time: the
// masked row (frame AND mask, XOR colour), the fill and the copy, in SSE2 and, where the processor has it, AVX2, chosen once when a frame is made.
// Used by the blitters in sheets.cpp and by the frame's clear.
#pragma once
#include <cstdint>

namespace ek {

using MaskRowFunction = void (*)(uint32_t* out, const uint32_t* mask, const uint32_t* colour, int32_t n);
using FillRowFunction = void (*)(uint32_t* out, uint32_t pixel, int64_t n);
using CopyRowFunction = void (*)(uint32_t* out, const uint32_t* in, int64_t n);

struct RowKernels {
    MaskRowFunction maskRow;
    FillRowFunction fillRow;
    // The copy to the window and the clear of a frame too big for the caches write what nothing reads
    // soon: they write past the caches. The caller's thread must end its job with FinishStreaming.
    FillRowFunction streamFill;
    CopyRowFunction streamCopy;
    const char* name;
};

// Makes the streamed writes of this thread visible before it reports its band done.
void FinishStreaming();

// SSE2 is part of every 64-bit x86 processor; the other is taken only where the processor reports it.
RowKernels Sse2RowKernels();
RowKernels BestRowKernels();

} // namespace ek
