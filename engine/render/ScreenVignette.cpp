/*
 * Darkens or tints the screen towards its corners by multiplying one stretched texture over it.
 * While enabled, the component has a drawer registered with Graphics that calls DrawOverlay. The
 * setters only mark the texture as stale, so several changes between two draws cost one rebuild.
 */
#include "engine/render/ScreenVignette.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr int kTextureWidth = 256;
constexpr int kTextureHeight = 144;
}  // namespace

ScreenVignette::ScreenVignette() = default;

ScreenVignette::~ScreenVignette() {
    // The registered callback holds this pointer, so it must not outlive the object; an id of 0
    // means nothing is registered.
    if (drawerId_) Graphics::RemoveScreenDrawer(drawerId_);
}

void ScreenVignette::SetColor(const Color& value) {
    color_ = value;
    dirty_ = true;
}

void ScreenVignette::SetIntensity(float value) {
    intensity_ = std::clamp(value, 0.0f, 1.0f);
    dirty_ = true;
}

void ScreenVignette::SetRadius(float value) {
    // Staying below 1 keeps the divisor 1 - radius_ in Rebuild above zero.
    radius_ = std::clamp(value, 0.0f, 0.99f);
    dirty_ = true;
}

void ScreenVignette::OnEnable() {
    drawerId_ = Graphics::AddScreenDrawer(kOrder, [this](DrawBuilder& out) { DrawOverlay(out); });
}

void ScreenVignette::OnDisable() {
    Graphics::RemoveScreenDrawer(drawerId_);
    drawerId_ = 0;
}

void ScreenVignette::Rebuild() {
    if (!texture_) {
        texture_ = std::make_unique<Texture2D>(kTextureWidth, kTextureHeight);
        texture_->SetName("vignette");
    }
    for (int y = 0; y < kTextureHeight; ++y) {
        for (int x = 0; x < kTextureWidth; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / kTextureWidth * 2.0f - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / kTextureHeight * 2.0f - 1.0f;
            // Dividing by the square root of 2 puts distance 1 at the corners, with the middle of
            // each edge at about 0.71.
            float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            float f = std::clamp((d - radius_) / (1.0f - radius_), 0.0f, 1.0f);
            // With radius 0.5 and intensity 0.8, a pixel at distance 0.75 has f = 0.5, smoothstep
            // keeps 0.5, and the blend towards the colour is 0.4. Inside the radius the texel
            // stays white, which multiplies to no change.
            f = f * f * (3.0f - 2.0f * f) * intensity_;
            texture_->SetPixel(x, y, Color::Lerp(Color::white(), Color(color_.r, color_.g, color_.b, 1.0f), f));
        }
    }
    texture_->Apply();
    dirty_ = false;
}

void ScreenVignette::DrawOverlay(DrawBuilder& out) {
    if (intensity_ <= 0.0f) return;
    if (dirty_) Rebuild();
    DrawState state;
    state.texture = texture_.get();
    state.effect = ShaderEffect::Multiply;
    out.BeginSource(this);
    out.SetState(state);
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    out.AddQuad({0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}, Rect(0, 0, 1, 1), Color32(255, 255, 255, 255));
}

}  // namespace engine
