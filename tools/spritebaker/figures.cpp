/*
 * Turns a cell number into a picture of one creature: the number splits into a type and one of 28
 * poses, the type picks proportions, colours and gear, and the pose sets the limbs, wings and
 * fall. AddFigure builds the body from simple solids in local coordinates, and Rig converts each
 * to world space before it enters the Scene. Solids name their material by palette index, so a
 * scene must be rendered with the palette filled alongside it. Upper body points are first leaned
 * about the hip, which AddFigure must set beforehand.
 */
#include "figures.h"

#include "sheet_layout.h"

#include <cmath>

namespace bake {
namespace {

// Where the feet stand in a 37 × 63 cell: the middle of the field's floor diamond.
constexpr float FeetX = 21, FeetY = 57;

enum class Weapon { None, Sword, Axe, Staff, Claws };

// The defaults describe an armoured swordsman and RaceOf overrides only what differs, so changing
// a default alters every type that doesn't set that field. Height scales vertical positions and
// width mostly the girth; lean is in radians, positive forward.
struct Race {
    float height = 1.05f, width = 1.0f, lean = 0;
    unsigned skin = 0xE0A878, chest = 0x2A4C9A, trim = 0x6A4424, legs = 0x4A3A2E, boots = 0x3A2616;
    unsigned hair = 0x6A4020, metal = 0xB8BCC8;
    bool armour = true, helmet = false, longHair = false, shield = false, robe = false, skirt = false;
    bool horns = false, tusks = false, wings = false, tail = false, glowEyes = false, lava = false;
    float hover = 0;
    Weapon weapon = Weapon::Sword;
};

Race RaceOf(int type)
{
    Race r;
    switch (type) {
    case 0: // the hero: steel, blue and a round shield
        r.helmet = true;
        r.shield = true;
        break;
    case 1: // the warrior woman: crimson leather, bare arms, long fair hair
        r.height = 1.0f;
        r.width = 0.85f;
        r.chest = 0xA8202C;
        r.trim = 0xD0A040;
        r.legs = 0x6A3A20;
        r.hair = 0xF0C850;
        // Without armour the chest becomes cloth in the chest colour, the tabard and shoulder
        // plates are left out, and the arms show skin unless there is a robe.
        r.armour = false;
        r.longHair = true;
        r.skirt = true;
        break;
    case 2: // the small flying demon
        r.height = 0.55f;
        r.width = 0.9f;
        r.skin = 0xB02840;
        r.chest = 0xB02840;
        r.legs = 0x8A1E34;
        r.boots = 0x2A0A12;
        r.armour = false;
        r.horns = true;
        r.wings = true;
        r.tail = true;
        r.glowEyes = true;
        r.hover = 0.42f;
        r.weapon = Weapon::Claws;
        break;
    case 3: // the heavy orc with his axe
        r.height = 1.08f;
        r.width = 1.45f;
        r.lean = 0.22f;
        r.skin = 0x5E8A34;
        r.chest = 0x5A3E24;
        r.trim = 0x2E2016;
        r.legs = 0x4A3A28;
        r.metal = 0x7A7670;
        r.tusks = true;
        r.weapon = Weapon::Axe;
        break;
    case 4: // the robed shaman with a glowing staff
        r.height = 0.98f;
        r.width = 0.9f;
        r.skin = 0x6A8A4A;
        r.chest = 0x5A2E86;
        r.trim = 0xD8B040;
        r.legs = 0x5A2E86;
        r.armour = false;
        r.robe = true;
        r.glowEyes = true;
        r.weapon = Weapon::Staff;
        break;
    // Takes type 5 and any other number not listed above. The colours of skin, chest, legs and
    // boots are left at their defaults because MakeMaterials replaces all four with rock.
    default: // the lava demon: black rock veined with fire
        r.height = 1.12f;
        r.width = 1.35f;
        r.lean = 0.12f;
        r.armour = false;
        r.horns = true;
        r.glowEyes = true;
        r.lava = true;
        r.weapon = Weapon::Claws;
        break;
    }
    return r;
}

// For the arms, AddFigure tests fall first, then strike, and uses stride only when neither is set,
// so a pose should have just one of them.
struct PoseParams {
    float stride = 0; // legs apart, left forward
    bool strike = false;
    float fall = 0; // 0 upright to 1 lying on the back
    float flap = 0; // wing angle
};

// Places local figure coordinates (x forward, y left, z up, feet at 0) into the world.
struct Rig {
    Scene& s;
    // Kept with the scene because AddFigure adds tabard and shield materials while it builds.
    Palette& p;
    // f and l are horizontal unit vectors, the figure's forward and left in the world.
    Vec3 feet, f, l;
    float fall = 0;
    float lift = 0;
    Vec3 hip; // pivot of the upper body's lean
    float lean = 0;

