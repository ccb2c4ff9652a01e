/*
 * Composes small scenes from shapes and materials and has RenderScene turn each into an Image.
 * Every picture has its own Scene and Palette, so a material index holds only within the function
 * that obtained it. Materials are registered before the shapes that use them, NewPart separates
 * groups that should get a line between them, and the camera comes before StandardLighting, which
 * takes its light direction from it. Castle and cell share one stone recipe with local changes,
 * while logo frames and icons go through a single logo scene.
 */
#include "pictures.h"

#include "figures.h"
#include "noise.h"
#include "render.h"
#include "sheet_layout.h"

#include <cmath>

namespace bake {
namespace {

Material StoneMaterial()
{
    Material m;
    m.pattern = Pattern::Bricks;
    m.albedo = Rgb(0x7A746C);
    m.albedo2 = Rgb(0x24201C);
    // Whole numbers of bricks fit into one world unit, 4 along and 8 courses high. The stone
    // texture shows exactly one unit, so sizes that do not divide it would leave a seam.
    m.sizeA = 0.25f;
    m.sizeB = 0.125f;
    m.variation = 0.14f;
    m.cracks = 0.25f;
    m.seed = 41;
    return m;
}

// The stone of the bands behind the title, briefing and hiscore texts: dark and calm, so that white and
// grey writing both stand out on it.
Material BandStoneMaterial()
{
    Material m = StoneMaterial();
    m.albedo = Rgb(0x3A3633);
    m.albedo2 = Rgb(0x161412);
    m.variation = 0.08f;
    m.cracks = 0.08f;
    m.bump = 0.4f;
    return m;
}

// Morning over Korrund: a clear sky paling toward the horizon, the sun just risen beside the castle.
Vec3 SunriseSky(float x, float y, float horizon)
{
    // y grows downward, so t is 0 at the top of the picture and 1 at the horizon and below. The
    // cube keeps the orange low: halfway down, t = 0.5 mixes in only 0.125 of it.
    const float t = Clamp01(y / horizon);
    Vec3 c = Mix(Rgb(0x2E4A86), Rgb(0x9AB0CC), t);
    c = Mix(c, Rgb(0xFFB070), t * t * t);
    // The sun's centre in picture pixels, so it does not follow the camera if the view changes.
    const float dx = x - 130.0f, dy = y - 78.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < 9.0f)
        return Rgb(0xFFF4D0) * 1.3f;
    // The glow is 0.9 at the rim of the disc and falls by a factor of e every 14 pixels, to about
    // 0.33 at a distance of 23. Starting it at d = 9 keeps the halo outside the disc.
    return c + Rgb(0xFFC880) * (0.9f * std::exp(-(d - 9.0f) / 14.0f));
}

// The base is the centre of the tower's foot. Shaft, roof and window are separate parts so that
// lines are drawn between them, while the battlements stay in the shaft's part. The radius and
// height are scaled by the caller, but the battlement and window boxes have fixed sizes.
void AddTower(Scene& s, int wall, int roof, int window, Vec3 base, float r, float h)
{
    s.NewPart();
    s.AddCone(base, base + Vec3{0, 0, h}, r, r * 0.92f, wall);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * Pi / 4;
        s.AddBox(base + Vec3{std::cos(a) * r, std::sin(a) * r, h + 0.04f}, {0.04f, 0.04f, 0.05f}, wall);
    }
    s.NewPart();
    // The roof starts slightly above the shaft and is 15 percent wider, which gives it eaves. Its
    // height follows the radius, so thick towers get taller roofs.
    s.AddCone(base + Vec3{0, 0, h + 0.02f}, base + Vec3{0, 0, h + r * 2.4f}, r * 1.15f, 0.01f, roof);
    s.NewPart();
    // The +x +y side faces the castle picture's camera. The centre lies about 0.88 r from the
    // axis, just inside the shaft, so only the front of the box shows.
    s.AddBox(base + Vec3{r * 0.62f, r * 0.62f, h * 0.7f}, {0.03f, 0.03f, 0.06f}, window);
}

} // namespace

