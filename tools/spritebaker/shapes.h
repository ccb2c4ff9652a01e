// The solid primitives a baked scene is made of (box, ellipsoid, truncated cone, capsule) and their
// ray intersection. Built by the figure, item, tile and picture builders; hit by the renderer.
#pragma once
#include "vec.h"
#include <vector>

namespace bake {

enum class ShapeKind { Box, Ellipsoid, Cone, Capsule };

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 centre;                                         // box/ellipsoid centre, cone base centre, capsule end a
    Vec3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1}; // orthonormal local frame
    Vec3 size;        // box half extents, ellipsoid radii; cone: x = base radius, y = top radius, z = height
    Vec3 endB;        // capsule end b
    float radius = 0; // capsule radius
    int material = 0;
    int part = 0; // outlines are drawn where the part changes
    Vec3 boundCentre;
    float boundRadius = 0;
};

struct Hit {
    float t = 1e30f;
    Vec3 normal;
    int shape = -1;
};

// Frames a primitive along a main direction; the other two axes are any perpendicular pair.
void OrientAlong(Shape& s, Vec3 mainAxis);
void UpdateBounds(Shape& s);
bool IntersectShape(const Shape& s, Vec3 origin, Vec3 dir, Hit& best);

// A scene under construction: the shapes plus the builders' helpers that fill in frames and bounds.
struct Scene {
    std::vector<Shape> shapes;
    int part = 0; // part number given to the shapes that follow

    void NewPart() { ++part; }
    Shape& AddBox(Vec3 centre, Vec3 half, int material);
    Shape& AddOrientedBox(Vec3 centre, Vec3 ax, Vec3 ay, Vec3 half, int material); // az = ax × ay
    Shape& AddEllipsoid(Vec3 centre, Vec3 radii, int material);
    Shape& AddOrientedEllipsoid(Vec3 centre, Vec3 ax, Vec3 ay, Vec3 radii, int material);
    Shape& AddSphere(Vec3 centre, float r, int material) { return AddEllipsoid(centre, {r, r, r}, material); }
    Shape& AddCone(Vec3 base, Vec3 top, float baseRadius, float topRadius, int material);
    Shape& AddCapsule(Vec3 a, Vec3 b, float r, int material);
};

bool TraceScene(const Scene& scene, Vec3 origin, Vec3 dir, Hit& hit);
bool Occluded(const Scene& scene, Vec3 origin, Vec3 dir, float maxT);

} // namespace bake
