/*
 * Converts between screen pixels, the design resolution, world space and canvas space, and
 * measures camera views and texture memory. Sizes are read from Screen at each call, so results
 * follow a resize. UI placement goes through the canvas root rectangle: a pixel position becomes a
 * fraction of the screen, then the same fraction of the root, and ScreenPointOf runs those steps
 * backwards. The camera helpers treat the view as an unrotated orthographic box, which
 * IsInCameraView compares with a given box.
 */
#include "core/UtilScreen.h"

#include <cassert>
#include <cstdint>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using engine::Screen;
using engine::Vector2;
using engine::Vector3;

namespace Util {

namespace {

float ScreenAspect() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
float BannerScale() { return Screen::dpi() / BANNER_DPI; }

}  // namespace

bool GetScreenSize(float& w, float& h) {
    w = static_cast<float>(Screen::width());
    h = static_cast<float>(Screen::height());
    return true;
}

bool GetScreenPixel(int& w, int& h) {
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    // Keeps the screen's aspect and pins one side to the design, so the other is never smaller
    // than its design size apart from rounding. With a design of 1000 x 500, a 500 x 500 screen is
    // narrower, so w is 1000 and h is 1000 / 500 x 500 = 1000.
    if (static_cast<float>(DESIGN_WIDTH) / static_cast<float>(DESIGN_HEIGHT) > ScreenAspect()) {
        w = DESIGN_WIDTH;
        h = engine::Mathf::RoundToInt(static_cast<float>(DESIGN_WIDTH) / sw * sh);
    } else {
        h = DESIGN_HEIGHT;
        w = engine::Mathf::RoundToInt(static_cast<float>(DESIGN_HEIGHT) / sh * sw);
    }
    return true;
}

Vector2 GetUsedResolution() {
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    float aspect = ScreenAspect();
    // The largest area of the design's aspect that fits the screen. For a 1000 x 500 design on a
    // 1500 x 500 screen, the full height is kept and the width is 500 / 500 x 1000 = 1000.
    if (aspect > DESIGN_ASPECT) return {sh / DESIGN_HEIGHT * DESIGN_WIDTH, sh};
    if (aspect < DESIGN_ASPECT) return {sw, sw / DESIGN_WIDTH * DESIGN_HEIGHT};
    return {sw, sh};
}

Vector2 GetScreenOffset() {
    Vector2 used = GetUsedResolution();
    // The unused space is split evenly: in that 1500 x 500 case the offset is (250, 0).
    return {(static_cast<float>(Screen::width()) - used.x) / 2.0f, (static_cast<float>(Screen::height()) - used.y) / 2.0f};
}

// Both directions round, so a round trip may lose pixels: at scale 3, 10 pixels become size 3,
// which is 9 pixels.
int bannerSizeToPixels(int size) { return engine::Mathf::RoundToInt(static_cast<float>(size) * BannerScale()); }
int pixelsToBannerSize(int size) { return engine::Mathf::RoundToInt(static_cast<float>(size) / BannerScale()); }

Vector3 WorldToScreenPoint(const Vector3& worldPos) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return Vector3::zero();
    Vector3 screen = camera->WorldToScreenPoint(worldPos);
    // Depth is dropped here, while ScreenToWorldPoint passes z on to the camera. A caller that
    // needs a depth for the way back must set z itself.
    return {screen.x, screen.y, 0.0f};
}

Vector3 ScreenToWorldPoint(const Vector3& screenPos) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint(screenPos) : Vector3::zero();
}

Vector3 ScreenToWorldPoint(const engine::RectTransform* rect) {
    if (!rect) return Vector3::zero();
    // The rect's position is used as pixels directly, without the canvas conversion that
    // ScreenPointOf makes.
    return ScreenToWorldPoint(rect->transform()->position());
}

namespace {

// the canvas' root rectangle, which covers the whole screen of w x h pixels
engine::Rect CanvasRoot(const engine::Canvas* canvas, float w, float h) {
    if (const auto* canvasRect = canvas->GetComponent<engine::RectTransform>()) return canvasRect->rect();
    // Without a rectangle of its own, the canvas gets one centred on its origin, so x and y are
    // minus half the size.
    const engine::Vector2 size = canvas->SizeFor({w, h});
    return engine::Rect(size * -0.5f, size);
}

}  // namespace

void PlaceOverScreenPoint(engine::RectTransform* rect, const engine::Vector3& screenPos) {
    if (!rect) return;
    const auto* canvas = rect->GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    float w = 0.0f, h = 0.0f;
    GetScreenSize(w, h);
    // Both sizes are divisors below. The negated test also rejects NaN.
    if (!(w > 0.0f) || !(h > 0.0f)) return;
    const engine::Rect root = CanvasRoot(canvas, w, h);
    // With root.x -400, root.width 800 and a screen 1600 wide, pixel 400 is a quarter across, so
    // local x is -400 + 0.25 x 800 = -200.
    const Vector3 local(root.x + screenPos.x / w * root.width, root.y + screenPos.y / h * root.height, 0.0f);
    rect->transform()->SetPosition(canvas->transform()->TransformPoint(local));
}

