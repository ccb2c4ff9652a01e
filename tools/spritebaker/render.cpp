/*
 * Traces one parallel ray per sample through the scene, shades the hits and reduces the samples to
 * pixels. RenderScene works in passes that depend on each other: all samples first, then the inner
 * lines that compare neighbours, then pixel averages and opacity, then the outer rim, and last the
 * conversion to display values. Colours stay linear until ToDisplay, so averaging and darkening
 * must come before it. The camera's three axes also steer the standard key light and the rim
 * light.
 */
#include "render.h"

#include <cmath>

namespace bake {

Camera ViewCamera(float azimuth, float elevation, float scale, Vec3 anchor, float anchorX, float anchorY)
{
    const float az = azimuth * Pi / 180, el = elevation * Pi / 180;
    // The horizontal viewing direction, pointing away from the camera: at azimuth 45 the camera
    // stands on the +x +y side. Building up from h keeps it defined at elevation 90, where forward
    // is straight down and up equals h.
    const Vec3 h{-std::cos(az), -std::sin(az), 0};
    Camera c;
    c.right = {std::sin(az), -std::cos(az), 0};
    c.forward = Normalize(h * std::cos(el) + Vec3{0, 0, -std::sin(el)});
    c.up = Normalize(h * std::sin(el) + Vec3{0, 0, std::cos(el)});
    c.scale = scale;
    c.anchor = anchor;
    c.anchorX = anchorX;
    c.anchorY = anchorY;
    return c;
}

// At 30 degrees the ground is halved in depth, so a unit field measures 74 by 37 pixels, and a
// unit of height takes 52.33 × cos 30°, about 45.
Camera IsoCamera(Vec3 anchor, float anchorX, float anchorY)
{
    // 37 px per half diagonal: scale × cos 45° = 37.
    return ViewCamera(45, 30, 37.0f * std::sqrt(2.0f), anchor, anchorX, anchorY);
}

void ProjectPoint(const Camera& cam, Vec3 p, float& x, float& y)
{
    const Vec3 d = p - cam.anchor;
    x = cam.anchorX + cam.scale * Dot(d, cam.right);
    // Pixel rows grow downward, hence the minus. The ray origins in RenderScene are the inverse of
    // this mapping and must change with it.
    y = cam.anchorY - cam.scale * Dot(d, cam.up);
}

Lighting StandardLighting(const Camera& cam)
{
    Lighting l;
    // The direction is built from the camera's own axes, so the light comes from the upper left of
    // the picture and from the viewer's side in every view.
    l.keyDirection = Normalize(cam.right * -0.75f + cam.up * 0.62f - cam.forward * 0.55f);
    return l;
}

Rgb8 ToDisplay(Vec3 c)
{
    auto channel = [](float v) {
        v = std::max(v, 0.0f);
        // Values up to 0.75 pass unchanged; brighter ones bend smoothly toward 1 instead of
        // clipping. An input of 1 becomes about 0.91, which leaves room for glowing materials
        // above 1.
        if (v > 0.75f)
            v = 0.75f + 0.25f * (1 - std::exp(-(v - 0.75f) / 0.25f));
        return uint8_t(std::lround(std::pow(Clamp01(v), 1 / 2.2f) * 255.0f));
    };
    return {channel(c.x), channel(c.y), channel(c.z)};
}

namespace {

// Depth is the distance along the ray. As all rays are parallel and start on one plane, depths of
// neighbouring samples can be compared directly.
struct Sample {
    bool hit = false;
    float depth = 0;
    int part = -1;
    Vec3 colour;
};

Vec3 ShadePoint(const Scene& scene, const Palette& palette, const Lighting& light, const Camera& cam, Vec3 p,
                const Hit& hit)
{
    const Shape& shape = scene.shapes[size_t(hit.shape)];
    const Material& m = palette[size_t(shape.material)];
    Vec3 n = hit.normal;
    // Turns the normal toward the viewer, so a surface met from its inner side is still lit from
    // the visible side.
    if (Dot(n, cam.forward) > 0)
        n = -n;
    const SurfaceSample s = EvaluateSurface(m, p, n);
    const Vec3 view = -cam.forward;
    // Lifts the start of the shadow ray off the surface; otherwise rounding could make a shape
    // shadow itself.
    const Vec3 lp = p + n * 0.004f;

    const float ndl = Dot(s.normal, light.keyDirection);
    // Light wraps a little past the edge: a surface at right angles to the light still gets 0.13,
    // and it fades out at -0.15.
    float key = std::max(0.0f, (ndl + 0.15f) / 1.15f);
    // A shadow keeps a quarter of the key light. Testing key first spares the trace for surfaces
    // turned away, and blockers beyond 4 units are ignored.
    if (key > 0 && light.shadows && Occluded(scene, lp, light.keyDirection, 4.0f))
        key *= 0.25f;
    const float skyMix = 0.5f + 0.5f * s.normal.z;
    const Vec3 ambient = Mix(light.groundColour, light.skyColour, skyMix);
    // The rim light comes from behind and to the right, so on faces turned to the viewer it
    // catches mainly the right-hand edges.
    const Vec3 rimDir = Normalize(cam.right * 0.8f + cam.up * 0.2f + cam.forward * 0.6f);
    const float rim = std::pow(std::max(0.0f, Dot(s.normal, rimDir)), 2.0f);

    Vec3 diffuse = ambient + light.keyColour * key + light.rimColour * rim;
    Vec3 specular{0, 0, 0};
    if (s.specular > 0 && key > 0) {
        const Vec3 hv = Normalize(light.keyDirection + view);
        const float sp = std::pow(std::max(0.0f, Dot(s.normal, hv)), s.shininess);
        specular = light.keyColour * (sp * s.specular * key);
    }
    for (const PointLight& pl : light.points) {
        const Vec3 d = pl.position - p;
        const float dist = Length(d);
        if (dist >= pl.radius)
            continue;
        // The squared falloff reaches zero at the radius without a visible border; at half the
        // radius a quarter remains.
        const float fall = (1 - dist / pl.radius) * (1 - dist / pl.radius);
        const float nd = std::max(0.0f, Dot(s.normal, d * (1 / std::max(dist, 1e-4f))));
        diffuse += pl.colour * (fall * (0.25f + 0.75f * nd));
    }
    // Tint and exposure act on reflected light only, so glowing materials keep their colour in
    // darkened scenes and are set by emissiveScale.
    const Vec3 reflected = (s.albedo * diffuse + specular) * light.tint * light.exposure;
    return reflected + s.emissive * light.emissiveScale;
}

} // namespace

Image RenderScene(const Scene& scene, const Palette& palette, const Camera& cam, const Lighting& light, int width,
                  int height, const RenderOptions& opt)
{
    const int ss = opt.supersample;
    const int sw = width * ss, sh = height * ss;
    std::vector<Sample> samples(size_t(sw) * size_t(sh));
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const float px = (float(x) + 0.5f) / float(ss), py = (float(y) + 0.5f) / float(ss);
            // Rays start 30 units before the anchor plane, so shapes nearer to the viewer than
            // that would be missed.
            const Vec3 origin = cam.anchor + cam.right * ((px - cam.anchorX) / cam.scale) -
                                cam.up * ((py - cam.anchorY) / cam.scale) - cam.forward * 30.0f;
            Hit hit;
            Sample& s = samples[size_t(y) * size_t(sw) + size_t(x)];
            if (!TraceScene(scene, origin, cam.forward, hit))
                continue;
            s.hit = true;
            s.depth = hit.t;
            s.part = scene.shapes[size_t(hit.shape)].part;
            s.colour = ShadePoint(scene, palette, light, cam, origin + cam.forward * hit.t, hit);
        }

