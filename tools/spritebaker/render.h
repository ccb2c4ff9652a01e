// The offline renderer: an orthographic camera (the game's isometric view or a picture's view), one key
// light from the upper left, sky and ground ambient, optional point lights, shadows, inner and outer
// outlines; rendered supersampled and reduced to an Image with a two-valued opacity.
// Called by the tile, figure, item and picture builders.
#pragma once
#include "image.h"
#include "materials.h"
#include "shapes.h"

#include <functional>

namespace bake {

struct Camera {
    Vec3 right, up, forward; // forward points into the scene
    float scale = 52.33f;    // pixels per world unit
    Vec3 anchor;             // the world point shown at pixel (anchorX, anchorY)
    float anchorX = 0, anchorY = 0;
};

// The game's view: a field is a unit square whose diagonal spans 74 pixels, one unit of height 45 pixels.
Camera IsoCamera(Vec3 anchor, float anchorX, float anchorY);
// A picture's view from a lower angle; azimuth and elevation in degrees.
Camera ViewCamera(float azimuth, float elevation, float scale, Vec3 anchor, float anchorX, float anchorY);
// Screen position of a world point under the camera.
void ProjectPoint(const Camera& cam, Vec3 p, float& x, float& y);

struct PointLight {
    Vec3 position;
    Vec3 colour;
    float radius = 1;
};

struct Lighting {
    Vec3 keyDirection; // toward the light
    Vec3 keyColour{1.25f, 1.12f, 0.95f};
    Vec3 skyColour{0.26f, 0.28f, 0.36f};
    Vec3 groundColour{0.10f, 0.08f, 0.07f};
    Vec3 rimColour{0.16f, 0.18f, 0.28f};
    Vec3 tint{1, 1, 1}; // multiplies reflected light (the darker bands are cooler)
    float exposure = 1;
    float emissiveScale = 1;
    bool shadows = true;
    std::vector<PointLight> points;
};

Lighting StandardLighting(const Camera& cam);

struct RenderOptions {
    int supersample = 3;
    bool outerOutline = true; // darken the sprite's rim against the see-through area
    float outlineDarkness = 0.45f;
    float innerOutline = 0.45f; // darkness of lines where a part stands in front of another
    float depthStep = 0.12f;    // depth jump (world units) that counts as an edge
    // Pictures have a backdrop instead of see-through pixels: linear colour for a pixel position.
    std::function<Vec3(float x, float y)> background;
};

Image RenderScene(const Scene& scene, const Palette& palette, const Camera& cam, const Lighting& light, int width,
                  int height, const RenderOptions& options);

Rgb8 ToDisplay(Vec3 linear);

} // namespace bake
