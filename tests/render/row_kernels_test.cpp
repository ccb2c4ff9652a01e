// The row loops against a pixel-by-pixel reference, from every alignment a row can start at and for
// lengths around the vector widths: the streamed ones run only for frames too big for the caches, which
// no screen test draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/row_kernels.h"

namespace ek {
namespace {

constexpr uint32_t Guard = 0xdeadbeefu;
constexpr int64_t Lengths[] = {0, 1, 3, 7, 8, 9, 15, 16, 17, 31, 33, 100};

std::vector<uint32_t> Pattern(size_t n, uint32_t seed)
{
    std::vector<uint32_t> v(n);
    for (size_t k = 0; k < n; ++k)
        v[k] = (uint32_t(k) + 1) * 0x9e3779b9u ^ seed;
    return v;
}

// A row of n pixels starting `offset` pixels into a buffer with guards on both sides.
struct Row {
    std::vector<uint32_t> buffer;
    size_t offset;
    Row(size_t offset, int64_t n) : buffer(size_t(n) + offset + 16, Guard), offset(offset) {}
    uint32_t* At() { return buffer.data() + offset; }
};

void ExpectOnlyRowWritten(const Row& r, const std::vector<uint32_t>& want, const char* what, const RowKernels& k)
{
    for (size_t i = 0; i < r.buffer.size(); ++i) {
        const bool inside = i >= r.offset && i < r.offset + want.size();
        const uint32_t expected = inside ? want[i - r.offset] : Guard;
        ASSERT_EQ(r.buffer[i], expected) << k.name << " " << what << ": pixel " << i << " of a row of " << want.size()
                                         << " at " << r.offset;
    }
}

TEST(RowKernels, EveryLoopWritesItsRowExactlyFromEveryAlignment)
{
    for (const RowKernels& k : {Sse2RowKernels(), BestRowKernels()}) {
        for (size_t offset = 0; offset < 8; ++offset) {
            for (const int64_t n : Lengths) {
                const std::vector<uint32_t> in = Pattern(size_t(n), 1);
                const uint32_t pixel = 0xff123456u;
                const std::vector<uint32_t> fill(size_t(n), pixel);

                Row copy(offset, n);
                k.streamCopy(copy.At(), in.data(), n);
                FinishStreaming();
                ExpectOnlyRowWritten(copy, in, "streamCopy", k);

                Row streamed(offset, n), filled(offset, n);
                k.streamFill(streamed.At(), pixel, n);
                FinishStreaming();
                k.fillRow(filled.At(), pixel, n);
                ExpectOnlyRowWritten(streamed, fill, "streamFill", k);
                ExpectOnlyRowWritten(filled, fill, "fillRow", k);

                const std::vector<uint32_t> mask = Pattern(size_t(n), 2), colour = Pattern(size_t(n), 3);
                Row masked(offset, n);
                const std::vector<uint32_t> before = Pattern(size_t(n), 4);
                std::copy(before.begin(), before.end(), masked.At());
                k.maskRow(masked.At(), mask.data(), colour.data(), int32_t(n));
                std::vector<uint32_t> want(static_cast<size_t>(n));
                for (size_t i = 0; i < want.size(); ++i)
                    want[i] = ((before[i] & mask[i]) ^ colour[i]) | 0xff000000u;
                ExpectOnlyRowWritten(masked, want, "maskRow", k);
            }
        }
    }
}

} // namespace
} // namespace ek
