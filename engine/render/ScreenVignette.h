#pragma once
// ScreenVignette: darkens the edges of the whole screen towards its colour, multiplied over
// the world after every camera and before the UI (screen-space order kOrder). The centre
// keeps its colours; from radius (0..1 of the half diagonal) outwards the picture is
// multiplied by a colour running from white to color, reached at the corners. intensity 0
// shows nothing.

#include <memory>

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Texture.h"

namespace engine {

class DrawBuilder;

class ScreenVignette : public Behaviour {
public:
    static constexpr int kOrder = -100;

    ScreenVignette();
    ~ScreenVignette() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& value);
    float intensity() const { return intensity_; }
    void SetIntensity(float value);
    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawOverlay(DrawBuilder& out);
    void Rebuild();

    Color color_ = Color::black();
    float intensity_ = 1.0f;
    float radius_ = 0.5f;
    std::unique_ptr<Texture2D> texture_;
    bool dirty_ = true;
    int drawerId_ = 0;
};

}  // namespace engine
