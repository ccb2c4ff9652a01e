/*
 * Turns a cell number into a small picture: BakeSmallCell starts a fresh ItemScene, an Add
 * function fills its palette and shapes, and the result is rendered. Cells 193 to 198 take a
 * second path through RenderIcon, which adds a ground and a frame. The camera has to be final
 * before any shape is added, since Across, Up and the offsets along cam.forward read it at that
 * moment. Scattered shapes come from generators with fixed seeds, so a cell keeps its layout from
 * one bake to the next.
 */
#include "items.h"

#include "noise.h"
#include "render.h"
#include "sheet_layout.h"

#include <cmath>

namespace bake {
namespace {

// An item rests at (18, 28) of its small cell, which the game draws 30 px below an object cell.
constexpr float RestX = 18, RestY = 28;

// The camera is built from the same ground point that c holds, paired with the pixel where that
// point should appear. Changing c alone moves the item within the picture; changing cam moves the
// view.
struct ItemScene {
    Scene s;
    Palette p;
    Camera cam = IsoCamera({0.5f, 0.5f, 0}, RestX, RestY);
    Vec3 c{0.5f, 0.5f, 0}; // the resting point
    // Directions across and up the screen, for shapes that should face the viewer.
    Vec3 Across() const { return cam.right; }
    Vec3 Up() const { return cam.up; }
};

void AddCoinHeap(ItemScene& it, int coins, uint32_t seed)
{
    Material gold = MetalMaterial(0xE8B830);
    gold.specular = 1.2f;
    const int m = AddMaterial(it.p, gold);
    const int dark = AddMaterial(it.p, MetalMaterial(0xA07818));
    Prng rng(seed);
    // The square root lets the heap's area, not its radius, grow roughly with the count: 3 coins
    // give about 0.11, 26 coins about 0.23.
    const float radius = 0.05f + 0.035f * std::sqrt(float(coins));
    // Larger heaps get a dark core, so that gaps between the coins show shadowed gold instead of
    // what lies behind.
    if (coins > 6) {
        it.s.NewPart();
        it.s.AddEllipsoid(it.c, {radius * 0.9f, radius * 0.9f, radius * 0.55f}, dark);
    }
    for (int i = 0; i < coins; ++i) {
        it.s.NewPart();
        // Without the square root on the distance the coins would crowd toward the centre; with it
        // they spread evenly over the disc.
        const float a = rng.Unit() * 2 * Pi, d = std::sqrt(rng.Unit()) * radius;
        // Coins of a large heap lie on a dome that is 0.55 of the radius high in the middle and
        // falls to 0 at the rim, close to the dark core's surface. Small heaps lie flat on the
        // ground.
        const float h = coins > 6 ? radius * 0.55f * (1 - d * d / (radius * radius)) : 0;
        const Vec3 at = it.c + Vec3{std::cos(a) * d, std::sin(a) * d, h};
        // The large z part against small sideways parts keeps each coin nearly level.
        const Vec3 tilt = Normalize(Vec3{rng.Unit() - 0.5f, rng.Unit() - 0.5f, 2.0f});
        it.s.AddCone(at, at + tilt * 0.014f, coins > 6 ? 0.045f : 0.06f, coins > 6 ? 0.045f : 0.06f, m);
    }
}

void AddPotion(ItemScene& it, unsigned liquid)
{
    Material glass = PlainMaterial(liquid, 1.4f, 60);
    glass.emissive = Rgb(liquid) * 0.35f;
    const int body = AddMaterial(it.p, glass);
    const int neck = AddMaterial(it.p, PlainMaterial(0xB8D0D8, 1.0f, 50));
    const int cork = AddMaterial(it.p, PlainMaterial(0x8A5E34));
    const int shine = AddMaterial(it.p, GlowMaterial(0xFFFFFF, 1.2f));
    it.s.NewPart();
    it.s.AddSphere(it.c + Vec3{0, 0, 0.15f}, 0.15f, body);
    // The highlight's offset is about 0.151 long (0.07, 0.06 and 0.12 at right angles), so the
    // bead's centre sits just on the surface of the 0.15 sphere. Subtracting cam.forward brings it
    // to the viewer's side; it would be hidden inside the glass otherwise.
    it.s.AddSphere(it.c + Vec3{0, 0, 0.15f} + it.cam.up * 0.07f - it.cam.right * 0.06f - it.cam.forward * 0.12f, 0.025f,
                   shine);
    it.s.NewPart();
    it.s.AddCone(it.c + Vec3{0, 0, 0.26f}, it.c + Vec3{0, 0, 0.4f}, 0.05f, 0.04f, neck);
    it.s.NewPart();
    it.s.AddCone(it.c + Vec3{0, 0, 0.38f}, it.c + Vec3{0, 0, 0.46f}, 0.045f, 0.05f, cork);
}

void AddHeart(ItemScene& it)
{
    const int red = AddMaterial(it.p, [] {
        Material m = PlainMaterial(0xE02030, 1.0f, 40);
        m.emissive = Rgb(0xFF3040) * 0.5f;
        return m;
    }());
    const int gold = AddMaterial(it.p, MetalMaterial(0xE0B040));
    const Vec3 mid = it.c + Vec3{0, 0, 0.32f};
    const Vec3 a = it.Across(), u = it.Up();
    it.s.NewPart();
    // Two spheres make the lobes and a cone tapering downward makes the point. Offsets along the
    // screen's axes keep the outline readable from the isometric view.
    it.s.AddSphere(mid + a * -0.09f + u * 0.06f, 0.11f, red);
    it.s.AddSphere(mid + a * 0.09f + u * 0.06f, 0.11f, red);
    it.s.AddCone(mid + u * 0.04f, mid - u * 0.24f, 0.16f, 0.01f, red);
    it.s.NewPart();
    it.s.AddCone(it.c, it.c + Vec3{0, 0, 0.05f}, 0.12f, 0.1f, gold);
}

void AddFireball(ItemScene& it, int frame, float height)
{
    const Vec3 mid = it.c + Vec3{0, 0, height};
    const int outer = AddMaterial(it.p, GlowMaterial(0xFF5A10, 1.6f));
    const int inner = AddMaterial(it.p, GlowMaterial(0xFFD060, 2.2f));
    const int core = AddMaterial(it.p, GlowMaterial(0xFFFFE0, 2.5f));
    it.s.NewPart();
    it.s.AddSphere(mid, 0.15f, outer);
    for (int i = 0; i < 6; ++i) {
        // The frame must be 0 or 1. Frame 1 turns the six flames by half a radian, and the length
        // test below swaps which of them are long: in frame 0 the even ones reach 0.31 and the odd
        // ones 0.23, in frame 1 the reverse.
        const float a = float(i) * Pi / 3 + (frame ? 0.5f : 0.0f);
        const Vec3 dir = it.Across() * std::cos(a) + it.Up() * std::sin(a);
        it.s.AddCone(mid + dir * 0.08f, mid + dir * (0.25f + (i % 2 == frame ? 0.06f : -0.02f)), 0.08f, 0.005f, outer);
    }
    it.s.NewPart();
    // Both spheres are moved toward the viewer so that they break through the layer behind: the
    // outer ball ends at 0.15, this one at 0.16 and the core at 0.17.
    it.s.AddSphere(mid - it.cam.forward * 0.06f, 0.1f, inner);
    it.s.AddSphere(mid - it.cam.forward * 0.12f, 0.05f, core);
}

void AddMeteor(ItemScene& it)
{
    Material rock;
    rock.pattern = Pattern::Rock;
    rock.albedo = Rgb(0x5A4A40);
    rock.albedo2 = Rgb(0x201814);
    rock.sizeA = 0.05f;
    // The strong glow does not cover the whole stone: for the Rock pattern the material code
    // limits it to thin veins.
    rock.emissive = Rgb(0xFF6010) * 2.0f;
    const int m = AddMaterial(it.p, rock);
    const int trail = AddMaterial(it.p, GlowMaterial(0xFF7A20, 1.5f));
    const int trail2 = AddMaterial(it.p, GlowMaterial(0xC03010, 1.2f));
    const Vec3 mid = it.c + Vec3{0, 0, 0.3f};
    it.s.NewPart();
    it.s.AddOrientedEllipsoid(mid, {1, 0.3f, 0}, {0, 1, 0.2f}, {0.14f, 0.12f, 0.11f}, m);
    it.s.NewPart();
    // The trail leads up and to the right on the screen, so the meteor appears to fall toward the
    // lower left.
    const Vec3 back = Normalize(it.Up() * 0.8f + it.Across() * 0.6f);
    it.s.AddCone(mid + back * 0.05f, mid + back * 0.42f, 0.12f, 0.01f, trail);
    it.s.AddCone(mid + back * 0.1f + it.Across() * 0.07f, mid + back * 0.36f + it.Across() * 0.12f, 0.06f, 0.01f,
                 trail2);
}

void AddSmoke(ItemScene& it, int frame)
{
    // Over frames 0 to 3 the cloud spreads by 1, 1.35, 1.7 and 2.05 while the puffs drop from 6 to
    // 3. The extra factor 0.8 in the last frame makes its puffs slightly smaller than those before
    // (1.64 against 1.7), so the smoke thins out.
    const float grow = 1 + 0.35f * float(frame);
    const unsigned tone = frame < 2 ? 0x8A8480 : 0x6A6662;
    const int m = AddMaterial(it.p, [tone] {
        Material mm = PlainMaterial(tone, 0.0f);
        mm.variation = 0.3f;
        return mm;
    }());
    Prng rng(40 + uint32_t(frame));
    const int puffs = 6 - frame;
    for (int i = 0; i < puffs; ++i) {
        it.s.NewPart();
        const Vec3 at = it.c + Vec3{(rng.Unit() - 0.5f) * 0.2f * grow, (rng.Unit() - 0.5f) * 0.2f * grow,
                                    0.15f + 0.08f * float(frame) + rng.Unit() * 0.15f * grow};
        it.s.AddSphere(at, (0.06f + rng.Unit() * 0.04f) * grow * (frame == 3 ? 0.8f : 1.0f), m);
    }
}

void AddSparkle(ItemScene& it, int seed, float size)
{
    const int gold = AddMaterial(it.p, GlowMaterial(0xFFE070, 2.0f));
    const int white = AddMaterial(it.p, GlowMaterial(0xFFFFFF, 2.4f));
    Prng rng{uint32_t(seed)};
    for (int i = 0; i < 4; ++i) {
        it.s.NewPart();
        const Vec3 at = it.c + Vec3{0, 0, 0.35f} + it.Across() * ((rng.Unit() - 0.5f) * 0.4f) +
                        it.Up() * ((rng.Unit() - 0.5f) * 0.45f);
        // The first star is full size and white, the others smaller and gold. Two thin crossed
        // bars and a bead form each star.
        const float r = size * (i == 0 ? 1.0f : 0.45f + 0.3f * rng.Unit());
        it.s.AddOrientedBox(at, it.Across(), it.Up(), {r, r * 0.16f, 0.01f}, i == 0 ? white : gold);
        it.s.AddOrientedBox(at, it.Across(), it.Up(), {r * 0.16f, r, 0.01f}, i == 0 ? white : gold);
        it.s.AddSphere(at, r * 0.28f, white);
    }
}

void AddKey(ItemScene& it, float turn, float height, bool glint)
{
    Material gold = MetalMaterial(0xF0C040);
    gold.specular = 1.4f;
    const int m = AddMaterial(it.p, gold);
    const Vec3 mid = it.c + Vec3{0, 0, height};
    const Vec3 along = Rotate(it.Across(), {0, 0, 1}, turn);
    const Vec3 shaftDir = Normalize(along * 0.7f + Vec3{0, 0, -0.7f});
    // The view direction is turned by the same angle as the shaft, so the key rotates as one rigid
    // piece. With the unturned direction the bow would keep swinging back toward the viewer.
    const Vec3 side = Normalize(Cross(shaftDir, Rotate(it.cam.forward, {0, 0, 1}, turn)));
    it.s.NewPart();
    // Bow: a ring of beads; then the shaft and its bit.
    const Vec3 bow = mid - shaftDir * 0.12f;
    // Neighbouring beads are about 0.036 apart and 0.05 thick, so the twelve merge into a closed
    // ring.
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * Pi / 6;
        it.s.AddSphere(bow + side * (std::cos(a) * 0.07f) + shaftDir * (std::sin(a) * 0.07f), 0.025f, m);
    }
    it.s.AddCapsule(bow + shaftDir * 0.07f, mid + shaftDir * 0.22f, 0.022f, m);
    it.s.AddOrientedBox(mid + shaftDir * 0.17f + side * 0.05f, shaftDir, side, {0.045f, 0.04f, 0.015f}, m);
    if (glint)
        AddSparkle(it, 99, 0.08f);
}

// Icons are copied without mask onto the status panel, so they bring their own dark ground and frame.
Image RenderIcon(ItemScene& it)
{
    RenderOptions opt;
    // The ground is lightest at pixel (17, 18), where the icon cameras are aimed, and reaches its
    // darkest tone 24 pixels away.
    opt.background = [](float x, float y) {
        const float d = std::hypot(x - 17, y - 18) / 24;
        return Mix(Rgb(0x2A2230), Rgb(0x0C0A10), Clamp01(d));
    };
    Lighting l = StandardLighting(it.cam);
    Image img = RenderScene(it.s, it.p, it.cam, l, SmallWidth, SmallHeight, opt);
    for (int y = 0; y < SmallHeight; ++y)
        for (int x = 0; x < SmallWidth; ++x) {
            // The frame is painted over the finished render and covers whatever reaches the two
            // outermost pixel rings. On the inner ring x < y picks the left and bottom sides for
            // the lighter gold.
            const bool outer = x == 0 || y == 0 || x == SmallWidth - 1 || y == SmallHeight - 1;
            const bool inner = x == 1 || y == 1 || x == SmallWidth - 2 || y == SmallHeight - 2;
            if (outer)
                img.At(x, y) = {20, 16, 12};
            else if (inner)
                img.At(x, y) = (x < y) ? Rgb8{150, 118, 60} : Rgb8{96, 74, 40};
        }
    return img;
}

void BuildSpellIcon(ItemScene& it, int spell)
{
    // Aims at height 0.3, where the spell shapes float, instead of at the ground. This must
    // precede the Add calls, which take their screen directions from the camera.
    it.cam = IsoCamera({0.5f, 0.5f, 0.3f}, 17, 18);
    switch (spell) {
    case 0: AddFireball(it, 0, 0.3f); break;
    case 1:
        it.c = it.c + Vec3{0.02f, 0.02f, 0};
        AddMeteor(it);
        break;
    case 2: {
        const int green = AddMaterial(it.p, GlowMaterial(0x60FF80, 1.2f));
        const int white = AddMaterial(it.p, GlowMaterial(0xE0FFE8, 1.8f));
        const Vec3 mid = it.c + Vec3{0, 0, 0.3f};
        it.s.AddOrientedBox(mid, it.Across(), it.Up(), {0.2f, 0.065f, 0.02f}, green);
        it.s.AddOrientedBox(mid, it.Across(), it.Up(), {0.065f, 0.2f, 0.02f}, green);
        it.s.NewPart();
        it.s.AddOrientedBox(mid - it.cam.forward * 0.03f, it.Across(), it.Up(), {0.15f, 0.025f, 0.02f}, white);
        it.s.AddOrientedBox(mid - it.cam.forward * 0.03f, it.Across(), it.Up(), {0.025f, 0.15f, 0.02f}, white);
        break;
    }
    default: {
        // The rings: eight small fireballs or meteors around the caster's point.
        const int outer = AddMaterial(it.p, GlowMaterial(spell == 3 ? 0xFF6A10 : 0xC84010, 1.6f));
        const int inner = AddMaterial(it.p, GlowMaterial(spell == 3 ? 0xFFE070 : 0x6A5040, spell == 3 ? 2.2f : 0.6f));
        for (int i = 0; i < 8; ++i) {
            it.s.NewPart();
            const float a = float(i) * Pi / 4;
            const Vec3 at = it.c + Vec3{std::cos(a) * 0.3f, std::sin(a) * 0.3f, 0.3f};
            // For spell 3 a bright bead sits before an orange ball. Otherwise the two materials
            // swap places, giving a dull ball with a glowing spot, like a burning rock.
            it.s.AddSphere(at, spell == 3 ? 0.06f : 0.075f, spell == 3 ? outer : inner);
            it.s.AddSphere(at - it.cam.forward * 0.04f, spell == 3 ? 0.035f : 0.05f, spell == 3 ? inner : outer);
        }
        break;
    }
    }
}

} // namespace

