/*
 * While enabled, keeps a screen drawer registered that computes a small light map on the CPU and
 * multiplies it over the whole screen. Rebuild takes the point lights from world to screen pixels
 * through the main camera, scales them to map pixels, and adds their falloff to the ambient colour
 * at each map pixel. Without a main camera the map holds the ambient colour alone.
 */
#include "engine/render/DirectionalLight.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/PointLight.h"
#include "engine/render/Screen.h"

namespace engine {

DirectionalLight::DirectionalLight() = default;

DirectionalLight::~DirectionalLight() {
    // The drawer's lambda holds this, so it must not outlive the object. Id 0 means none is
    // registered, since Graphics numbers drawers from 1.
    if (drawerId_) Graphics::RemoveScreenDrawer(drawerId_);
}

void DirectionalLight::SetIntensity(float value) { intensity_ = std::clamp(value, 0.0f, 1.0f); }

void DirectionalLight::OnEnable() {
    drawerId_ = Graphics::AddScreenDrawer(kOrder, [this](DrawBuilder& out) { DrawOverlay(out); });
}

void DirectionalLight::OnDisable() {
    Graphics::RemoveScreenDrawer(drawerId_);
    drawerId_ = 0;
}

void DirectionalLight::Rebuild(int screenWidth, int screenHeight) {
    if (!map_) {
        map_ = std::make_unique<Texture2D>(kMapWidth, kMapHeight);
        map_->SetName("light map");
        map_->SetFilterMode(FilterMode::Bilinear);
    }
    const Color ambient(color_.r * intensity_, color_.g * intensity_, color_.b * intensity_, 1.0f);
    std::vector<Color32>& pixels = map_->mutableRowsTopDown();
    // the point lights in map pixels: centre, radius, colour
    struct Pool {
        float x, y, radius;
        Color color;
    };
    Pool pools[16];
    int count = 0;
    const Camera* camera = Camera::main();
    const float sx = static_cast<float>(kMapWidth) / static_cast<float>(std::max(screenWidth, 1));
    const float sy = static_cast<float>(kMapHeight) / static_cast<float>(std::max(screenHeight, 1));
    if (camera) {
        for (const PointLight* light : PointLight::active()) {
            if (count == 16) break;
            // Written as negated comparisons so that NaN is skipped as well as zero and below.
            if (!(light->range() > 0.0f) || !(light->intensity() > 0.0f)) continue;
            const Vector3 at = light->transform()->position();
            const Vector3 centre = camera->WorldToScreenPoint(at);
            // A point one range to the right of the light; its distance from the centre on the
            // screen gives the radius. With a screen 1600 wide, 300 screen pixels become 30 map
            // pixels.
            const Vector3 rim = camera->WorldToScreenPoint(at + Vector3(light->range(), 0.0f, 0.0f));
            const float radius = std::fabs(rim.x - centre.x) * sx;
            if (radius <= 0.0f) continue;
            // the light's hue at full strength: a faint glow may still light a bright pool
            const Color& hue = light->color();
            // Dividing by the brightest channel keeps the hue: (0.2, 0.1, 0) at intensity 1
            // becomes (1, 0.5, 0). Black has no hue to scale and is skipped below.
            const float peak = std::max({hue.r, hue.g, hue.b});
            if (!(peak > 0.0f)) continue;
            // Screen y goes up while the map's rows run top first, hence the subtraction from the
            // map's height.
            pools[count++] = {centre.x * sx, static_cast<float>(kMapHeight) - centre.y * sy, radius,
                              hue * (light->intensity() / peak)};
        }
    }
    for (int y = 0; y < kMapHeight; ++y) {
        for (int x = 0; x < kMapWidth; ++x) {
            Color c = ambient;
            for (int i = 0; i < count; ++i) {
                // Measured from the pixel's centre, in fractions of the radius, so distance 1 is
                // the pool's edge.
                const float dx = (static_cast<float>(x) + 0.5f - pools[i].x) / pools[i].radius;
                const float dy = (static_cast<float>(y) + 0.5f - pools[i].y) / pools[i].radius;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d >= 1.0f) continue;
                const float d2 = d * d;
                // At a distance of 0.2 this gives 0.96 / 2 = 0.48; it reaches 0 at the edge, so
                // pools end without a seam.
                const float f = (1.0f - d2) / (1.0f + 25.0f * d2);
                c.r += pools[i].color.r * f;
                c.g += pools[i].color.g * f;
                c.b += pools[i].color.b * f;
            }
            c = Color(std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), 1.0f);
            pixels[static_cast<std::size_t>(y) * kMapWidth + x] = Color32(c);
        }
    }
    map_->Apply();
}

void DirectionalLight::DrawOverlay(DrawBuilder& out) {
    if (intensity_ >= 1.0f && color_.r >= 1.0f && color_.g >= 1.0f && color_.b >= 1.0f) return;
    const int w = Screen::width(), h = Screen::height();
    Rebuild(w, h);
    DrawState state;
    state.texture = map_.get();
    state.effect = ShaderEffect::Multiply;
    out.BeginSource(this);
    out.SetState(state);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    out.AddQuad({0, 0, 0}, {fw, 0, 0}, {fw, fh, 0}, {0, fh, 0}, Rect(0, 0, 1, 1), Color32(255, 255, 255, 255));
}

}  // namespace engine
