/*
 * Draws each light as one additive quad with a glow texture shared by all lights. Apart from the
 * base class's draw list, enabled lights enter a list of their own, which active() exposes.
 * Leaving that list uses an erase that keeps the order of the rest.
 */
#include "engine/render/PointLight.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RadialTexture.h"

namespace engine {

namespace {

// White, its brightness falling smoothly from the centre to the rim. Kept for the process.
const Texture2D* Glow() {
    static const Texture2D* glow = MakeRadialTexture("light glow", 64, [](float d) {
                                       float f = std::clamp(1.0f - d, 0.0f, 1.0f);
                                       // Smoothstep flattens the slope at both centre and rim:
                                       // halfway out f is 0.5, which gives 128. Beyond distance 1,
                                       // in the corners, f is 0 and the black texels add nothing.
                                       auto v = static_cast<std::uint8_t>(std::lround(f * f * (3.0f - 2.0f * f) * 255.0f));
                                       return Color32(v, v, v, 255);
                                   }).release();
    return glow;
}

std::vector<PointLight*>& Lights() {
    static std::vector<PointLight*> lights;
    return lights;
}

}  // namespace

const std::vector<PointLight*>& PointLight::active() { return Lights(); }

// Erasing a light that is not listed does nothing, so this is harmless after OnDisable and leaves
// no dangling pointer otherwise.
PointLight::~PointLight() { std::erase(Lights(), this); }

void PointLight::OnEnable() {
    Renderer::OnEnable();
    Lights().push_back(this);
}

void PointLight::OnDisable() {
    std::erase(Lights(), this);
    Renderer::OnDisable();
}

void PointLight::Draw(DrawBuilder& out) const {
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (!(range_ > 0.0f) || !(intensity_ > 0.0f)) return;
    DrawState state;
    state.texture = Glow();
    state.effect = ShaderEffect::Additive;
    out.SetState(state);
    Color c = color_ * std::min(intensity_, 1.0f);
    c.a = 1.0f;
    WorldPlacement at = placement();
    Vector3 centre = at.origin;
    float r = range_;
    out.AddQuad(centre + Vector3(-r, -r, 0.0f), centre + Vector3(r, -r, 0.0f), centre + Vector3(r, r, 0.0f),
                centre + Vector3(-r, r, 0.0f), Rect(0, 0, 1, 1), Color32(c));
}

}  // namespace engine