// Numbers without a picture, such as 199 and 200, give a blank cell that is see-through
// throughout.
Image BakeSmallCell(int n)
{
    ItemScene it;
    if (n >= 193 && n <= 198) {
        if (n == 198) {
            it.cam = IsoCamera({0.5f, 0.5f, 0.3f}, 17, 18);
            AddKey(it, 0.0f, 0.3f, false);
        } else {
            // 198 is handled above, so the spell number runs from 0 to 4.
            BuildSpellIcon(it, n - 193);
        }
        return RenderIcon(it);
    }
    switch (n) {
    case 169: AddHeart(it); break;
    case 170: AddCoinHeap(it, 26, 70); break;
    case 171: AddCoinHeap(it, 3, 71); break;
    case 172: AddCoinHeap(it, 10, 72); break;
    case 173: AddPotion(it, 0xD01820); break;
    case 174: AddPotion(it, 0x2040E0); break;
    case 175: AddPotion(it, 0xE8D020); break;
    case 176: AddPotion(it, 0x20C040); break;
    case 177:
    case 178: AddFireball(it, n - 177, 0.3f); break;
    case 179: AddMeteor(it); break;
    case 180:
    case 181:
    case 182:
    case 183: AddSmoke(it, n - 180); break;
    case 184:
    case 185:
    case 186:
    case 187:
    // The cell number doubles as the seed, so the stars jump to new places in each cell while the
    // size grows from 0.07 to 0.13.
    case 188: AddSparkle(it, n, 0.07f + 0.015f * float(n - 184)); break;
    case 189:
    case 190:
    case 191:
    // Four views in steps of 45 degrees, from 0 to 135; the first alone has the glint.
    case 192: AddKey(it, float(n - 189) * Pi / 4, 0.22f, n == 189); break;
    default: return Image(SmallWidth, SmallHeight);
    }
    Lighting l = StandardLighting(it.cam);
    RenderOptions opt;
    opt.depthStep = 0.06f;
    return RenderScene(it.s, it.p, it.cam, l, SmallWidth, SmallHeight, opt);
}

} // namespace bake
