// Surface materials of the baked art and the procedural patterns that give them texture and relief:
// masonry, flagstones, cobbles, planks, tiles, water, lava, wood, metal and cloth.
// Builders put materials into a Palette; the renderer asks EvaluateSurface at every hit.
#pragma once
#include "vec.h"
#include <cstdint>
#include <vector>

namespace bake {

enum class Pattern { Plain, Mottled, Bricks, Flagstones, Cobbles, Planks, Checker, Water, Lava, Wood, Rock };

struct Material {
    Vec3 albedo{0.5f, 0.5f, 0.5f};
    Vec3 albedo2{0.3f, 0.3f, 0.3f}; // second colour of a pattern (mortar, moss, checker, crust)
    Pattern pattern = Pattern::Plain;
    float sizeA = 0.25f;     // pattern scale: brick length, cell size, plank width
    float sizeB = 0.12f;     // brick course height
    float variation = 0.15f; // strength of the colour noise
    float bump = 1.0f;       // strength of the relief
    float cracks = 0;        // 0 to 1: cracks across masonry
    float moss = 0;          // 0 to 1: moss creeping up from the floor
    float specular = 0.08f;
    float shininess = 16;
    Vec3 emissive{0, 0, 0};
    uint32_t seed = 1;
};

struct SurfaceSample {
    Vec3 albedo;
    Vec3 normal;
    Vec3 emissive;
    float specular = 0;
    float shininess = 16;
};

using Palette = std::vector<Material>;

int AddMaterial(Palette& palette, const Material& m);
Material PlainMaterial(unsigned rgb, float specular = 0.08f, float shininess = 16);
Material GlowMaterial(unsigned rgb, float strength);
Material MetalMaterial(unsigned rgb);
Material ClothMaterial(unsigned rgb);

SurfaceSample EvaluateSurface(const Material& m, Vec3 p, Vec3 n);

} // namespace bake