    Vec3 Dir(Vec3 v) const
    {
        // The fall turns the figure about its left-right axis at the feet, by 90° at fall = 1, so
        // what was up ends up pointing backwards. Turning to the heading comes after, so the body
        // falls away from wherever it faces.
        const Vec3 fallen = Rotate(v, {0, 1, 0}, -fall * Pi / 2);
        return f * fallen.x + l * fallen.y + Vec3{0, 0, 1} * fallen.z;
    }
    // The lift is added after the tilt, so it stays vertical however far the body has fallen.
    Vec3 At(Vec3 v) const { return feet + Dir(v) + Vec3{0, 0, lift}; }
    // Takes and returns local coordinates, so the result still has to go through At. It must be
    // applied once per point, or the lean doubles.
    Vec3 Upper(Vec3 v) const { return hip + Rotate(v - hip, {0, 1, 0}, lean); }
    void Capsule(Vec3 a, Vec3 b, float r, int m) { s.AddCapsule(At(a), At(b), r, m); }
    void Sphere(Vec3 c, float r, int m) { s.AddSphere(At(c), r, m); }
    void Ellipsoid(Vec3 c, Vec3 ax, Vec3 ay, Vec3 radii, int m)
    {
        // The axes go through Dir, not At, as directions must not pick up the position of the feet
        // or the lift.
        s.AddOrientedEllipsoid(At(c), Dir(ax), Dir(ay), radii, m);
    }
    void Box(Vec3 c, Vec3 ax, Vec3 ay, Vec3 half, int m) { s.AddOrientedBox(At(c), Dir(ax), Dir(ay), half, m); }
    void Cone(Vec3 a, Vec3 b, float r0, float r1, int m) { s.AddCone(At(a), At(b), r0, r1, m); }
};

// Palette indexes. Several fields may hold the same one, as they do for the lava demon.
struct Mats {
    int skin, chest, trim, legs, boots, hair, metal, dark, glow, eye, wood, wing, bone, orb, rock;
};

Mats MakeMaterials(Palette& p, const Race& r)
{
    Mats m;
    m.skin = AddMaterial(p, PlainMaterial(r.skin, 0.15f, 14));
    // Armour takes the chest's place, so the chest colour of an armoured type appears only in the
    // tabard made by AddFigure.
    m.chest = AddMaterial(p, r.armour ? MetalMaterial(r.metal) : ClothMaterial(r.chest));
    m.trim = AddMaterial(p, PlainMaterial(r.trim, 0.3f, 20));
    m.legs = AddMaterial(p, ClothMaterial(r.legs));
    m.boots = AddMaterial(p, PlainMaterial(r.boots, 0.15f, 12));
    m.hair = AddMaterial(p, PlainMaterial(r.hair, 0.25f, 10));
    m.metal = AddMaterial(p, MetalMaterial(r.metal));
    m.dark = AddMaterial(p, PlainMaterial(0x141010, 0.1f));
    m.glow = AddMaterial(p, GlowMaterial(0xFF6A10, 1.6f));
    m.eye = AddMaterial(p, GlowMaterial(0xFFE040, 2.5f));
    m.wood = AddMaterial(p, PlainMaterial(0x6A4626, 0.1f));
    m.wing = AddMaterial(p, PlainMaterial(0x5A1428, 0.2f, 10));
    m.bone = AddMaterial(p, PlainMaterial(0xE0D4B8, 0.3f, 16));
    m.orb = AddMaterial(p, GlowMaterial(0x40E8FF, 2.0f));
    Material rock;
    rock.pattern = Pattern::Rock;
    rock.albedo = Rgb(0x4A3C34);
    rock.albedo2 = Rgb(0x1A1412);
    rock.sizeA = 0.09f;
    rock.emissive = Rgb(0xFF5A10) * 2.2f;
    rock.specular = 0.2f;
    m.rock = AddMaterial(p, rock);
    if (r.lava) {
        // One index for all four makes the body a single rock surface, so later code can ask for
        // skin or legs without testing for lava.
        m.skin = m.chest = m.legs = m.boots = m.rock;
    }
    if (r.weapon == Weapon::Claws && !r.lava)
        m.boots = AddMaterial(p, PlainMaterial(r.boots, 0.2f));
    return m;
}

// A limb from root to tip with the joint pushed out by `bend`, as two capsules.
void AddLimb(Rig& g, Vec3 root, Vec3 tip, Vec3 bend, float r0, float r1, int m0, int m1)
{
    const Vec3 joint = (root + tip) * 0.5f + bend;
    g.Capsule(root, joint, r0, m0);
    g.Capsule(joint, tip, r1, m1);
}

void AddHead(Rig& g, const Race& r, const Mats& m, Vec3 c, float hr)
{
    g.s.NewPart();
    if (r.lava) {
        g.Ellipsoid(c, {1, 0, 0}, {0, 1, 0}, {hr * 1.05f, hr * 1.1f, hr}, m.rock);
    } else if (r.robe) {
        // A deep hood; the face is a shadow with two eyes in it.
        g.Ellipsoid(c + Vec3{-0.01f, 0, 0.01f}, {1, 0, 0}, {0, 1, 0}, {hr * 1.15f, hr * 1.1f, hr * 1.2f}, m.chest);
        // The dark sphere reaches 1.27 hr forward while the hood ends near 1.15 hr, so the shadow
        // shows through the front and is hidden elsewhere.
        g.Sphere(c + Vec3{hr * 0.55f, 0, -0.01f}, hr * 0.72f, m.dark);
        g.Cone(c + Vec3{-0.02f, 0, hr * 0.8f}, c + Vec3{-0.1f, 0, hr * 2.0f}, hr * 0.6f, 0.005f, m.chest);
    } else {
        g.Sphere(c, hr, m.skin);
    }
    if (r.helmet) {
        g.Ellipsoid(c + Vec3{-0.01f, 0, 0.02f}, {1, 0, 0}, {0, 1, 0}, {hr * 1.08f, hr * 1.1f, hr * 0.95f}, m.metal);
        g.Box(c + Vec3{hr * 0.85f, 0, -0.01f}, {1, 0, 0}, {0, 1, 0}, {0.012f, 0.012f, hr * 0.6f}, m.metal);
        g.Cone(c + Vec3{0, 0, hr * 0.9f}, c + Vec3{-0.02f, 0, hr * 1.5f}, 0.02f, 0.006f, m.trim);
    }
    if (r.longHair) {
        g.Ellipsoid(c + Vec3{-0.02f, 0, 0.02f}, {1, 0, 0}, {0, 1, 0}, {hr * 1.02f, hr * 1.08f, hr * 1.02f}, m.hair);
        g.Capsule(c + Vec3{-hr * 0.8f, 0, 0}, c + Vec3{-hr * 1.5f, 0, -hr * 2.6f}, hr * 0.42f, m.hair);
        // The face is a smaller skin sphere pushed forward through the hair: it reaches 1.12 hr,
        // the hair at most 1.02 hr. Shrinking it or moving it back would cover the face with hair.
        g.Sphere(c + Vec3{hr * 0.5f, 0, -0.02f}, hr * 0.62f, m.skin);
    } else if (!r.helmet && !r.robe && !r.lava && !r.wings) {
        // Of the types in RaceOf only the orc gets this short hair; the others have a helmet, long
        // hair, a hood, rock or wings.
        g.Ellipsoid(c + Vec3{-0.015f, 0, 0.025f}, {1, 0, 0}, {0, 1, 0}, {hr * 0.98f, hr * 1.02f, hr * 0.9f}, m.hair);
        g.Sphere(c + Vec3{hr * 0.3f, 0, -0.01f}, hr * 0.82f, m.skin);
    }
    if (r.horns) {
        for (float side : {-1.0f, 1.0f})
            g.Cone(c + Vec3{0, side * hr * 0.6f, hr * 0.5f}, c + Vec3{-hr * 0.4f, side * hr * 1.3f, hr * 1.7f},
                   hr * 0.3f, 0.004f, r.lava ? m.dark : m.bone);
    }
    if (r.tusks) {
        for (float side : {-1.0f, 1.0f})
            g.Cone(c + Vec3{hr * 0.8f, side * hr * 0.4f, -hr * 0.45f},
                   c + Vec3{hr * 1.05f, side * hr * 0.45f, -hr * 0.05f}, hr * 0.16f, 0.003f, m.bone);
        // A heavy lower jaw for the tusks to rise from.
        g.Ellipsoid(c + Vec3{hr * 0.5f, 0, -hr * 0.35f}, {1, 0, 0}, {0, 1, 0}, {hr * 0.6f, hr * 0.75f, hr * 0.5f},
                    m.skin);
    }
    if (r.glowEyes) {
        // The hood's shadow sphere stands further forward than a bare face, so the eyes move out
        // with it; at 0.88 hr they would sink into the dark.
        const float fwd = r.robe ? hr * 1.05f : hr * 0.88f;
        for (float side : {-1.0f, 1.0f})
            g.Sphere(c + Vec3{fwd, side * hr * 0.38f, hr * 0.05f}, hr * 0.2f, m.eye);
    }
}

// Both hand and dir are local; dir should have unit length, because the offsets along it are meant
// as distances.
void AddWeapon(Rig& g, const Race& r, const Mats& m, Vec3 hand, Vec3 dir)
{
    g.s.NewPart();
    const float H = r.height;
    switch (r.weapon) {
    case Weapon::Sword: {
        // The small z component tilts the second vector off the y axis, so the cross product
        // doesn't vanish for a sword held exactly sideways.
        const Vec3 side = Normalize(Cross(dir, Vec3{0, 1, 0.001f}));
        g.Capsule(hand - dir * 0.05f, hand + dir * 0.04f, 0.018f, m.trim);
        g.Box(hand + dir * 0.05f, side, Vec3{0, 1, 0}, {0.012f, 0.07f, 0.012f}, m.trim);
        // The half length of 0.18 makes the blade run from 0.06 to 0.42 beyond the hand, starting
        // inside the crossguard at 0.05.
        g.Box(hand + dir * 0.24f, dir, Vec3{0, 1, 0}, {0.18f, 0.024f, 0.008f}, m.metal);
        break;
    }
    case Weapon::Axe: {
        g.Capsule(hand - dir * 0.12f, hand + dir * 0.36f, 0.02f, m.wood);
        // With the shaft raised this points forward, so the axe head sits on the front of it. The
        // head spans -0.01 to 0.15 sideways and thus stays joined to the shaft.
        const Vec3 side = Normalize(Cross(Vec3{0, 1, 0}, dir));
        g.Box(hand + dir * 0.3f + side * 0.07f, dir, side, {0.09f, 0.08f, 0.012f}, m.metal);
        break;
    }
    case Weapon::Staff:
        // Only the staff scales with height, since it has to suit the whole figure rather than the
        // hand.
        g.Capsule(hand - dir * 0.45f * H, hand + dir * 0.42f * H, 0.018f, m.wood);
        g.s.NewPart();
        // The centre lies 0.05 past the tip and the radius is 0.06, so the orb overlaps the shaft.
        g.Sphere(hand + dir * (0.42f * H + 0.05f), 0.06f, m.orb);
        break;
    // Claws are drawn with the hands in AddFigure, because both hands have them.
    case Weapon::Claws:
    case Weapon::None: break;
    }
}

void AddWings(Rig& g, const Mats& m, Vec3 back, float flap)
{
    for (float side : {-1.0f, 1.0f}) {
        g.s.NewPart();
        const Vec3 root = back + Vec3{-0.02f, side * 0.05f, 0};
        // The angle flap is measured from the horizontal: 0.75 raises the wings, -0.45 lowers
        // them. Normalising keeps the bone 0.36 long at any angle, and side mirrors the pair.
        const Vec3 span = Normalize(Vec3{-0.35f, side * std::cos(flap), std::sin(flap)});
        const Vec3 tip = root + span * 0.36f;
        g.Capsule(root, tip, 0.014f, m.bone);
        const Vec3 down = Normalize(Cross(span, Vec3{1, 0, 0}) * side);
        // The membrane: two thin panels hanging from the wing bone.
        for (int i = 0; i < 2; ++i) {
            // Along the bone the panels cover 0.02 to 0.20 and 0.16 to 0.34, so they overlap and
            // leave no slit.
            const Vec3 c = root + span * (0.11f + 0.14f * float(i)) + down * (-0.06f + 0.02f * float(i));
            g.Box(c, span, Cross(Vec3{1, 0, 0}, span), {0.09f, 0.08f - 0.015f * float(i), 0.006f}, m.wing);
        }
    }
}

// Builds the solids for one posed body. Points wrapped in U follow the lean; legs, robe and skirt
// are given directly and stay upright, so the feet keep their place when the torso bends.
void AddFigure(Rig& g, const Race& r, const Mats& m, const PoseParams& pose)
{
    const float H = r.height, W = r.width;
    g.lean = r.lean + (pose.strike ? 0.12f : 0.0f);
    const float hipZ = (r.wings ? 0.46f : 0.5f) * H;
    // The pivot and lean have to be in place before the first use of U below.
    g.hip = {0, 0, hipZ};

    // Legs.
    if (!r.robe) {
        for (float side : {1.0f, -1.0f}) {
            g.s.NewPart();
            // Side is 1 for the left leg, so a full stride puts it 0.22 forward and the right one
            // 0.22 back.
            float swing = pose.stride * 0.22f * side;
            // A strike replaces the stride with a fixed lunge, left foot in front.
            if (pose.strike)
                swing = side > 0 ? 0.18f : -0.12f;
            if (r.wings)
                swing *= 0.4f;
            const Vec3 hip{0, side * 0.075f * W, hipZ};
            const Vec3 ankle{swing, side * 0.085f * W, r.wings ? 0.12f * H : 0.06f};
            // The knee is pushed forward, further when the leg is swung: 0.035 standing and 0.057
            // in a full stride. Winged legs dangle, so they bend more.
            const float knee = (r.wings ? 0.09f : 0.035f) + std::fabs(swing) * 0.1f;
            AddLimb(g, hip, ankle, {knee, 0, 0}, 0.055f * W * (r.lava ? 1.4f : 1.0f),
                    0.045f * W * (r.lava ? 1.3f : 1.0f), m.legs, r.wings ? m.legs : m.boots);
            g.Ellipsoid(ankle + Vec3{0.035f, 0, -0.02f}, {1, 0, 0}, {0, 1, 0}, {0.075f * W, 0.045f * W, 0.04f},
                        m.boots);
        }
    }

    // Body: pelvis, chest, belt; robe or skirt.
    g.s.NewPart();
    auto U = [&g](Vec3 v) { return g.Upper(v); };
    const float chestZ = 0.74f * H;
    g.Ellipsoid(U({0, 0, hipZ + 0.02f}), {1, 0, 0}, {0, 1, 0}, {0.09f * W, 0.125f * W, 0.09f},
                r.robe ? m.chest : m.legs);
    g.Ellipsoid(U({0.0f, 0, chestZ}), {1, 0, 0}, {0, 1, 0}, {0.1f * W, 0.15f * W, 0.17f * H}, m.chest);
    if (r.armour) {
        g.s.NewPart();
        // Needs a material of its own, as m.chest is metal for armoured types.
        const int tabard = AddMaterial(g.p, ClothMaterial(r.chest));
        g.Box(U({0.075f * W, 0, chestZ - 0.1f * H}), {1, 0, 0}, {0, 1, 0}, {0.03f, 0.08f * W, 0.13f * H}, tabard);
        for (float side : {1.0f, -1.0f})
            g.Ellipsoid(U({0, side * 0.16f * W, chestZ + 0.12f * H}), {1, 0, 0}, {0, 1, 0}, {0.07f, 0.07f * W, 0.05f},
                        m.metal);
    }
    g.s.NewPart();
    g.Ellipsoid(U({0, 0, hipZ + 0.08f * H}), {1, 0, 0}, {0, 1, 0}, {0.1f * W, 0.135f * W, 0.025f}, m.trim);
    if (r.robe) {
        g.s.NewPart();
        g.Cone({0, 0, 0.02f}, {0, 0, hipZ + 0.05f}, 0.2f * W, 0.11f * W, m.chest);
        // Slightly wider than the robe it surrounds, 0.205 against 0.2, so the hem shows instead
        // of vanishing inside.
        g.Cone({0.0f, 0, 0.0f}, {0, 0, 0.05f}, 0.205f * W, 0.2f * W, m.trim);
    }
    if (r.skirt) {
        g.s.NewPart();
        g.Cone({0, 0, hipZ - 0.14f}, {0, 0, hipZ + 0.06f}, 0.15f * W, 0.11f * W, m.legs);
    }
    if (r.tail) {
        g.s.NewPart();
        g.Capsule(U({-0.06f, 0, hipZ}), U({-0.2f, 0, hipZ - 0.12f}), 0.02f, m.skin);
        g.Capsule(U({-0.2f, 0, hipZ - 0.12f}), U({-0.3f, 0, hipZ - 0.02f}), 0.015f, m.skin);
        // Starts wider than the tail it continues, 0.03 against 0.015, and tapers to a point like
        // an arrowhead.
        g.Cone(U({-0.3f, 0, hipZ - 0.02f}), U({-0.35f, 0, hipZ + 0.05f}), 0.03f, 0.002f, m.wing);
    }

    // Head.
    const float headR = (r.wings ? 0.14f : 0.1f) * (r.lava ? 1.1f : 1.0f) * std::sqrt(H);
    const Vec3 headC = U({r.tusks ? 0.05f : 0.01f, 0, chestZ + 0.17f * H + headR * 0.9f});
    g.s.NewPart();
    g.Capsule(U({0, 0, chestZ + 0.12f * H}), headC, 0.04f * W, m.skin);
    AddHead(g, r, m, headC, headR);

    if (r.wings)
        AddWings(g, m, U({-0.08f, 0, chestZ + 0.08f * H}), pose.flap);

    // Arms: right (y < 0) holds the weapon, left the shield.
    const float shZ = chestZ + 0.12f * H, shY = 0.17f * W;
    // Hand positions are kept without the lean, and U is applied where they are used below.
    Vec3 rightHand, leftHand, weaponDir;
    if (pose.fall > 0) {
        // Arms thrown up while falling, spread out on the ground at the end.
        const float spread = pose.fall;
        rightHand = {0.05f, -0.22f * W - spread * 0.12f, shZ + 0.02f - spread * 0.08f};
        leftHand = {0.05f, 0.22f * W + spread * 0.12f, shZ + 0.02f - spread * 0.08f};
        weaponDir = Normalize(Vec3{0.2f, -0.4f, 0.9f});
    } else if (pose.strike) {
        rightHand = {0.2f, -0.08f * W, chestZ - 0.02f};
        leftHand = {0.1f, 0.2f * W, chestZ - 0.08f};
        weaponDir = Normalize(Vec3{0.45f, 0.05f, -0.9f});
        if (r.weapon == Weapon::Staff) {
            rightHand = {0.22f, -0.12f, chestZ + 0.02f};
            weaponDir = Normalize(Vec3{0.5f, 0, 0.85f});
        }
        // Claws strike with both hands, so the left one reaches forward too.
        if (r.weapon == Weapon::Claws) {
            rightHand = {0.24f * W, -0.1f * W, chestZ + 0.05f};
            leftHand = {0.24f * W, 0.1f * W, chestZ + 0.0f};
        }
    } else {
        // The arms swing against the legs: with the left leg in front, the right hand moves
        // forward and the left hand back.
        const float swing = pose.stride * 0.1f;
        rightHand = {0.1f + swing, -0.2f * W, hipZ + 0.02f};
        leftHand = {0.08f - swing, 0.21f * W, hipZ + 0.05f};
        weaponDir = Normalize(Vec3{0.3f, 0, 0.95f});
        // The swing is left out here, so the staff stays steady while walking.
        if (r.weapon == Weapon::Staff) {
            rightHand = {0.13f, -0.17f * W, hipZ + 0.12f};
            weaponDir = Normalize(Vec3{0.05f, 0, 1});
        }
        if (r.weapon == Weapon::Axe)
            weaponDir = Normalize(Vec3{0.45f, 0, 0.9f});
        if (r.weapon == Weapon::Claws) {
            rightHand = {0.12f + swing, -0.19f * W, hipZ - 0.02f};
            leftHand = {0.12f - swing, 0.19f * W, hipZ - 0.02f};
        }
    }
    const float armR = (r.lava ? 0.058f : 0.04f) * W;
    const int armMat = r.armour ? m.metal : (r.robe ? m.chest : m.skin);
    for (float side : {-1.0f, 1.0f}) {
        g.s.NewPart();
        const Vec3 shoulder = U({0, side * shY, shZ});
        const Vec3 hand = U(side < 0 ? rightHand : leftHand);
        // The elbow bends backwards and outwards, away from the body on either side.
        AddLimb(g, shoulder, hand, {-0.05f, side * 0.04f, 0}, armR, armR * 0.85f, armMat, r.robe ? m.chest : m.skin);
        g.Sphere(hand, armR * 1.05f, r.armour ? m.boots : m.skin);
        if (r.weapon == Weapon::Claws)
            for (int c = -1; c <= 1; ++c)
                g.Cone(hand, hand + Vec3{0.07f, float(c) * 0.025f, -0.03f}, 0.012f, 0.002f, r.lava ? m.glow : m.bone);
    }
    if (r.shield) {
        g.s.NewPart();
        const int face = AddMaterial(g.p, PlainMaterial(0x9A2424, 0.2f, 16));
        const Vec3 at = U(leftHand + Vec3{0.05f, 0.04f, 0.06f});
        // Turns the shield mostly forward and partly to the figure's left. The discs below are
        // very short cones stacked along this direction, rim, face and boss, each starting where
        // the last ends so that none is hidden.
        const Vec3 out = Normalize(Vec3{0.8f, 0.6f, 0});
        g.Cone(at - out * 0.015f, at + out * 0.015f, 0.15f, 0.14f, m.trim);
        g.Cone(at + out * 0.015f, at + out * 0.03f, 0.125f, 0.11f, face);
        g.Sphere(at + out * 0.03f, 0.035f, m.metal);
    }
    // Only the hand is leaned; weaponDir keeps the angle chosen above whatever the lean of the
    // body.
    AddWeapon(g, r, m, U(rightHand), weaponDir);
}

// The pose number k runs from 0 to 27: 0 to 7 stand, 8 to 15 stride, 16 to 23 strike and 24 to 27
// are four stages of falling. A larger number would read past the fall table.
PoseParams PoseFor(int k)
{
    PoseParams pose;
    if (k >= 24) {
        // In degrees about 20, 45, 72 and 90.
        static constexpr float fall[4] = {0.22f, 0.5f, 0.8f, 1.0f};
        pose.fall = fall[k - 24];
        pose.flap = -0.2f;
    } else if (k >= 16) {
        pose.strike = true;
        pose.flap = 0.2f;
    } else if (k >= 8) {
        pose.stride = 1;
        pose.flap = -0.45f;
    } else {
        pose.flap = 0.75f;
    }
    return pose;
}

} // namespace

// Appends one creature to the scene and its materials to the palette, leaving what both already
// hold, so it can be placed at any feet position in a larger scene.
void AddCreature(Scene& s, Palette& p, int type, int k, Vec3 feet)
{
    const Race race = RaceOf(type);
    const PoseParams pose = PoseFor(k);
    // Facing 0 looks down the screen, and each step turns 45° counter-clockwise; the fallen lie on their backs.
    // Lying slightly across the screen's vertical keeps a body inside the narrow cell and readable.
    const int facing = k >= 24 ? 0 : k % 8;
    // Facing 0 gives 45°, facing 1 gives 0° and facing 2 gives -45°; the fallen use 45 - 28 = 17°.
    const float heading = (45.0f - 45.0f * float(facing) - (k >= 24 ? 28.0f : 0.0f)) * Pi / 180;
    Rig g{s, p,  feet, {std::cos(heading), std::sin(heading), 0}, {-std::sin(heading), std::cos(heading), 0}, 0,
          0, {}, 0};
    g.fall = pose.fall;
    const float body = 0.1f * race.width;
    // Three parts: the hover fades out as the body falls, a stride rises by 0.04, and a lying body
    // is raised by the depth of its chest so that its back rests on the floor instead of sinking
    // in. The winged demon half fallen gets 0.42 * 0.5 + 0.71 * 0.09, about 0.27.
    g.lift = race.hover * (1 - pose.fall) + (k >= 8 && k < 16 ? 0.04f : 0) + std::sin(pose.fall * Pi / 2) * body;
    Mats m = MakeMaterials(p, race);
    AddFigure(g, race, m, pose);
    // Only the last two stages of the fall have a pool, and it grows from 0.16 to 0.24.
    if (k >= 26) {
        // The pool under the fallen: blood, or a glowing puddle of lava.
        s.NewPart();
        const int pool = AddMaterial(p, race.lava ? GlowMaterial(0xFF5A10, 1.4f) : PlainMaterial(0x5A0A08, 0.6f, 30));
        const float size = k == 26 ? 0.16f : 0.24f;
        // Goes straight into the scene, not through the rig, so it stays flat on the floor. It
        // lies 0.3 behind the feet, where the body comes down.
        s.AddEllipsoid(feet + g.f * -0.3f + Vec3{0, 0, 0.0f}, {size, size * 0.9f, 0.012f}, pool);
    }
}

// Cell 100, for example, is type 100 / 28 = 3 and pose 100 % 28 = 16: the orc striking with facing
// 0. The number must not be negative.
Image BakeObjectCell(int n)
{
    // Six types of 28 poses fill cells 0 to 167; later numbers get an image with nothing drawn by
    // this code.
    if (n >= 168)
        return Image(CellWidth, CellHeight);
    Scene scene;
    Palette palette;
    AddCreature(scene, palette, n / 28, n % 28, {0, 0, 0});
    // The origin is tied to the feet's pixel, so the creature above has to stand at the origin for
    // all its poses to line up.
    const Camera cam = IsoCamera({0, 0, 0}, FeetX, FeetY);
    Lighting light = StandardLighting(cam);
    RenderOptions opt;
    opt.depthStep = 0.08f;
    return RenderScene(scene, palette, cam, light, CellWidth, CellHeight, opt);
}

} // namespace bake
