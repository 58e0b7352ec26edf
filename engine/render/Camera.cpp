/*
 * Keeps the list of enabled cameras and converts between world, screen and viewport points.
 * Conversions start from pixelRect(), which scales the 0..1 viewport by the target's size at the
 * time of the call, so a resized target counts at once. World and viewport points convert into
 * each other by way of screen points.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    for (Camera* camera : Cameras()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

void Camera::OnEnable() { Cameras().push_back(this); }

void Camera::OnDisable() {
    auto& cameras = Cameras();
    // std::remove keeps the others in enabling order, on which main() relies to find the first
    // tagged camera.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

int Camera::targetWidth() const {
    const RenderTexture* target = targetTexture_.get();
    return target ? target->width() : Screen::width();
}

int Camera::targetHeight() const {
    const RenderTexture* target = targetTexture_.get();
    return target ? target->height() : Screen::height();
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(targetWidth());
    float h = static_cast<float>(targetHeight());
    return Rect(rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h);
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // A viewport without height counts as square, which avoids a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// The view is twice orthographicSize high, so 1080 pixels at size 5 give 108 per unit. Size 0
// gives 0 instead of a division by zero.
float Camera::PixelsPerUnit() const {
    float h = pixelRect().height;
    return orthographicSize_ != 0.0f ? h / (2.0f * orthographicSize_) : 0.0f;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Rect r = pixelRect();
    Vector3 at = transform()->position();
    float ppu = PixelsPerUnit();
    return {r.x + r.width / 2.0f + (world.x - at.x) * ppu, r.y + r.height / 2.0f + (world.y - at.y) * ppu,
            world.z - at.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Rect r = pixelRect();
    Vector3 at = transform()->position();
    float ppu = PixelsPerUnit();
    // Without a scale the division below is impossible, so each screen point falls on the camera's
    // own x and y.
    if (ppu == 0.0f) return {at.x, at.y, at.z + screen.z};
    return {at.x + (screen.x - r.x - r.width / 2.0f) / ppu, at.y + (screen.y - r.y - r.height / 2.0f) / ppu,
            at.z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = pixelRect();
    return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return Ray(ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane_)), Vector3::forward());
}

DrawBuilder::Projection Camera::projection() const {
    Rect r = pixelRect();
    // The viewport's upper edge counted down from the target's top: in a target 1080 high, y 0 and
    // height 540 give 540.
    float top = static_cast<float>(targetHeight()) - (r.y + r.height);
    Vector3 at = transform()->position();
    float ppu = PixelsPerUnit();
    // The offsets put the camera's position at the viewport's centre. The y offset adds at.y * ppu
    // because the projection subtracts y.
    return {ppu, r.x + r.width / 2.0f - at.x * ppu, top + r.height / 2.0f + at.y * ppu};
}

}  // namespace engine
