#pragma once
// DirectionalLight: the light of the whole scene. Over the world and under the UI (screen
// order kOrder, below ScreenVignette) it multiplies the picture by a light map: the light's
// colour times its intensity everywhere, plus the glow of every enabled PointLight seen by
// the main camera (its hue - its colour scaled to a brightest channel of 1 - times its
// intensity times a falloff that is 1 at the light, about a half a fifth of the range away
// and nothing at the range), clamped to white. So a light whose own additive glow is faint
// still lights its pool fully; a black light lights nothing. Intensity 1 with a white colour
// leaves the picture as it is and draws nothing; intensity 0 leaves only the point lights'
// pools of light.
//
// The map is a small texture remade each frame it is drawn, stretched over the screen with
// bilinear filtering; it allocates once.

#include <memory>

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Texture.h"

namespace engine {

class DrawBuilder;

class DirectionalLight : public Behaviour {
public:
    static constexpr int kOrder = -110;
    static constexpr int kMapWidth = 160;
    static constexpr int kMapHeight = 90;

    DirectionalLight();
    ~DirectionalLight() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    float intensity() const { return intensity_; }
    // clamped to 0 ... 1
    void SetIntensity(float value);

    // the light map of the last draw (for checks); nullptr before one
    const Texture2D* lightMap() const { return map_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawOverlay(DrawBuilder& out);
    void Rebuild(int screenWidth, int screenHeight);

    Color color_ = Color::white();
    float intensity_ = 1.0f;
    std::unique_ptr<Texture2D> map_;
    int drawerId_ = 0;
};

}  // namespace engine
