/*
 * Stores boxes, ellipsoids, cones and capsules and finds where rays meet them. The Add functions
 * fill in a shape's frame, size and current part and compute its bounding sphere, which
 * IntersectShape tests before the exact work. Boxes, ellipsoids and cones are solved in the
 * shape's own frame, capsules directly in world space. Hit.t is both result and limit: each nearer
 * hit lowers it, so later shapes must beat it. Ray directions must have unit length, and bounds
 * must be updated after any change to a shape.
 */
#include "shapes.h"

#include <cmath>

namespace bake {

void OrientAlong(Shape& s, Vec3 mainAxis)
{
    s.axisZ = Normalize(mainAxis);
    // The helper must not be nearly parallel to the axis, or the cross product shrinks to nothing
    // and cannot be normalised. The main axis itself must not be zero.
    const Vec3 helper = std::fabs(s.axisZ.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    s.axisX = Normalize(Cross(helper, s.axisZ));
    s.axisY = Cross(s.axisZ, s.axisX);
}

void UpdateBounds(Shape& s)
{
    switch (s.kind) {
    case ShapeKind::Box:
        s.boundCentre = s.centre;
        s.boundRadius = Length(s.size);
        break;
    case ShapeKind::Ellipsoid:
        s.boundCentre = s.centre;
        s.boundRadius = std::max(s.size.x, std::max(s.size.y, s.size.z));
        break;
    case ShapeKind::Cone: {
        // The sphere sits at mid-height and uses the wider end: radius 3 and height 8 give a half
        // height of 4 and a bound of 5.
        const float r = std::max(s.size.x, s.size.y), h = s.size.z * 0.5f;
        s.boundCentre = s.centre + s.axisZ * h;
        s.boundRadius = std::sqrt(r * r + h * h);
        break;
    }
    case ShapeKind::Capsule:
        s.boundCentre = (s.centre + s.endB) * 0.5f;
        s.boundRadius = Length(s.endB - s.centre) * 0.5f + s.radius;
        break;
    }
    // A small margin, so that rounding does not reject rays that just graze the shape.
    s.boundRadius += 1e-3f;
}

namespace {

// Plain dot products suffice because the three axes are unit length and perpendicular; ToWorld is
// the exact reverse.
Vec3 ToLocal(const Shape& s, Vec3 v) { return {Dot(v, s.axisX), Dot(v, s.axisY), Dot(v, s.axisZ)}; }
Vec3 ToWorld(const Shape& s, Vec3 v) { return s.axisX * v.x + s.axisY * v.y + s.axisZ * v.z; }

// Cuts the ray with three pairs of parallel planes and keeps the latest entry and earliest exit;
// the box is missed once the entry lies behind the exit.
bool HitBox(const Shape& s, Vec3 o, Vec3 d, float& t, Vec3& n)
{
    float tNear = -1e30f, tFar = 1e30f;
    int nearAxis = 0;
    float nearSign = 1;
    const float oo[3] = {o.x, o.y, o.z}, dd[3] = {d.x, d.y, d.z}, hh[3] = {s.size.x, s.size.y, s.size.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes either runs outside them and misses, or is not
        // limited by them. Skipping it also avoids dividing by zero.
        if (std::fabs(dd[i]) < 1e-9f) {
            if (oo[i] < -hh[i] || oo[i] > hh[i])
                return false;
            continue;
        }
        float t1 = (-hh[i] - oo[i]) / dd[i], t2 = (hh[i] - oo[i]) / dd[i];
        // The sign tells which face is entered. For half size 1, origin 3 and direction -1, the
        // distances 4 and 2 are swapped, so the ray enters at 2 through the +1 face.
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
            nearSign = sign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar)
            return false;
    }
    // A ray that starts inside the box has its entry behind it and reports no hit.
    if (tNear <= 1e-5f)
        return false;
    t = tNear;
    Vec3 ln{0, 0, 0};
    (nearAxis == 0 ? ln.x : nearAxis == 1 ? ln.y : ln.z) = nearSign;
    n = ln;
    return true;
}

bool HitEllipsoid(const Shape& s, Vec3 o, Vec3 d, float& t, Vec3& n)
{
    // Dividing by the radii turns the ellipsoid into a unit sphere. The scaled direction is not
    // normalised again, so the root is still a distance along the original ray.
    const Vec3 os = o / s.size, ds = d / s.size;
    const float a = Dot(ds, ds), b = Dot(os, ds), c = Dot(os, os) - 1;
    const float disc = b * b - a * c;
    if (disc < 0)
        return false;
    const float root = (-b - std::sqrt(disc)) / a;
    if (root <= 1e-5f)
        return false;
    t = root;
    const Vec3 p = os + ds * root;
    // p is already divided by the radii once; the second division gives the true outward direction
    // on the ellipsoid.
    n = p / s.size;
    return true;
}

bool HitCone(const Shape& s, Vec3 o, Vec3 d, float& t, Vec3& n)
{
    // The radius at height z is r0 + k z, so k is 0 for a cylinder and negative for a cone
    // narrowing upward. The height must not be zero.
    const float r0 = s.size.x, r1 = s.size.y, h = s.size.z, k = (r1 - r0) / h;
    bool found = false;
    float best = 1e30f;
    const float rz = r0 + k * o.z;
    const float a = d.x * d.x + d.y * d.y - k * k * d.z * d.z;
    const float b = 2 * (o.x * d.x + o.y * d.y - k * d.z * rz);
    const float c = o.x * o.x + o.y * o.y - rz * rz;
    if (std::fabs(a) > 1e-9f) {
        const float disc = b * b - 4 * a * c;
        if (disc >= 0) {
            const float sq = std::sqrt(disc);
            const float roots[2] = {(-b - sq) / (2 * a), (-b + sq) / (2 * a)};
            // The roots are not in order when a is negative, so both are tested and the nearer
            // valid one is kept.
            for (float r : roots) {
                const float z = o.z + d.z * r;
                // The height limits cut off the endless side surface, and the radius test rejects
                // the mirrored cone beyond the tip.
                if (r > 1e-5f && r < best && z >= 0 && z <= h && r0 + k * z >= 0) {
                    best = r;
                    const Vec3 p = o + d * r;
                    // The slope tilts the normal: with r0 = 2, r1 = 1 and h = 4, k is -0.25 and
                    // the normal at the foot is (2, 0, 0.5), leaning upward.
                    n = {p.x, p.y, -(r0 + k * z) * k};
                    found = true;
                }
            }
        }
    }
    // The end discs compete with the side through the same best value, so whichever surface comes
    // first wins.
    if (std::fabs(d.z) > 1e-9f) {
        const float caps[2][2] = {{0, r0}, {h, r1}};
        for (int i = 0; i < 2; ++i) {
            const float r = (caps[i][0] - o.z) / d.z;
            const Vec3 p = o + d * r;
            if (r > 1e-5f && r < best && p.x * p.x + p.y * p.y <= caps[i][1] * caps[i][1]) {
                best = r;
                n = {0, 0, i == 0 ? -1.0f : 1.0f};
                found = true;
            }
        }
    }
    t = best;
    return found;
}

bool HitCapsule(const Shape& s, Vec3 ro, Vec3 rd, float& t, Vec3& n)
{
    const Vec3 pa = s.centre, pb = s.endB;
    const float r = s.radius;
    const Vec3 ba = pb - pa, oa = ro - pa;
    const float baba = Dot(ba, ba), bard = Dot(ba, rd), baoa = Dot(ba, oa);
    const float rdoa = Dot(rd, oa), oaoa = Dot(oa, oa);
    // This short form holds only for a direction of unit length.
    const float a = baba - bard * bard;
    const float b = baba * rdoa - baoa * bard;
    const float c = baba * oaoa - baoa * baoa - r * r * baba;
    float h = b * b - a * c;
    if (h >= 0 && a > 1e-12f) {
        const float tt = (-b - std::sqrt(h)) / a;
        // The position along the axis, scaled by baba: between 0 and baba the hit is on the
        // cylinder, otherwise its sign picks the end sphere to test.
        const float y = baoa + tt * bard;
        if (y > 0 && y < baba && tt > 1e-5f) {
            t = tt;
            const Vec3 p = ro + rd * tt;
            n = (p - pa) - ba * (y / baba);
            return true;
        }
        const Vec3 oc = y <= 0 ? oa : ro - pb;
        const float bb = Dot(rd, oc), cc = Dot(oc, oc) - r * r;
        h = bb * bb - cc;
        if (h > 0) {
            const float t2 = -bb - std::sqrt(h);
            if (t2 > 1e-5f) {
                t = t2;
                const Vec3 p = ro + rd * t2;
                n = p - (y <= 0 ? pa : pb);
                return true;
            }
        }
        return false;
    }
    // Ray parallel to the axis: only the end spheres can be hit.
    bool found = false;
    // A capsule whose two ends coincide also arrives here, since a is then 0, and is treated as a
    // sphere.
    float best = 1e30f;
    for (Vec3 centre : {pa, pb}) {
        const Vec3 oc = ro - centre;
        const float bb = Dot(rd, oc), cc = Dot(oc, oc) - r * r;
        const float hh = bb * bb - cc;
        if (hh > 0) {
            const float t2 = -bb - std::sqrt(hh);
            if (t2 > 1e-5f && t2 < best) {
                best = t2;
                n = ro + rd * t2 - centre;
                found = true;
            }
        }
    }
    t = best;
    return found;
}

} // namespace

bool IntersectShape(const Shape& s, Vec3 origin, Vec3 dir, Hit& best)
{
    const Vec3 w = s.boundCentre - origin;
    const float along = Dot(w, dir);
    // The left side is the squared distance from the bounding centre to the ray's line. For a
    // centre at (3, 4, 0) and direction x it is 25 - 9 = 16, so a radius below 4 is rejected.
    if (Dot(w, w) - along * along > s.boundRadius * s.boundRadius)
        return false;
    // Skips shapes wholly behind the origin or beyond the nearest hit so far.
    if (along + s.boundRadius < 0 || along - s.boundRadius > best.t)
        return false;
    float t = 0;
    Vec3 n;
    bool ok = false;
    if (s.kind == ShapeKind::Capsule) {
        ok = HitCapsule(s, origin, dir, t, n);
    } else {
        // The frame change only moves and turns the ray, so t needs no conversion back; only the
        // normal does.
        const Vec3 o = ToLocal(s, origin - s.centre), d = ToLocal(s, dir);
        if (s.kind == ShapeKind::Box)
            ok = HitBox(s, o, d, t, n);
        else if (s.kind == ShapeKind::Ellipsoid)
            ok = HitEllipsoid(s, o, d, t, n);
        else
            ok = HitCone(s, o, d, t, n);
        n = ToWorld(s, n);
    }
    // At equal distance the earlier hit stays, so where surfaces coincide the shape added first
    // wins.
    if (!ok || t >= best.t)
        return false;
    best.t = t;
    best.normal = Normalize(n);
    return true;
}

Shape& Scene::AddBox(Vec3 centre, Vec3 half, int material)
{
    return AddOrientedBox(centre, {1, 0, 0}, {0, 1, 0}, half, material);
}

Shape& Scene::AddOrientedBox(Vec3 centre, Vec3 ax, Vec3 ay, Vec3 half, int material)
{
    Shape s;
    s.kind = ShapeKind::Box;
    s.centre = centre;
    s.axisX = Normalize(ax);
    // Removes the part of ay that runs along axisX, so ay need only be roughly perpendicular. It
    // must not be parallel, as nothing would remain.
    s.axisY = Normalize(ay - s.axisX * Dot(ay, s.axisX));
    s.axisZ = Cross(s.axisX, s.axisY);
    s.size = half;
    s.material = material;
    s.part = part;
    UpdateBounds(s);
    shapes.push_back(s);
    return shapes.back();
}

Shape& Scene::AddEllipsoid(Vec3 centre, Vec3 radii, int material)
{
    return AddOrientedEllipsoid(centre, {1, 0, 0}, {0, 1, 0}, radii, material);
}

Shape& Scene::AddOrientedEllipsoid(Vec3 centre, Vec3 ax, Vec3 ay, Vec3 radii, int material)
{
    Shape& s = AddOrientedBox(centre, ax, ay, radii, material);
    s.kind = ShapeKind::Ellipsoid;
    // The bound computed for the box is replaced by the tighter one: radii of 0.45, 0.35 and 0.12
    // give 0.45 instead of 0.58.
    UpdateBounds(s);
    return s;
}

Shape& Scene::AddCone(Vec3 base, Vec3 top, float baseRadius, float topRadius, int material)
{
    Shape s;
    s.kind = ShapeKind::Cone;
    // For a cone the centre is the middle of the base, and size holds base radius, top radius and
    // height. Base and top must differ, as their difference gives the axis.
    s.centre = base;
    OrientAlong(s, top - base);
    s.size = {baseRadius, topRadius, Length(top - base)};
    s.material = material;
    s.part = part;
    UpdateBounds(s);
    shapes.push_back(s);
    return shapes.back();
}

Shape& Scene::AddCapsule(Vec3 a, Vec3 b, float r, int material)
{
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.centre = a;
    s.endB = b;
    s.radius = r;
    s.material = material;
    s.part = part;
    UpdateBounds(s);
    shapes.push_back(s);
    return shapes.back();
}

bool TraceScene(const Scene& scene, Vec3 origin, Vec3 dir, Hit& hit)
{
    // IntersectShape accepts only nearer hits, so the last index stored is the nearest shape. The
    // hit must come in with a negative shape index, or a miss would look like a hit.
    for (size_t i = 0; i < scene.shapes.size(); ++i)
        if (IntersectShape(scene.shapes[i], origin, dir, hit))
            hit.shape = int(i);
    return hit.shape >= 0;
}

bool Occluded(const Scene& scene, Vec3 origin, Vec3 dir, float maxT)
{
    Hit hit;
    // Presetting t makes maxT the limit. The first hit of any kind settles the answer, so the
    // nearest is not sought.
    hit.t = maxT;
    for (const Shape& s : scene.shapes)
        if (IntersectShape(s, origin, dir, hit))
            return true;
    return false;
}

} // namespace bake