Image BakeStoneTexture()
{
    // Seen from straight above, the masonry repeats every world unit, which is exactly the 128 pixels.
    Scene s;
    Palette p;
    // The top face lies at z = 0 and runs from -4.5 to 5.5 in x and y, well past the one unit in
    // view, so no edge of the slab appears.
    s.AddBox({0.5f, 0.5f, -0.5f}, {5, 5, 0.5f}, AddMaterial(p, BandStoneMaterial()));
    // With both angles at 90 degrees, picture right is +x and picture down is +y. World point (0,
    // 0, 0) sits at pixel (0, 0) and the scale equals the picture size.
    const Camera cam = ViewCamera(90, 90, StoneSize, {0, 0, 0}, 0, 0);
    Lighting l = StandardLighting(cam);
    l.shadows = false;
    RenderOptions opt;
    // RenderScene treats the image border as a see-through edge, so the outer outline would darken
    // the border pixels and show as a grid once the texture is tiled.
    opt.outerOutline = false;
    opt.innerOutline = 0;
    return RenderScene(s, p, cam, l, StoneSize, StoneSize, opt);
}

Image BakeCastlePicture()
{
    Scene s;
    Palette p;
    Material grass;
    grass.pattern = Pattern::Rock;
    grass.albedo = Rgb(0x3A4A2A);
    grass.albedo2 = Rgb(0x1A2212);
    grass.sizeA = 0.3f;
    const int ground = AddMaterial(p, grass);
    Material stone = StoneMaterial();
    stone.sizeA = 0.2f;
    stone.sizeB = 0.1f;
    stone.cracks = 0;
    const int wall = AddMaterial(p, stone);
    const int roof = AddMaterial(p, PlainMaterial(0x4A2A34, 0.2f));
    const int window = AddMaterial(p, PlainMaterial(0x1A1410)); // unlit by day
    const int hill = AddMaterial(p, [] {
        Material m;
        m.pattern = Pattern::Rock;
        m.albedo = Rgb(0x4A443E);
        m.albedo2 = Rgb(0x22201C);
        m.sizeA = 0.4f;
        return m;
    }());
    s.AddCone({0, 0, -0.3f}, {0, 0, 0}, 3.4f, 3.2f, ground);
    // The castle of Korrund on its crag, far behind the hero (drawn small: the view has no perspective).
    const float k = 0.42f;
    // The camera looks toward -x -y, so this point is straight behind the origin. Distance does
    // not shrink it; it only rises on screen, by 3.25 × sin 12° × 55, about 37 pixels.
    const Vec3 c{-2.3f, -2.3f, 0};
    s.NewPart();
    s.AddCone(c + Vec3{0, 0, -0.3f}, c + Vec3{0, 0, 0.75f}, 1.3f, 0.6f, hill);
    const Vec3 top = c + Vec3{0, 0, 0.75f};
    s.NewPart();
    s.AddBox(top + Vec3{0, 0, 0.5f * k}, {1.1f * k, 1.1f * k, 0.5f * k}, wall);
    s.AddBox(top + Vec3{0, 0, 1.3f * k}, {0.45f * k, 0.45f * k, 1.3f * k}, wall);
    // Towers stand on the two side corners and the near one. The fourth corner, (-1.1, -1.1), is
    // behind the keep from this camera and has none.
    AddTower(s, wall, roof, window, top + Vec3{1.1f, -1.1f, 0} * k, 0.32f * k, 1.5f * k);
    AddTower(s, wall, roof, window, top + Vec3{-1.1f, 1.1f, 0} * k, 0.32f * k, 1.5f * k);
    AddTower(s, wall, roof, window, top + Vec3{1.1f, 1.1f, 0} * k, 0.38f * k, 1.9f * k);
    // The keep ends at 2.6 k, so a turret starting at 2.5 k is sunk a little into it and leaves no
    // gap.
    AddTower(s, wall, roof, window, top + Vec3{0, 0, 2.5f} * k, 0.3f * k, 0.6f * k);
    s.NewPart();
    // The gate is a thin slab centred just outside the wall face at 1.1 k, so it covers the
    // masonry without an opening being cut.
    s.AddBox(top + Vec3{1.12f, 0, 0.25f} * k, Vec3{0.02f, 0.18f, 0.25f} * k, AddMaterial(p, PlainMaterial(0x140C08)));
    s.AddBox(top + Vec3{0.5f, 1.12f, 0.6f} * k, Vec3{0.06f, 0.02f, 0.08f} * k, window);
    // The hero, seen from behind, looking up at the castle.
    AddCreature(s, p, 0, 4, {0.5f, 0.5f, 0});
    const Camera cam = ViewCamera(45, 12, 55, {0, 0, 0.6f}, 75, 120);
    Lighting l = StandardLighting(cam);
    // Low morning sun from the right, warm; the sky fills the shadows with blue.
    l.keyDirection = Normalize(cam.right * 0.8f + cam.up * 0.35f - cam.forward * 0.45f);
    l.keyColour = Rgb(0xFFD8B0) * 1.35f;
    l.skyColour = {0.22f, 0.26f, 0.38f};
    RenderOptions opt;
    opt.innerOutline = 0.3f;
    opt.depthStep = 0.3f;
    // Row 120 is also the camera's anchor row, so moving the anchor means moving the horizon with
    // it.
    opt.background = [](float x, float y) { return SunriseSky(x, y, 120); };
    return RenderScene(s, p, cam, l, PictureWidth, PictureHeight, opt);
}

