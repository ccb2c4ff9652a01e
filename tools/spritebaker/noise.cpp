/*
 * Hashes integer lattice positions into repeatable pseudo-random values and shapes them into
 * smooth and cellular noise. ValueNoise blends hashed lattice corners, Fbm stacks octaves of it,
 * and CellPattern scatters one hashed point per cell. No state is kept, so equal arguments give
 * equal results in any call order. Wrap makes the patterns repeat by folding lattice indices
 * before they are hashed.
 */
#include "noise.h"

#include <cmath>

namespace bake {

uint32_t HashInts(int32_t a, int32_t b, int32_t c, uint32_t seed)
{
    uint32_t h = seed * 0x27D4EB2Du ^ uint32_t(a) * 0x85EBCA6Bu;
    h ^= h >> 15;
    h = (h ^ uint32_t(b) * 0xC2B2AE35u) * 0x9E3779B1u;
    h ^= h >> 13;
    h = (h ^ uint32_t(c) * 0x165667B1u) * 0x85EBCA77u;
    h ^= h >> 16;
    return h;
}

float HashUnit(int32_t a, int32_t b, int32_t c, uint32_t seed)
{
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216; converting all
    // 32 bits could round up to 1.
    return float(HashInts(a, b, c, seed) >> 8) / 16777216.0f;
}

namespace {
// The second modulo brings negatives into range: with period 4, -1 becomes 3.
int32_t Wrap(int32_t v, int period) { return period > 0 ? ((v % period) + period) % period : v; }
} // namespace

float ValueNoise(Vec3 p, uint32_t seed, int period)
{
    const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int32_t ix = int32_t(fx), iy = int32_t(fy), iz = int32_t(fz);
    auto s = [](float t) { return t * t * (3 - 2 * t); };
    const float tx = s(p.x - fx), ty = s(p.y - fy), tz = s(p.z - fz);
    float c[2][2][2];
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                c[dz][dy][dx] = HashUnit(Wrap(ix + dx, period), Wrap(iy + dy, period), iz + dz, seed);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float y0 = lerp(lerp(c[0][0][0], c[0][0][1], tx), lerp(c[0][1][0], c[0][1][1], tx), ty);
    const float y1 = lerp(lerp(c[1][0][0], c[1][0][1], tx), lerp(c[1][1][0], c[1][1][1], tx), ty);
    return lerp(y0, y1, tz);
}

float Fbm(Vec3 p, uint32_t seed, int octaves, int period)
{
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(p, seed + uint32_t(i) * 101u, period) * amp;
        norm += amp;
        amp *= 0.5f;
        p = p * 2.0f;
        // The period doubles along with p, so each octave repeats over the same distance.
        period *= 2;
    }
    return sum / norm;
}

CellHit CellPattern(float x, float y, uint32_t seed, int period)
{
    const int32_t ix = int32_t(std::floor(x)), iy = int32_t(std::floor(y));
    CellHit hit{9, 9, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int32_t cx = ix + dx, cy = iy + dy;
            // The hash uses the wrapped cell but the position the unwrapped one, so distances stay
            // right across the seam.
            const int32_t hx = Wrap(cx, period), hy = Wrap(cy, period);
            const float px = float(cx) + 0.15f + 0.7f * HashUnit(hx, hy, 1, seed);
            const float py = float(cy) + 0.15f + 0.7f * HashUnit(hx, hy, 2, seed);
            const float d = std::hypot(px - x, py - y);
            if (d < hit.d1) {
                hit.d2 = hit.d1;
                hit.d1 = d;
                hit.cellX = hx;
                hit.cellY = hy;
            } else if (d < hit.d2) {
                hit.d2 = d;
            }
        }
    return hit;
}

} // namespace bake