Vector3 ScreenPointOf(const engine::RectTransform* rect) {
    if (!rect) return Vector3::zero();
    const auto* canvas = rect->GetComponentInParent<engine::Canvas>();
    if (!canvas) return Vector3::zero();
    float w = 0.0f, h = 0.0f;
    GetScreenSize(w, h);
    const engine::Rect root = CanvasRoot(canvas, w, h);
    if (!(root.width > 0.0f) || !(root.height > 0.0f)) return Vector3::zero();
    const Vector3 local = canvas->transform()->InverseTransformPoint(rect->transform()->position());
    // The inverse of PlaceOverScreenPoint: local x -200 in the same root gives 200 / 800 x 1600 =
    // 400.
    return {(local.x - root.x) / root.width * w, (local.y - root.y) / root.height * h, 0.0f};
}

engine::Rect GetCameraRect(const engine::Camera* camera) {
    if (!camera) return {};
    Vector3 at = camera->transform()->position();
    float size = camera->orthographicSize();
    // x and y hold the camera's centre, not a corner as in CanvasRoot. The orthographic size is
    // half the view's height: size 5 at aspect 2 gives 20 x 10.
    return {at.x, at.y, ScreenAspect() * 2.0f * size, 2.0f * size};
}

engine::Bounds GetCameraBounds(const engine::Camera* camera, float scaleX, float scaleY) {
    if (!camera) return {};
    Vector3 at = camera->transform()->position();
    float size = camera->orthographicSize();
    float nearClip = camera->nearClipPlane(), farClip = camera->farClipPlane();
    // Centred between the clip planes, taking the camera to look along +z: at z -10 with planes 1
    // and 101, the centre is 41 and the depth 100, spanning -9 to 91.
    Vector3 centre(at.x, at.y, at.z + (farClip + nearClip) / 2.0f);
    return engine::Bounds(centre, Vector3(ScreenAspect() * 2.0f * size * scaleX, 2.0f * size * scaleY, farClip - nearClip));
}

engine::Bounds GetCameraBounds(const engine::Camera* camera, const Vector2& scale) {
    return GetCameraBounds(camera, scale.x, scale.y);
}

bool IsInCameraView(const engine::Bounds& box) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Bounds view = GetCameraBounds(camera, 1.0f, 1.0f);
    const Vector3 lo = box.min(), hi = box.max(), vlo = view.min(), vhi = view.max();
    // Overlap in x and y only. Touching edges count as in view, and depth is ignored.
    return lo.x <= vhi.x && hi.x >= vlo.x && lo.y <= vhi.y && hi.y >= vlo.y;
}

engine::Bounds SetBoundsScale(const engine::Bounds& bounds, float scale) {
    return engine::Bounds(bounds.center, bounds.size() * scale);
}

void SetCameraOrthographicSize(engine::Camera* camera, float size, bool child) {
    if (!camera) return;
    camera->SetOrthographicSize(size);
    if (!child) return;
    std::vector<engine::Camera*> cameras;
    camera->GetComponentsInChildren<engine::Camera>(cameras, false);
    for (engine::Camera* each : cameras) each->SetOrthographicSize(size);
}

int GetUIParentDepth(const engine::Transform* t) {
    if (!t) return 0;
    // A graphic wins over a canvas. The two give different kinds of number, draw depth or sorting
    // order, and 0 can also mean that neither was found.
    if (const auto* graphic = t->GetComponentInParent<engine::Graphic>()) return graphic->depth();
    if (const auto* canvas = t->GetComponentInParent<engine::Canvas>()) return canvas->sortingOrder();
    return 0;
}

}  // namespace Util

namespace Extension {

namespace {

// The shift drops any part of a kilobyte: 1,572,864 bytes give 1536, then 1.5, while 1023 bytes
// give 0.
float Megabytes(std::int64_t bytes) { return static_cast<float>(bytes >> 10) / 1024.0f; }

}  // namespace

float GetMB(const engine::Texture* texture) {
    assert(texture);
    return Megabytes(texture->runtimeMemorySize());
}

float GetMB(std::span<const engine::Texture* const> textures) {
    std::int64_t bytes = 0;
    for (const engine::Texture* texture : textures) {
        // Bytes are summed before the conversion, so small textures still add up: two of 512 bytes
        // count as one kilobyte. Null entries are skipped, whereas the single-texture overload
        // requires a texture.
        if (texture) bytes += texture->runtimeMemorySize();
    }
    return Megabytes(bytes);
}

void LogMemorySize(const engine::Texture* texture) {
    engine::Log::Debug(engine::Format("Texture size: {0:0.00} MB", GetMB(texture)));
}

void LogMemorySize(std::span<const engine::Texture* const> textures) {
    engine::Log::Debug(engine::Format("Textures size: {0:0.00} MB", GetMB(textures)));
}

}  // namespace Extension