Image BakeCellPicture()
{
    Scene s;
    Palette p;
    Material stone = StoneMaterial();
    stone.moss = 0.6f;
    const int wall = AddMaterial(p, stone);
    Material floor;
    floor.pattern = Pattern::Flagstones;
    floor.albedo = Rgb(0x6A645A);
    floor.albedo2 = Rgb(0x1A1612);
    floor.sizeA = 1.0f / 3;
    const int fl = AddMaterial(p, floor);
    const int iron = AddMaterial(p, MetalMaterial(0x4A4844));
    const int straw = AddMaterial(p, ClothMaterial(0x9A8040));
    const int moon = AddMaterial(p, GlowMaterial(0x9AB0FF, 1.4f));
    // The floor's top is at z = 0. The walls end at x = 0 and y = 0, leaving the room open on the
    // +x and +y sides, where the camera stands.
    s.AddBox({1.5f, 1.5f, -0.1f}, {1.5f, 1.5f, 0.1f}, fl);
    s.NewPart();
    s.AddBox({-0.1f, 1.5f, 1.2f}, {0.1f, 1.5f, 1.2f}, wall);
    s.NewPart();
    s.AddBox({1.5f, -0.1f, 1.2f}, {1.5f, 0.1f, 1.2f}, wall);
    // A barred window high in the wall and the pale light that falls through it.
    s.NewPart();
    // The window is a glowing slab that reaches y = 0.03, in front of the wall face at y = 0. The
    // bars at y = 0.04 stand out before it.
    s.AddBox({1.5f, 0.01f, 1.55f}, {0.22f, 0.02f, 0.16f}, moon);
    for (int i = -2; i <= 2; ++i)
        s.AddCapsule({1.5f + 0.09f * float(i), 0.04f, 1.38f}, {1.5f + 0.09f * float(i), 0.04f, 1.72f}, 0.015f, iron);
    // Chains on the wall and a heap of straw.
    s.NewPart();
    // Links hang 0.07 apart. Odd ones are turned by 45 degrees in the plane of the wall, so
    // neighbours look distinct.
    for (int i = 0; i < 6; ++i)
        s.AddOrientedEllipsoid({0.03f, 0.7f, 1.3f - 0.07f * float(i)}, {0, (i & 1) ? 1.0f : 0.0f, 1}, {1, 0, 0},
                               {0.02f, 0.012f, 0.04f}, iron);
    s.AddCone({0.0f, 0.7f, 0.85f}, {0.08f, 0.7f, 0.85f}, 0.05f, 0.05f, iron);
    s.NewPart();
    // Centred on the floor, so only the upper half shows, as a heap 0.12 high.
    s.AddEllipsoid({0.5f, 1.9f, 0.0f}, {0.45f, 0.35f, 0.12f}, straw);
    AddCreature(s, p, 0, 0, {1.3f, 1.2f, 0});
    const Camera cam = IsoCamera({1.2f, 1.2f, 0.6f}, 75, 95);
    // Only the scale changes: the isometric directions stay, and the anchor point remains at pixel
    // (75, 95) while everything grows around it.
    Camera close = cam;
    close.scale = 62;
    Lighting l = StandardLighting(close);
    // The light comes from the open side of the room, so the two walls do not shade the floor.
    l.keyDirection = Normalize(Vec3{0.6f, 0.6f, 0.5f});
    l.keyColour = Rgb(0x8090C8) * 0.8f;
    l.skyColour = {0.05f, 0.05f, 0.08f};
    l.groundColour = {0.02f, 0.02f, 0.02f};
    // Point lights cast no shadows in ShadePoint, so the bars leave no stripes. The first light
    // hangs below the window, the second lies by the hero's feet.
    l.points.push_back({{1.5f, 0.4f, 1.0f}, Rgb(0x7088D0) * 0.9f, 1.8f});
    l.points.push_back({{1.3f, 1.2f, 0.05f}, Rgb(0x90A0E0) * 0.5f, 0.9f});
    RenderOptions opt;
    opt.innerOutline = 0.3f;
    opt.depthStep = 0.3f;
    opt.background = [](float, float) { return Vec3{0.005f, 0.005f, 0.01f}; };
    return RenderScene(s, p, close, l, PictureWidth, PictureHeight, opt);
}