    // Inner lines: a sample in front of its neighbour by a clear step, or on another part, gets darker.
    std::vector<float> darken(samples.size(), 1.0f);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const Sample& s = samples[size_t(y) * size_t(sw) + size_t(x)];
            if (!s.hit)
                continue;
            float f = 1;
            // A depth step is sought up to two samples away and darkens only the nearer side. A
            // part border counts at distance one, darkens both sides and is weaker: by default the
            // factors are 0.55 and about 0.8. Taking the minimum keeps several edges from adding
            // up.
            for (int r = 1; r <= 2; ++r) {
                const int nx[4] = {x - r, x + r, x, x}, ny[4] = {y, y, y - r, y + r};
                for (int i = 0; i < 4; ++i) {
                    if (nx[i] < 0 || ny[i] < 0 || nx[i] >= sw || ny[i] >= sh)
                        continue;
                    const Sample& o = samples[size_t(ny[i]) * size_t(sw) + size_t(nx[i])];
                    if (!o.hit)
                        continue;
                    if (o.depth > s.depth + opt.depthStep)
                        f = std::min(f, 1 - opt.innerOutline);
                    else if (o.part != s.part && r == 1)
                        f = std::min(f, 1 - opt.innerOutline * 0.45f);
                }
            }
            darken[size_t(y) * size_t(sw) + size_t(x)] = f;
        }

    Image img(width, height);
    std::vector<Vec3> linear(size_t(width) * size_t(height));
    // At least half the samples must hit for an opaque pixel: 5 of 9 at supersample 3, 8 of 16 at
    // 4.
    const int need = (ss * ss + 1) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int count = 0;
            Vec3 sum{0, 0, 0};
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const size_t at = size_t(y * ss + j) * size_t(sw) + size_t(x * ss + i);
                    if (samples[at].hit) {
                        sum += samples[at].colour * darken[at];
                        ++count;
                    } else if (opt.background) {
                        sum += opt.background((float(x * ss + i) + 0.5f) / float(ss),
                                              (float(y * ss + j) + 0.5f) / float(ss));
                    }
                }
            Vec3& out = linear[size_t(y) * size_t(width) + size_t(x)];
            // With a backdrop, all samples are averaged and edges blend into it. Without one, the
            // sum is divided by the hits alone, so empty samples do not darken the border of the
            // sprite.
            if (opt.background) {
                out = sum * (1.0f / float(ss * ss));
                img.OpaqueAt(x, y) = 1;
            } else if (count >= need) {
                out = sum * (1.0f / float(count));
                img.OpaqueAt(x, y) = 1;
            }
        }
    // The rim lies on the sprite's own outermost pixels, so the silhouette does not grow. Pixels
    // at the image border count as rim too.
    if (opt.outerOutline && !opt.background) {
        std::vector<uint8_t> edge(linear.size(), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (!img.OpaqueAt(x, y))
                    continue;
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int i = 0; i < 4; ++i)
                    if (nx[i] < 0 || ny[i] < 0 || nx[i] >= width || ny[i] >= height || !img.OpaqueAt(nx[i], ny[i]))
                        edge[size_t(y) * size_t(width) + size_t(x)] = 1;
            }
        for (size_t i = 0; i < linear.size(); ++i)
            if (edge[i])
                linear[i] = linear[i] * (1 - opt.outlineDarkness);
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (img.OpaqueAt(x, y))
                img.At(x, y) = ToDisplay(linear[size_t(y) * size_t(width) + size_t(x)]);
    return img;
}

} // namespace bake
