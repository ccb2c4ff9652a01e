/*
 * Computes how a surface looks at one point: EvaluateSurface takes a material, a position and a
 * normal and returns colour, bent normal, shine and glow. It projects the point onto one of three
 * axis planes, and PatternAt hands the flat coordinates to the function of the material's pattern.
 * Relief is not real geometry: the pattern is sampled at three close points and the height
 * differences tilt the normal. No state is kept between calls. The builders at the top only
 * prepare materials, which shapes refer to by their index in the palette.
 */
#include "materials.h"

#include "noise.h"

#include <cmath>

namespace bake {

// The returned index stays right as long as the palette is only appended to; reordering or
// removing entries would recolour shapes already added.
int AddMaterial(Palette& palette, const Material& m)
{
    palette.push_back(m);
    return int(palette.size()) - 1;
}

Material PlainMaterial(unsigned rgb, float specular, float shininess)
{
    Material m;
    m.albedo = Rgb(rgb);
    m.pattern = Pattern::Mottled;
    m.variation = 0.08f;
    m.specular = specular;
    m.shininess = shininess;
    return m;
}

Material GlowMaterial(unsigned rgb, float strength)
{
    Material m;
    // The lit share is kept low and the shine off, so the colour comes mostly from the emission
    // and hardly depends on the lighting.
    m.albedo = Rgb(rgb) * 0.3f;
    m.pattern = Pattern::Plain;
    m.emissive = Rgb(rgb) * strength;
    m.specular = 0;
    return m;
}

Material MetalMaterial(unsigned rgb)
{
    Material m = PlainMaterial(rgb, 0.9f, 40);
    m.variation = 0.05f;
    return m;
}

Material ClothMaterial(unsigned rgb)
{
    Material m = PlainMaterial(rgb, 0.02f, 6);
    m.variation = 0.18f;
    return m;
}

namespace {

// Heights are in scene units. EvaluateSurface uses only their differences between close points, so
// a constant added to a whole pattern changes nothing.
struct PatternSample {
    float height = 0;
    Vec3 colour;
    float specular = 1; // multiplier of the material's specular
    Vec3 emissive;
};

// Stays at or above 0 for negative input too: -0.25 gives 0.75, so patterns run on across the
// origin.
float Frac(float v) { return v - std::floor(v); }

PatternSample MasonryAt(const Material& m, float s, float t, Vec3 p, int face)
{
    PatternSample out;
    // Face 2 is a level surface and gets square stones; wall courses have their own height.
    const float courseH = face == 2 ? m.sizeA : m.sizeB;
    const float row = std::floor(t / courseH);
    const float shift = (int32_t(row) & 1) ? 0.5f : 0.0f;
    const float u = s / m.sizeA + shift;
    const float col = std::floor(u);
    const float fs = Frac(u), ft = Frac(t / courseH);
    // The fractions are scaled back to scene units before they are compared, so joints are equally
    // wide in both directions although stones are not square.
    const float edge = std::min(std::min(fs, 1 - fs) * m.sizeA, std::min(ft, 1 - ft) * courseH);
    const float mortar = 0.012f;
    const uint32_t id = HashInts(int32_t(row), int32_t(col), face, m.seed);
    // The shift leaves 24 bits, and dividing by 2 to the 24th gives 0 to 1, so a stone's tint lies
    // between 0.78 and 1.18.
    const float tint = 0.78f + 0.4f * float(id >> 8) / 16777216.0f;
    const float grain = Fbm(p * 14.0f, m.seed + 7, 3, 14);
    out.colour = m.albedo * (tint * (0.8f + m.variation * 2.5f * (grain - 0.5f) + 0.2f));
    // Rounded stone faces: high in the middle, falling toward the joints.
    out.height = Smooth(mortar, mortar + 0.035f, edge) * 0.02f + (grain - 0.5f) * 0.006f;
    if (edge < mortar) {
        out.colour = m.albedo2;
        out.height = -0.004f;
        out.specular = 0.2f;
    }
    if (m.cracks > 0) {
        // Noise crosses 0.5 along winding lines, so a small distance from 0.5 marks a thin crack.
        // A larger m.cracks widens the band.
        const float c = std::fabs(Fbm(Vec3{s * 5, t * 5, float(face)}, m.seed + 31, 4, 5) - 0.5f);
        if (c < 0.018f * m.cracks) {
            out.colour = m.albedo2 * 0.6f;
            out.height -= 0.01f;
        }
    }
    if (m.moss > 0 && face != 2) {
        // Moss favours the foot of a wall. With m.moss at 1 the noise must exceed 0.375 at z = 0,
        // but 0.78 at z = 0.45. Coming last, it also covers mortar and cracks.
        const float patch = Fbm(p * 6.0f, m.seed + 55, 4, 6) + (0.45f - p.z) * 0.9f * m.moss;
        if (patch > 0.78f) {
            const float fine = Fbm(p * 30.0f, m.seed + 56, 2, 30);
            out.colour = Mix(Rgb(0x3E5A22), Rgb(0x6E8B34), fine);
            out.height += 0.006f;
            out.specular = 0.1f;
        }
    }
    return out;
}

PatternSample FlagstonesAt(const Material& m, float s, float t, Vec3 p)
{
    PatternSample out;
    // The last argument is the number of cells in one unit, so a sizeA of 0.25 gives 4. Sizes that
    // do not divide 1 evenly are rounded to the nearest whole count.
    const CellHit c = CellPattern(s / m.sizeA, t / m.sizeA, m.seed, int(std::lround(1 / m.sizeA)));
    // The nearest and second nearest distances are equal on the border between two cells, so their
    // difference is 0 there and grows inward.
    const float gap = (c.d2 - c.d1) * m.sizeA;
    const float tint = 0.75f + 0.45f * HashUnit(c.cellX, c.cellY, 3, m.seed);
    const float grain = Fbm(p * 12.0f, m.seed + 3, 3, 12);
    out.colour = m.albedo * (tint * (0.85f + m.variation * 2 * (grain - 0.5f)));
    out.height = Smooth(0.0f, 0.05f, gap) * 0.018f + grain * 0.004f;
    if (gap < 0.014f) {
        out.colour = m.albedo2;
        out.height = 0;
        out.specular = 0.2f;
    }
    return out;
}

PatternSample CobblesAt(const Material& m, float s, float t, Vec3 p)
{
    PatternSample out;
    const CellHit c = CellPattern(s / m.sizeA, t / m.sizeA, m.seed, int(std::lround(1 / m.sizeA)));
    const float gap = (c.d2 - c.d1);
    const float tint = 0.7f + 0.5f * HashUnit(c.cellX, c.cellY, 5, m.seed);
    const float hue = HashUnit(c.cellX, c.cellY, 6, m.seed);
    out.colour = Mix(m.albedo, m.albedo2, hue * 0.6f) * tint * (0.9f + 0.2f * Fbm(p * 20.0f, m.seed, 2, 20));
    // The square root makes the stone rise steeply at its border and round off above; from a gap
    // of about 0.45 the top is level.
    out.height = std::sqrt(Clamp01(gap * 2.2f)) * m.sizeA * 0.18f;
    if (gap < 0.08f) {
        out.colour = m.albedo2 * 0.25f;
        out.specular = 0.1f;
    }
    return out;
}

PatternSample PlanksAt(const Material& m, float s, float t, Vec3 p)
{
    PatternSample out;
    const float row = std::floor(t / m.sizeA);
    const float ft = Frac(t / m.sizeA);
    const float len = 0.5f;
    // A hash decides for each row whether it shifts by half a plank, so the butt joints do not
    // alternate regularly.
    const float u = s / len + (HashUnit(int32_t(row), 1, 9, m.seed) < 0.5f ? 0.0f : 0.5f);
    const float fu = Frac(u);
    const float seg = std::floor(u);
    const float edge = std::min(std::min(ft, 1 - ft) * m.sizeA, std::min(fu, 1 - fu) * len);
    const float tint = 0.75f + 0.4f * HashUnit(int32_t(row), int32_t(seg), 4, m.seed);
    // The noise runs 16 times finer across the plank than along it, which stretches it into grain.
    const float grain = Fbm(Vec3{s * 4, t * 64, p.z}, m.seed + 11, 4, 4);
    out.colour = m.albedo * (tint * (0.75f + 0.5f * grain));
    out.height = Smooth(0.004f, 0.02f, edge) * 0.008f + grain * 0.002f;
    if (edge < 0.005f) {
        out.colour = m.albedo2;
        out.height = 0;
    }
    return out;
}

PatternSample CheckerAt(const Material& m, float s, float t)
{
    PatternSample out;
    const float a = s / m.sizeA, b = t / m.sizeA;
    // Rounding down before the cast matters below zero: a plain cast would turn both -0.5 and 0.5
    // into 0 and join two fields of one colour.
    const bool dark = ((int32_t(std::floor(a)) + int32_t(std::floor(b))) & 1) != 0;
    const float fa = Frac(a), fb = Frac(b);
    const float edge = std::min(std::min(fa, 1 - fa), std::min(fb, 1 - fb)) * m.sizeA;
    const float vein = std::fabs(Fbm(Vec3{s * 4, t * 4, 0.5f}, m.seed, 5, 4) - 0.5f);
    out.colour = dark ? m.albedo2 : m.albedo;
    out.colour = out.colour * (0.85f + 0.15f * Smooth(0.0f, 0.05f, vein));
    out.height = Smooth(0.006f, 0.02f, edge) * 0.01f;
    out.specular = 2.0f;
    if (edge < 0.006f) {
        out.colour = Rgb(0x1A1612);
        out.height = 0;
        out.specular = 0;
    }
    return out;
}

PatternSample WaterAt(const Material& m, float s, float t)
{
    PatternSample out;
    const float w1 = Fbm(Vec3{s * 4, t * 4, 0.3f}, m.seed, 4, 4);
    // The whole factors 2 and 3 give full wave cycles per unit, so the sine itself repeats from
    // tile to tile; w1 bends the wave fronts.
    const float w2 = std::sin((s * 2 + t * 3) * 2 * Pi + w1 * 6) * 0.5f + 0.5f;
    out.height = (w1 * 0.7f + w2 * 0.3f) * 0.03f;
    out.colour = Mix(m.albedo, m.albedo2, w1);
    out.specular = 1;
    // Foam needs both waves high: even with w2 at 1, w1 must exceed about 0.37 before any shows.
    const float crest = Smooth(0.82f, 0.97f, w2 * (0.6f + 0.6f * w1));
    out.emissive = m.albedo2 * (0.06f * w2) + Vec3{0.5f, 0.7f, 0.8f} * (0.35f * crest);
    return out;
}

PatternSample LavaAt(const Material& m, float s, float t, Vec3 p)
{
    PatternSample out;
    const CellHit c = CellPattern(s / m.sizeA, t / m.sizeA, m.seed, int(std::lround(1 / m.sizeA)));
    const float gap = c.d2 - c.d1;
    const float swirl = Fbm(Vec3{s * 6, t * 6, p.z * 6}, m.seed + 9, 4, 6);
    // A dark crust with the glow only in the seams between its plates, so that writing still reads over it.
    const float heat = Clamp01(1.0f - gap * 6.0f + (swirl - 0.5f) * 0.6f);
    const Vec3 hot = Mix(Rgb(0xC02800), Rgb(0xFFD040), heat * heat);
    out.colour = Mix(m.albedo2, m.albedo, heat);
    // The cube holds the glow to the seams: heat 1 gives 1.41, heat 0.5 only about 0.19.
    out.emissive = hot * (0.01f + 1.4f * heat * heat * heat);
    out.height = (1 - heat) * 0.02f;
    out.specular = 0.3f;
    return out;
}

PatternSample WoodAt(const Material& m, float s, float t, Vec3 p)
{
    PatternSample out;
    const float board = std::floor(s / m.sizeA);
    const float fs = Frac(s / m.sizeA);
    const float edge = std::min(fs, 1 - fs) * m.sizeA;
    const float tint = 0.8f + 0.35f * HashUnit(int32_t(board), 0, 2, m.seed);
    // Here the grain runs along t, upright on walls, while the planks above run along s.
    const float grain = Fbm(Vec3{s * 50, t * 3, p.z}, m.seed + 13, 4);
    out.colour = m.albedo * (tint * (0.7f + 0.6f * grain));
    out.height = Smooth(0.002f, 0.012f, edge) * 0.006f;
    if (edge < 0.004f)
        out.colour = m.albedo2;
    return out;
}

PatternSample RockAt(const Material& m, Vec3 p)
{
    PatternSample out;
    // Sampled in space instead of on a face, so the colour has no seam where the dominant axis of
    // a rounded rock changes.
    const float n = Fbm(p * (1.0f / m.sizeA), m.seed, 5);
    out.colour = Mix(m.albedo2, m.albedo, Smooth(0.3f, 0.7f, n));
    out.height = n * 0.03f;
    // The red channel alone decides whether the rock burns.
    if (m.emissive.x > 0) {
        // Fire shows only in thin veins between the rock plates.
        const float vein = std::fabs(Fbm(p * (0.5f / m.sizeA), m.seed + 5, 3) - 0.5f);
        const float glow = 1 - Smooth(0.015f, 0.05f, vein);
        out.emissive = m.emissive * glow;
        out.colour = out.colour * (1 - glow);
    }
    return out;
}

PatternSample PatternAt(const Material& m, float s, float t, int face, Vec3 p)
{
    switch (m.pattern) {
    case Pattern::Bricks: return MasonryAt(m, s, t, p, face);
    case Pattern::Flagstones: return FlagstonesAt(m, s, t, p);
    case Pattern::Cobbles: return CobblesAt(m, s, t, p);
    case Pattern::Planks: return PlanksAt(m, s, t, p);
    case Pattern::Checker: return CheckerAt(m, s, t);
    case Pattern::Water: return WaterAt(m, s, t);
    case Pattern::Lava: return LavaAt(m, s, t, p);
    case Pattern::Wood: return WoodAt(m, s, t, p);
    case Pattern::Rock: return RockAt(m, p);
    case Pattern::Mottled: {
        PatternSample out;
        out.colour = m.albedo * (1.0f + m.variation * 2 * (Fbm(p * 24.0f, m.seed, 3) - 0.5f));
        return out;
    }
    case Pattern::Plain: break;
    }
    PatternSample out;
    out.colour = m.albedo;
    return out;
}

} // namespace

SurfaceSample EvaluateSurface(const Material& m, Vec3 p, Vec3 n)
{
    SurfaceSample out;
    out.normal = n;
    out.specular = m.specular;
    out.shininess = m.shininess;
    out.emissive = m.emissive;
    // These patterns have no relief, so the projection is skipped and the normal passed in is
    // kept.
    if (m.pattern == Pattern::Plain || m.pattern == Pattern::Mottled) {
        const PatternSample ps = PatternAt(m, 0, 0, 0, p);
        out.albedo = ps.colour;
        return out;
    }
    // Pattern coordinates follow the face the normal points out of, so masonry runs along each wall face.
    int face;
    float s, t;
    Vec3 ts, tt;
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    // The largest part of the normal wins, so (0.6, 0, 0.8) counts as level. The face numbers
    // matter beyond this: MasonryAt treats 2 as a floor, without moss.
    if (az >= ax && az >= ay) {
        face = 2;
        s = p.x;
        t = p.y;
        ts = {1, 0, 0};
        tt = {0, 1, 0};
    } else if (ax > ay) {
        face = 0;
        s = p.y;
        t = p.z;
        ts = {0, 1, 0};
        tt = {0, 0, 1};
    } else {
        face = 1;
        s = p.x;
        t = p.z;
        ts = {1, 0, 0};
        tt = {0, 0, 1};
    }
    const float eps = 0.004f;
    const PatternSample c = PatternAt(m, s, t, face, p);
    // Both the flat coordinates and the position move, since patterns read either or both;
    // shifting one alone would lose part of the relief.
    const PatternSample cs = PatternAt(m, s + eps, t, face, p + ts * eps);
    const PatternSample ct = PatternAt(m, s, t + eps, face, p + tt * eps);
    const float gs = (cs.height - c.height) / eps, gt = (ct.height - c.height) / eps;
    // The normal leans away from rising ground: a rise of 0.002 over the step gives a slope of
    // 0.5, and with bump 1 an upright normal becomes (-0.5, 0, 1) before scaling.
    out.normal = Normalize(n - (ts * gs + tt * gt) * m.bump);
    // At sharp edges the slope can lay the normal almost flat; averaging with n brings it back
    // toward the face.
    if (Dot(out.normal, n) < 0.2f)
        out.normal = Normalize(out.normal + n);
    out.albedo = c.colour;
    out.specular = m.specular * c.specular;
    // RockAt has already worked the material's glow into its veins, so adding it again would light
    // the whole stone.
    out.emissive = m.emissive * (m.pattern == Pattern::Rock ? 0.0f : 1.0f) + c.emissive;
    return out;
}

} // namespace bake
