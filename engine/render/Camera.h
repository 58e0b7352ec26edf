#pragma once
// Camera: a view onto the scene. Drawing comes with the render back-ends; for now a camera
// holds its settings, tells which one is the main camera and converts screen points.
//
// Screen points are pixels of the Screen, origin at the bottom-left corner, y up. An
// orthographic camera sees orthographicSize() world units above and below its position and
// that times aspect() to either side; its rays all run along its forward axis.

#include "engine/base/Color.h"
#include "engine/base/Ray.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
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

    // screen conversions (read the Screen's size at the call)
    float aspect() const;
    // The world point under the screen point, screen.z world units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray from the camera's plane through the screen point, along the camera's forward axis.
    Ray ScreenPointToRay(const Vector3& screen) const;

private:
    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    Color backgroundColor_ = Color::black();
    float depth_ = 0.0f;
};

}  // namespace engine
