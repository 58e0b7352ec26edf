#pragma once
// PointLight: a round glow added onto what is drawn below it (additive), brightest at the
// object's position and fading to nothing at range world units. It sorts as any renderer.
// Enabled lights on active objects are listed (active()), in enabling order, so that a
// DirectionalLight can let them light up a darkened scene.

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class PointLight : public Renderer {
public:
    ~PointLight() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    float intensity() const { return intensity_; }
    void SetIntensity(float value) { intensity_ = value; }
    float range() const { return range_; }
    void SetRange(float value) { range_ = value; }

    static const std::vector<PointLight*>& active();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawBuilder& out) const override;

private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 2.0f;
};

}  // namespace engine
