/*
 * Builds each map tile as a small solid scene and renders it to an image of the size TileRect
 * gives. BakeTile sets up the camera and the band's lighting, lets BuildTile pick the Add helpers
 * for the type, then renders and crops. The helpers append to one shared Scene and Palette, and
 * AddTorch to the Lighting as well, so building must be finished before RenderScene runs. A tile
 * covers x and y from 0 to 1 with the ground at z = 0; banners and torches hang on the faces x = 1
 * and y = 1.
 */
#include "tiles.h"

#include "render.h"
#include "sheet_layout.h"

#include <cmath>

namespace bake {
namespace {

// One unit of height is 45 px: a wall rises 56 px, a raised floor 15 px above its diamond.
constexpr float WallHeight = 56.0f / 45.32f;
// Works out at about 0.33 units, against about 1.24 for WallHeight.
constexpr float RaisedHeight = 15.0f / 45.32f;

// Styles 0 to 2 have their own case and any other number gets the marble. BuildTile passes tile
// types 0 to 3 straight in as styles, so the order of the cases is tied to the tile numbers.
Material FloorMaterial(int style)
{
    Material m;
    m.specular = 0.06f;
    // Floors stay dark, so that the white and the grey writing drawn over the map both read on every
    // floor at every light level; the walls rising from them keep their lighter stone.
    switch (style) {
    case 0: // worn grey flagstones: the corridors
        m.pattern = Pattern::Flagstones;
        m.albedo = Rgb(0x3A3834);
        m.albedo2 = Rgb(0x1A1816);
        m.sizeA = 1.0f / 3;
        m.variation = 0.12f;
        m.seed = 11;
        break;
    case 1: // brown cobbles
        m.pattern = Pattern::Cobbles;
        m.albedo = Rgb(0x45362A);
        m.albedo2 = Rgb(0x362E26);
        m.sizeA = 1.0f / 6;
        m.bump = 0.8f;
        m.seed = 12;
        break;
    case 2: // dark oak boards of the halls
        m.pattern = Pattern::Planks;
        m.albedo = Rgb(0x402B19);
        m.albedo2 = Rgb(0x140D08);
        m.sizeA = 1.0f / 8;
        m.specular = 0.12f;
        m.seed = 13;
        break;
    default: // dark red and grey marble squares of the better rooms
        m.pattern = Pattern::Checker;
        m.albedo = Rgb(0x46413A);
        m.albedo2 = Rgb(0x441512);
        m.sizeA = 0.25f;
        m.specular = 0.12f;
        m.shininess = 40;
        m.seed = 14;
        break;
    }
    return m;
}

// The values set before the switch are the grey stone; a case overrides just what differs, so
// style 2 keeps the brick sizes and second colour. The door, stairs, pillar and raised floors also
// take style 0 from here, and a change to it shows in all of them.
Material WallMaterial(int style)
{
    Material m;
    m.pattern = Pattern::Bricks;
    m.specular = 0.05f;
    m.albedo2 = Rgb(0x26231F);
    m.sizeA = 1.0f / 3;
    // A whole fraction of WallHeight, about 0.154 here and about 0.247 for the fifth used by style
    // 1, so it follows if the wall height changes.
    m.sizeB = WallHeight / 8;
    m.variation = 0.12f;
    m.seed = 21;
    switch (style) {
    case 1: // B: big yellowish ashlar blocks
        m.albedo = Rgb(0x9C8A68);
        m.albedo2 = Rgb(0x3A3022);
        m.sizeA = 0.5f;
        m.sizeB = WallHeight / 5;
        m.seed = 22;
        break;
    case 2: // C: old damp stone, cracked and overgrown
        m.albedo = Rgb(0x6E7268);
        m.cracks = 1;
        m.moss = 1;
        m.seed = 23;
        break;
    default: // A and D: grey dungeon stone
        m.albedo = Rgb(0x7E7A74);
        break;
    }
    return m;
}

// Band 1 keeps the standard lighting. Bands 2 and 3 lower the exposure and shift the tint from red
// to blue, while emissiveScale drops far less: in band 3 it is 0.8 against an exposure of 0.34.
Lighting BandLighting(const Camera& cam, int band)
{
    Lighting l = StandardLighting(cam);
    if (band == 2) {
        l.exposure = 0.6f;
        l.tint = {0.86f, 0.94f, 1.12f};
        l.emissiveScale = 0.9f;
    } else if (band == 3) {
        l.exposure = 0.34f;
        l.tint = {0.74f, 0.88f, 1.3f};
        l.emissiveScale = 0.8f;
    }
    return l;
}

void AddFloor(Scene& s, Palette& p, int style, float top = 0)
{
    // A thin slab: anything thicker would show its sides below the diamond's lower edges.
    const int m = AddMaterial(p, FloorMaterial(style));
    // The centre lies one half thickness below top, so the upper face is exactly at top and the
    // slab reaches 0.004 down.
    s.AddBox({0.5f, 0.5f, top - 0.002f}, {0.5f, 0.5f, 0.002f}, m);
}

void AddWallBlock(Scene& s, Palette& p, int style, float height = WallHeight)
{
    const int m = AddMaterial(p, WallMaterial(style));
    s.AddBox({0.5f, 0.5f, height / 2}, {0.5f, 0.5f, height / 2}, m);
}

// A torch in an iron bracket on the face whose outward normal is `out`, centred at `at`.
void AddTorch(Scene& s, Palette& p, Lighting& l, Vec3 at, Vec3 out)
{
    const int iron = AddMaterial(p, MetalMaterial(0x3A3834));
    const int wood = AddMaterial(p, PlainMaterial(0x5A3A1E));
    const int flame = AddMaterial(p, GlowMaterial(0xFF7A18, 2.2f));
    const int core = AddMaterial(p, GlowMaterial(0xFFE080, 2.6f));
    s.NewPart();
    // The plate is thin along the normal and wide across it: out = {0, 1, 0} gives half extents
    // {0.05, 0.02, 0.07}. This needs an axis-aligned normal, since a diagonal one would make both
    // sides thin. Its back reaches 0.01 into the wall, which leaves no gap.
    s.AddBox(at + out * 0.01f, {std::fabs(out.x) > 0 ? 0.02f : 0.05f, std::fabs(out.y) > 0 ? 0.02f : 0.05f, 0.07f},
             iron);
    const Vec3 foot = at + out * 0.06f + Vec3{0, 0, -0.02f};
    const Vec3 head = at + out * 0.14f + Vec3{0, 0, 0.16f};
    s.AddCapsule(foot, head, 0.022f, wood);
    s.AddCone(head - Vec3{0, 0, 0.02f}, head + Vec3{0, 0, 0.03f}, 0.03f, 0.04f, iron);
    s.NewPart();
    s.AddEllipsoid(head + Vec3{0, 0, 0.1f}, {0.05f, 0.05f, 0.1f}, flame);
    // The core is pushed outwards because it would vanish inside the flame otherwise: it reaches
    // 0.058 from the torch's axis, the flame at most 0.05.
    s.AddEllipsoid(head + out * 0.03f + Vec3{0, 0, 0.08f}, {0.028f, 0.028f, 0.06f}, core);
    // Placed 0.12 in front of the head, outside both glowing ellipsoids. This changes the tile's
    // own Lighting, so each torch adds one point light.
    l.points.push_back({head + out * 0.12f + Vec3{0, 0, 0.1f}, Rgb(0xFF9040) * 1.6f, 0.75f});
}

// A hanging red banner with a golden ember on the face with outward normal `out`.
void AddBanner(Scene& s, Palette& p, Vec3 centre, Vec3 out)
{
    // With side and up as the first two axes, the third is side × up = out. The third half extent
    // or radius below is therefore the depth away from the wall.
    const Vec3 side = Cross(Vec3{0, 0, 1}, out);
    const int cloth = AddMaterial(p, ClothMaterial(0x8A1A16));
    const int trim = AddMaterial(p, MetalMaterial(0xC8A040));
    const int ember = AddMaterial(p, GlowMaterial(0xFF8A20, 1.4f));
    const int iron = AddMaterial(p, MetalMaterial(0x2E2C2A));
    s.NewPart();
    s.AddCapsule(centre + out * 0.03f + side * -0.19f + Vec3{0, 0, 0.33f},
                 centre + out * 0.03f + side * 0.19f + Vec3{0, 0, 0.33f}, 0.015f, iron);
    s.NewPart();
    // The layers reach further out one by one so that each shows in front of the last: the cloth
    // to 0.032, the trim bar to 0.036, the gold disc to 0.055 and the ember to 0.07.
    s.AddOrientedBox(centre + out * 0.02f + Vec3{0, 0, 0.02f}, side, Vec3{0, 0, 1}, {0.15f, 0.3f, 0.012f}, cloth);
    s.AddOrientedBox(centre + out * 0.02f + Vec3{0, 0, -0.3f}, side, Vec3{0, 0, 1}, {0.15f, 0.025f, 0.016f}, trim);
    s.NewPart();
    s.AddOrientedEllipsoid(centre + out * 0.035f + Vec3{0, 0, 0.05f}, side, Vec3{0, 0, 1}, {0.085f, 0.085f, 0.02f},
                           trim);
    s.AddOrientedEllipsoid(centre + out * 0.05f + Vec3{0, 0, 0.06f}, side, Vec3{0, 0, 1}, {0.04f, 0.06f, 0.02f}, ember);
}

// The state is the band number: 1 is shut, 2 is turned by 0.8 radians and anything else by 1.5,
// just short of a right angle. The frame stays the same; the leaf, its iron straps and the knob
// share the along and across axes and so turn together.
void AddDoor(Scene& s, Palette& p, int state)
{
    Material stone = WallMaterial(0);
    const int st = AddMaterial(p, stone);
    const int wood = AddMaterial(p, [] {
        Material m;
        m.pattern = Pattern::Wood;
        m.albedo = Rgb(0x7A5230);
        m.albedo2 = Rgb(0x2A1A0C);
        m.sizeA = 0.1f;
        m.specular = 0.08f;
        return m;
    }());
    const int iron = AddMaterial(p, MetalMaterial(0x34322E));
    AddFloor(s, p, 0);
    s.NewPart();
    // Lintel over the opening and the two jambs against the neighbouring walls.
    s.AddBox({0.5f, 0.5f, (WallHeight + 0.86f) / 2}, {0.5f, 0.5f, (WallHeight - 0.86f) / 2}, st);
    s.AddBox({0.05f, 0.5f, 0.43f}, {0.05f, 0.5f, 0.43f}, st);
    s.AddBox({0.95f, 0.5f, 0.43f}, {0.05f, 0.5f, 0.43f}, st);
    // Dark passage behind the leaf.
    const int dark = AddMaterial(p, PlainMaterial(0x0C0A09, 0));
    s.AddBox({0.5f, 0.2f, 0.43f}, {0.45f, 0.05f, 0.43f}, dark);
    s.NewPart();
    const float angle = state == 1 ? 0.0f : state == 2 ? 0.8f : 1.5f;
    // The hinge is at the inner edge of the left jamb. The jambs leave x from 0.1 to 0.9 open,
    // which is the leaf's width of 0.8, and the leaf's top at 0.84 stays under the lintel at 0.86.
    const Vec3 hinge{0.1f, 0.62f, 0};
    const Vec3 along = Rotate({1, 0, 0}, {0, 0, 1}, angle);
    const Vec3 across = Rotate({0, 1, 0}, {0, 0, 1}, angle);
    const float width = 0.8f;
    s.AddOrientedBox(hinge + along * (width / 2) + Vec3{0, 0, 0.42f}, along, {0, 0, 1}, {width / 2, 0.42f, 0.035f},
                     wood);
    // Centred on the leaf but 0.01 thicker to each side, so the straps stand out on both faces.
    for (float z : {0.16f, 0.66f})
        s.AddOrientedBox(hinge + along * (width / 2) + across * 0.0f + Vec3{0, 0, z}, along, {0, 0, 1},
                         {width / 2 + 0.005f, 0.03f, 0.045f}, iron);
    s.AddSphere(hinge + along * (width - 0.1f) + across * 0.05f + Vec3{0, 0, 0.42f}, 0.025f, iron);
}

// Two cones joined at half height give the bulge: radius r in the middle and 0.85 r at both ends.
// The point at is the centre of the base.
void AddBarrel(Scene& s, Palette& p, Vec3 at, float r, float h)
{
    const int wood = AddMaterial(p, [] {
        Material m;
        m.pattern = Pattern::Wood;
        m.albedo = Rgb(0x80562E);
        m.albedo2 = Rgb(0x2A1A0C);
        m.sizeA = 0.06f;
        return m;
    }());
    const int iron = AddMaterial(p, MetalMaterial(0x44403A));
    s.NewPart();
    s.AddCone(at, at + Vec3{0, 0, h / 2}, r * 0.85f, r, wood);
    s.AddCone(at + Vec3{0, 0, h / 2}, at + Vec3{0, 0, h}, r, r * 0.85f, wood);
    for (float f : {0.15f, 0.85f}) {
        // The hoop follows the same slope as the staves, 0.15 r over half the height, or 0.3 r per
        // unit of f. At f = 0.15 and at 0.85 that is 0.895 r; the extra 0.008 keeps the iron
        // outside the wood.
        const float rr = r * (f < 0.5f ? 0.85f + 0.3f * f : 0.85f + 0.3f * (1 - f)) + 0.008f;
        s.AddCone(at + Vec3{0, 0, h * f - 0.02f}, at + Vec3{0, 0, h * f + 0.02f}, rr, rr, iron);
    }
}

// The centre is the middle of the cube, so a crate stands on the ground when centre.z equals half.
void AddCrate(Scene& s, Palette& p, Vec3 centre, float half, float turn)
{
    const int wood = AddMaterial(p, [] {
        Material m;
        m.pattern = Pattern::Wood;
        m.albedo = Rgb(0x9A7448);
        m.albedo2 = Rgb(0x3A2410);
        m.sizeA = 0.08f;
        return m;
    }());
    const int frame = AddMaterial(p, PlainMaterial(0x5A3C1E));
    const Vec3 ax = Rotate({1, 0, 0}, {0, 0, 1}, turn), ay = Rotate({0, 1, 0}, {0, 0, 1}, turn);
    s.NewPart();
    s.AddOrientedBox(centre, ax, ay, {half, half, half}, wood);
    for (int i = 0; i < 4; ++i) {
        // The two low bits of i choose the corner: i = 1 gives (+, −) and i = 2 gives (−, +). Each
        // post is centred on an upright edge and stands 0.005 above the lid and below the base.
        const float sx = (i & 1) ? 1.0f : -1.0f, sy = (i & 2) ? 1.0f : -1.0f;
        s.AddOrientedBox(centre + ax * (sx * half) + ay * (sy * half), ax, ay, {0.02f, 0.02f, half + 0.005f}, frame);
    }
}

void AddRubble(Scene& s, Palette& p, uint32_t seed, Vec3 corner)
{
    Material rock;
    rock.pattern = Pattern::Rock;
    rock.albedo = Rgb(0x8A8478);
    rock.albedo2 = Rgb(0x4A4640);
    rock.sizeA = 0.08f;
    const int m = AddMaterial(p, rock);
    // A linear congruential generator that relies on unsigned wrap-around. The top 24 bits divided
    // by 2^24 give a value from 0 up to but not including 1, and a fixed seed gives the same heap
    // on every bake. Adding or moving a call to next changes all later stones.
    uint32_t h = seed;
    auto next = [&h]() {
        h = h * 1664525u + 1013904223u;
        return float(h >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 11; ++i) {
        s.NewPart();
        // The angle stays within a quarter turn, so stones spread from the corner into the tile,
        // at distances from 0.1 to 0.48.
        const float a = next() * 1.57f, d = 0.1f + next() * 0.38f;
        const float r = 0.06f + next() * 0.09f * (1.2f - d);
        // A stone's half height is 0.75 r but its centre is at 0.55 r, so it sinks 0.2 r into the
        // floor. Those nearer than 0.25 are lifted by 0.07, which piles the heap up towards the
        // corner.
        const Vec3 c = corner + Vec3{std::cos(a) * d, std::sin(a) * d, r * 0.55f + (d < 0.25f ? 0.07f : 0)};
        s.AddOrientedEllipsoid(c, Rotate({1, 0, 0}, {0, 0, 1}, next() * 3), Rotate({0, 1, 0}, {0, 0, 1}, 0.3f),
                               {r * 1.2f, r, r * 0.75f}, m);
    }
}

// All sizes and heights scale together from the base at z = 0. The neck starts inside the belly,
// which is about 0.1 wide in radius there against the neck's 0.06, so the joint is hidden. The
// dark band is slightly wider than the belly and so stays visible.
void AddUrn(Scene& s, Palette& p, Vec3 at, float scale)
{
    const int clay = AddMaterial(p, PlainMaterial(0xA8603A, 0.2f, 20));
    const int band = AddMaterial(p, PlainMaterial(0x3A2014));
    s.NewPart();
    s.AddEllipsoid(at + Vec3{0, 0, 0.2f * scale}, {0.14f * scale, 0.14f * scale, 0.2f * scale}, clay);
    s.AddCone(at + Vec3{0, 0, 0.34f * scale}, at + Vec3{0, 0, 0.46f * scale}, 0.06f * scale, 0.08f * scale, clay);
    s.AddCone(at + Vec3{0, 0, 0.22f * scale}, at + Vec3{0, 0, 0.25f * scale}, 0.142f * scale, 0.14f * scale, band);
}

void AddBones(Scene& s, Palette& p)
{
    const int bone = AddMaterial(p, PlainMaterial(0xD8CCB0, 0.15f, 12));
    const int dark = AddMaterial(p, PlainMaterial(0x201812, 0));
    s.NewPart();
    s.AddSphere({0.4f, 0.55f, 0.07f}, 0.075f, bone);
    // The dark spheres have their centres inside the large one and break through its surface; with
    // smaller radii they would disappear.
    s.AddSphere({0.455f, 0.53f, 0.08f}, 0.022f, dark);
    s.AddSphere({0.45f, 0.6f, 0.08f}, 0.022f, dark);
    s.NewPart();
    s.AddCapsule({0.52f, 0.3f, 0.02f}, {0.75f, 0.42f, 0.02f}, 0.018f, bone);
    s.AddCapsule({0.6f, 0.62f, 0.02f}, {0.7f, 0.85f, 0.02f}, 0.018f, bone);
    s.AddCapsule({0.25f, 0.3f, 0.02f}, {0.3f, 0.12f, 0.02f}, 0.015f, bone);
    for (int i = 0; i < 4; ++i)
        s.AddCapsule({0.62f + 0.04f * float(i), 0.5f, 0.02f}, {0.6f + 0.04f * float(i), 0.6f, 0.025f}, 0.01f, bone);
}

// Solid boxes that overlap from x = 0, so no gap can open between steps. Step 0 is 0.125 high and
// reaches to x = 1; step 5 is 0.75 high and ends at x = 1/6. Each is its own part, which gives it
// an outline against the next.
void AddStairs(Scene& s, Palette& p)
{
    Material stone = WallMaterial(1);
    stone.sizeA = 0.25f;
    stone.sizeB = 0.1f;
    const int st = AddMaterial(p, stone);
    const int side = AddMaterial(p, WallMaterial(0));
    const int dark = AddMaterial(p, PlainMaterial(0x0A0908, 0));
    const int steps = 6;
    const float rise = 0.75f / steps;
    for (int i = 0; i < steps; ++i) {
        s.NewPart();
        const float top = rise * float(i + 1);
        // Each step reaches from the back wall to its own front edge; the higher ones lie further back.
        const float front = 1.0f - float(i) / steps;
        s.AddBox({front / 2, 0.5f, top / 2}, {front / 2, 0.47f, top / 2}, st);
    }
    s.NewPart();
    s.AddBox({0.5f, 0.03f, 0.42f}, {0.5f, 0.03f, 0.42f}, side);
    s.AddBox({0.02f, 0.5f, 0.83f}, {0.02f, 0.44f, 0.05f}, dark);
}

void AddPillar(Scene& s, Palette& p)
{
    Material stone = WallMaterial(0);
    stone.sizeA = 0.2f;
    stone.sizeB = 0.14f;
    const int st = AddMaterial(p, stone);
    const int plain = AddMaterial(p, PlainMaterial(0x8A857E, 0.06f));
    s.NewPart();
    s.AddBox({0.5f, 0.5f, 0.06f}, {0.3f, 0.3f, 0.06f}, plain);
    s.AddCone({0.5f, 0.5f, 0.12f}, {0.5f, 0.5f, 0.18f}, 0.24f, 0.2f, plain);
    s.NewPart();
    s.AddCone({0.5f, 0.5f, 0.18f}, {0.5f, 0.5f, 0.95f}, 0.19f, 0.17f, st);
    s.NewPart();
    s.AddCone({0.5f, 0.5f, 0.95f}, {0.5f, 0.5f, 1.0f}, 0.18f, 0.25f, plain);
    s.AddBox({0.5f, 0.5f, 1.04f}, {0.27f, 0.27f, 0.04f}, plain);
}

// Maps a tile type to its scene; the numbers must keep the order of the table in TileRect, which
// fixes each image's height. The band matters here just for the door, and an unknown type leaves
// the scene empty.
void BuildTile(Scene& s, Palette& p, Lighting& l, int type, int band)
{
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3: AddFloor(s, p, type); break;
    case 4: {
        Material water;
        water.pattern = Pattern::Water;
        water.albedo = Rgb(0x031220);
        water.albedo2 = Rgb(0x10344A);
        water.specular = 0.35f;
        water.shininess = 24;
        water.bump = 4.0f;
        water.seed = 31;
        // The surface is at z = 0 like that of AddFloor, so liquids and floors meet level.
        s.AddBox({0.5f, 0.5f, -0.002f}, {0.5f, 0.5f, 0.002f}, AddMaterial(p, water));
        break;
    }
    case 5: {
        Material lava;
        lava.pattern = Pattern::Lava;
        lava.albedo = Rgb(0x641800);
        lava.albedo2 = Rgb(0x180B06);
        lava.sizeA = 0.25f;
        lava.seed = 32;
        s.AddBox({0.5f, 0.5f, -0.002f}, {0.5f, 0.5f, 0.002f}, AddMaterial(p, lava));
        break;
    }
    case 6:
    case 7:
    case 8: AddWallBlock(s, p, type - 6); break;
    case 9:
        AddWallBlock(s, p, 0);
        AddBanner(s, p, {0.5f, 1.0f, 0.66f}, {0, 1, 0});
        AddBanner(s, p, {1.0f, 0.5f, 0.66f}, {1, 0, 0});
        break;
    case 10:
        AddWallBlock(s, p, 0);
        AddTorch(s, p, l, {0.5f, 1.0f, 0.62f}, {0, 1, 0});
        AddTorch(s, p, l, {1.0f, 0.5f, 0.62f}, {1, 0, 0});
        break;
    case 11: AddDoor(s, p, band); break;
    case 12:
        AddFloor(s, p, 0);
        AddPillar(s, p);
        break;
    case 13:
        AddFloor(s, p, 0);
        AddStairs(s, p);
        break;
    case 14:
    case 15: {
        const int side = AddMaterial(p, WallMaterial(0));
        s.AddBox({0.5f, 0.5f, RaisedHeight / 2 - 0.15f}, {0.5f, 0.5f, RaisedHeight / 2 + 0.15f}, side);
        s.NewPart();
        Material top = FloorMaterial(type == 14 ? 1 : 0);
        s.AddBox({0.5f, 0.5f, RaisedHeight - 0.02f}, {0.499f, 0.499f, 0.02f}, AddMaterial(p, top));
        break;
    }
    case 16:
        AddFloor(s, p, 1);
        AddBarrel(s, p, {0.36f, 0.4f, 0}, 0.22f, 0.62f);
        AddBarrel(s, p, {0.72f, 0.66f, 0}, 0.18f, 0.5f);
        break;
    case 17:
        AddFloor(s, p, 2);
        AddCrate(s, p, {0.32f, 0.4f, 0.2f}, 0.2f, 0.1f);
        AddCrate(s, p, {0.68f, 0.62f, 0.16f}, 0.16f, -0.35f);
        // Rests on the first crate: its underside is at 0.53 − 0.13 = 0.4, the same as that
        // crate's top.
        AddCrate(s, p, {0.36f, 0.42f, 0.53f}, 0.13f, 0.5f);
        break;
    case 18:
        AddFloor(s, p, 0);
        AddBones(s, p);
        break;
    case 19:
        AddFloor(s, p, 0);
        AddRubble(s, p, 77, {0.12f, 0.12f, 0});
        break;
    case 20:
        AddFloor(s, p, 1);
        AddUrn(s, p, {0.3f, 0.32f, 0}, 1.4f);
        AddUrn(s, p, {0.62f, 0.28f, 0}, 1.0f);
        AddUrn(s, p, {0.3f, 0.66f, 0}, 0.9f);
        break;
    default: break;
    }
}

} // namespace

Image BakeTile(int type, int band)
{
    const Rect r = TileRect(type, band);
    const int width = 74, height = r.h;
    // 37 is half the image width, and height − 37 leaves the bottom 37 rows to the ground diamond.
    // A wall of height 93 gets 56 rows above it, a flat tile of height 37 gets none.
    Camera cam = IsoCamera({0, 0, 0}, 37, float(height - 37));
    Scene scene;
    Palette palette;
    // The door's bands hold its three opening states instead of light levels, so all of them get
    // the light of band 1.
    Lighting light = BandLighting(cam, type == 11 ? 1 : band);
    BuildTile(scene, palette, light, type, band);
    RenderOptions opt;
    opt.outerOutline = false;
    opt.innerOutline = 0.35f;
    opt.depthStep = 0.2f;
    Image img = RenderScene(scene, palette, cam, light, width, height, opt);
    if (r.w == width)
        return img;
    // The narrow wall keeps its right edge: drop the leftmost column.
    Image cut(r.w, height);
    PasteImage(cut, img, 0, 0, width - r.w);
    return cut;
}

} // namespace bake
