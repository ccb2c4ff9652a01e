/*
 * Masks, fills and copies rows of 32-bit pixels, with SSE2 or AVX2 blocks where the processor has
 * them and plain loops elsewhere. BestRowKernels asks the processor and hands out a table of
 * functions; the choice changes the speed, not the pixels. Each vector loop takes whole blocks and
 * leaves the remainder to a narrower one. The streaming versions write past the caches, so
 * FinishStreaming has to follow them before another thread relies on the pixels.
 */
#include "render/row_kernels.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define EK_HAVE_X86 1
#endif

namespace ek {
namespace {

// Every frame pixel is opaque (0xFF in the top byte); the masked row keeps it so.
constexpr uint32_t OpaqueBits = 0xFF000000u;

// Mask 0x00FFFFFF with colour 0 keeps the pixel; mask 0 with colour 0x00C08040 replaces it by
// 0xFFC08040. The OR restores the top byte, which the mask may have cleared.
void MaskRowTail(uint32_t* out, const uint32_t* m, const uint32_t* c, int32_t n)
{
    for (int32_t x = 0; x < n; ++x)
        out[x] = ((out[x] & m[x]) ^ c[x]) | OpaqueBits;
}

void FillRowTail(uint32_t* out, uint32_t px, int64_t n)
{
    for (int64_t x = 0; x < n; ++x)
        out[x] = px;
}

#ifdef EK_HAVE_X86

void MaskRowSse2(uint32_t* out, const uint32_t* m, const uint32_t* c, int32_t n)
{
    const __m128i opaque = _mm_set1_epi32(int(OpaqueBits));
    int32_t x = 0;
    for (; x + 4 <= n; x += 4) {
        const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const __m128i mv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x));
        const __m128i cv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_xor_si128(_mm_and_si128(o, mv), cv), opaque));
    }
    // At most three pixels are left; a row shorter than four is done here entirely.
    MaskRowTail(out + x, m + x, c + x, n - x);
}

void FillRowSse2(uint32_t* out, uint32_t px, int64_t n)
{
    const __m128i v = _mm_set1_epi32(int(px));
    int64_t x = 0;
    for (; x + 4 <= n; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), v);
    FillRowTail(out + x, px, n - x);
}

// Up to the next 16-byte boundary one by one, then whole aligned blocks past the caches.
void StreamFillSse2(uint32_t* out, uint32_t px, int64_t n)
{
    int64_t x = 0;
    // _mm_stream_si128 faults on an address that is not a multiple of 16. With out 4 bytes past a
    // boundary and n = 12, three pixels go singly, eight are streamed and one is left for the
    // tail.
    for (; x < n && (reinterpret_cast<uintptr_t>(out + x) & 15) != 0; ++x)
        out[x] = px;
    const __m128i v = _mm_set1_epi32(int(px));
    for (; x + 4 <= n; x += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + x), v);
    FillRowTail(out + x, px, n - x);
}

// Only the destination is brought to a boundary; the source may then sit at any offset, hence its
// unaligned load. The two rows must not overlap.
void StreamCopySse2(uint32_t* out, const uint32_t* in, int64_t n)
{
    int64_t x = 0;
    for (; x < n && (reinterpret_cast<uintptr_t>(out + x) & 15) != 0; ++x)
        out[x] = in[x];
    for (; x + 4 <= n; x += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)));
    for (; x < n; ++x)
        out[x] = in[x];
}

// The target attribute allows AVX2 instructions in this function alone, while the rest of the file
// keeps the build's baseline. It may therefore be called only after HasAvx2 has said yes.
__attribute__((target("avx2"))) void MaskRowAvx2(uint32_t* out, const uint32_t* m, const uint32_t* c, int32_t n)
{
    const __m256i opaque = _mm256_set1_epi32(int(OpaqueBits));
    int32_t x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i o = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
        const __m256i mv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(m + x));
        const __m256i cv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                            _mm256_or_si256(_mm256_xor_si256(_mm256_and_si256(o, mv), cv), opaque));
    }
    // Up to seven pixels remain: for n = 15, eight are done above, four by the SSE2 block and
    // three by its tail.
    MaskRowSse2(out + x, m + x, c + x, n - x);
}

__attribute__((target("avx2"))) void FillRowAvx2(uint32_t* out, uint32_t px, int64_t n)
{
    const __m256i v = _mm256_set1_epi32(int(px));
    int64_t x = 0;
    for (; x + 8 <= n; x += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), v);
    FillRowTail(out + x, px, n - x);
}

__attribute__((target("avx2"))) void StreamFillAvx2(uint32_t* out, uint32_t px, int64_t n)
{
    int64_t x = 0;
    // The 32-byte stream store needs a 32-byte boundary, so up to seven pixels go singly first.
    for (; x < n && (reinterpret_cast<uintptr_t>(out + x) & 31) != 0; ++x)
        out[x] = px;
    const __m256i v = _mm256_set1_epi32(int(px));
    for (; x + 8 <= n; x += 8)
        _mm256_stream_si256(reinterpret_cast<__m256i*>(out + x), v);
    FillRowTail(out + x, px, n - x);
}

__attribute__((target("avx2"))) void StreamCopyAvx2(uint32_t* out, const uint32_t* in, int64_t n)
{
    int64_t x = 0;
    for (; x < n && (reinterpret_cast<uintptr_t>(out + x) & 31) != 0; ++x)
        out[x] = in[x];
    for (; x + 8 <= n; x += 8)
        _mm256_stream_si256(reinterpret_cast<__m256i*>(out + x),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x)));
    for (; x < n; ++x)
        out[x] = in[x];
}

bool HasAvx2()
{
    // Makes the query below valid even when it runs during static initialisation.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

#else

void MaskRowSse2(uint32_t* out, const uint32_t* m, const uint32_t* c, int32_t n) { MaskRowTail(out, m, c, n); }
void FillRowSse2(uint32_t* out, uint32_t px, int64_t n) { FillRowTail(out, px, n); }
void StreamFillSse2(uint32_t* out, uint32_t px, int64_t n) { FillRowTail(out, px, n); }
// n must not be negative here: the cast to size_t would turn it into a huge length.
void StreamCopySse2(uint32_t* out, const uint32_t* in, int64_t n) { std::memcpy(out, in, size_t(n) * sizeof *out); }
bool HasAvx2() { return false; }

#endif

} // namespace

// Streamed stores are weakly ordered, and the fence orders only those of the thread that executes
// it. Each thread that streamed must call this itself before it signals that its rows are done.
void FinishStreaming()
{
#ifdef EK_HAVE_X86
    _mm_sfence();
#endif
}

RowKernels Sse2RowKernels() { return {MaskRowSse2, FillRowSse2, StreamFillSse2, StreamCopySse2, "SSE2"}; }

RowKernels BestRowKernels()
{
#ifdef EK_HAVE_X86
    if (HasAvx2())
        return {MaskRowAvx2, FillRowAvx2, StreamFillAvx2, StreamCopyAvx2, "AVX2"};
#endif
    return Sse2RowKernels();
}

} // namespace ek