namespace {

Image RenderLogo(int frame, int size)
{
    // A golden ring around a flame, turning once in the sixteen frames.
    Scene s;
    Palette p;
    Material gold = MetalMaterial(0xE8B840);
    gold.specular = 1.3f;
    const int g = AddMaterial(p, gold);
    const int flame = AddMaterial(p, GlowMaterial(0xFF6010, 1.8f));
    const int core = AddMaterial(p, GlowMaterial(0xFFE070, 2.4f));
    // Frame 4 is a quarter turn, and frame 16 would equal frame 0, so the sequence loops without a
    // jump.
    const float turn = float(frame) * 2 * Pi / 16;
    // The 28 centres are about 0.094 apart on the circle, less than the sphere diameter of 0.12,
    // so they overlap into a closed ring.
    for (int i = 0; i < 28; ++i) {
        const float a = float(i) * 2 * Pi / 28;
        const Vec3 local{std::cos(a) * 0.42f, 0, std::sin(a) * 0.42f};
        s.AddSphere(Rotate(local, {0, 0, 1}, turn), 0.06f, g);
    }
    s.NewPart();
    s.AddEllipsoid({0, 0, -0.05f}, {0.17f, 0.17f, 0.24f}, flame);
    s.AddCone({0, 0, 0.1f}, {0, 0, 0.4f}, 0.13f, 0.005f, flame);
    for (int i = 0; i < 3; ++i) {
        const float a = turn * 1.0f + float(i) * 2 * Pi / 3;
        s.AddCone({std::cos(a) * 0.08f, std::sin(a) * 0.08f, 0.0f}, {std::cos(a) * 0.16f, std::sin(a) * 0.16f, 0.3f},
                  0.06f, 0.004f, flame);
    }
    s.NewPart();
    const float half = float(size) / 2;
    // One world unit spans the picture. The ring reaches 0.48 from the centre and thus fills 96
    // percent of the width at any size.
    const Camera cam = ViewCamera(90, 10, float(size), {0, 0, 0}, half, half);
    // Pushed 0.12 toward the viewer, the core reaches 0.21 and breaks through the flame's 0.17
    // surface; centred, it would be hidden. This is why it is added after the camera is known.
    s.AddEllipsoid(-cam.forward * 0.12f + Vec3{0, 0, -0.06f}, {0.09f, 0.09f, 0.14f}, core);
    Lighting l = StandardLighting(cam);
    RenderOptions opt;
    opt.supersample = 4;
    opt.background = [half](float x, float y) {
        return Mix(Rgb(0x301818), Rgb(0x080608), Clamp01(std::hypot(x - half, y - half) / (half * 1.2f)));
    };
    return RenderScene(s, p, cam, l, size, size, opt);
}
} // namespace

Image BakeLogoFrame(int frame) { return RenderLogo(frame, 50); }

Image BakeWarriorPicture(bool female)
{
    Scene s;
    Palette p;
    AddCreature(s, p, female ? 1 : 0, 1, {0, 0, 0});
    const Camera cam = ViewCamera(30, 18, 60, {0, 0, 0.55f}, 23, 37);
    Lighting l = StandardLighting(cam);
    RenderOptions opt;
    // Half the default step, so smaller overlaps on the figure also get a line.
    opt.depthStep = 0.06f;
    opt.background = [](float, float y) { return Mix(Rgb(0x3A3430), Rgb(0x141210), Clamp01(y / 73)); };
    return RenderScene(s, p, cam, l, 46, 73, opt);
}

// Frame 2 is a 45 degree turn, which shows the ring as an ellipse, between face-on and edge-on.
Image BakeWindowIcon() { return RenderLogo(2, 32); }

Image BakeDesktopIcon(int size) { return RenderLogo(2, size); }

} // namespace bake
