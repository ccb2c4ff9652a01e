// Small 3-D vector and colour arithmetic for the sprite baker's renderer.
// Used by every part of the baker: scenes, shading, figures, tiles and pictures.
#pragma once
#include <algorithm>
#include <cmath>

namespace bake {

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(float s, Vec3 a) { return a * s; }
inline Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 operator/(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
inline Vec3& operator+=(Vec3& a, Vec3 b)
{
    a = a + b;
    return a;
}
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalize(Vec3 a)
{
    const float l = Length(a);
    return l > 1e-12f ? a * (1.0f / l) : Vec3{0, 0, 1};
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Smooth(float e0, float e1, float v)
{
    const float t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Colours are written as 0xRRGGBB in the figure and tile tables; light is computed in linear space.
inline Vec3 Rgb(unsigned hex)
{
    auto lin = [](unsigned c) { return std::pow(float(c) / 255.0f, 2.2f); };
    return {lin((hex >> 16) & 255), lin((hex >> 8) & 255), lin(hex & 255)};
}

// A rotation about an axis through the origin (Rodrigues), for posing limbs and turning figures.
inline Vec3 Rotate(Vec3 v, Vec3 axis, float angle)
{
    const Vec3 k = Normalize(axis);
    const float c = std::cos(angle), s = std::sin(angle);
    return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1 - c));
}

constexpr float Pi = 3.14159265358979f;

} // namespace bake
