#pragma once
// Camera: a view onto the scene. Drawing comes with the render back-ends; for now a camera
// holds its settings and tells which one is the main camera.

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Camera : public Behaviour {
public:
    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value) { orthographicSize_ = value; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& value) { backgroundColor_ = value; }
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }

private:
    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    Color backgroundColor_ = Color::black();
    float depth_ = 0.0f;
};

}  // namespace engine
