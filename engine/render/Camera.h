#pragma once
// Camera: an orthographic view onto the x-y plane, looking along +z from its position.
// It draws, in order of depth (lowest first), every renderer whose object's layer is in its
// culling mask, into the screen or its target texture, in the viewport rect (0..1 of the
// target, from the bottom-left).
//
// Coordinates:
// - screen points are in pixels of the target from its bottom-left corner; z is the
//   distance in front of the camera;
// - viewport points are 0..1 over the camera's rect;
// - the view is 2 x orthographicSize high and aspect() times that wide, where aspect() is
//   the viewport's width over its height at the time of the call (the screen's, unless the
//   camera has a target texture).
// Only the position of the camera's transform is used; rotation is ignored.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ray.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/DrawBuilder.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* main();
    // every camera enabled on an active object, in the order they were enabled
    static const std::vector<Camera*>& allCameras();

    // projection
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value) { orthographicSize_ = value; }
    float aspect() const;
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value) { farClipPlane_ = value; }

    // drawing
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& value) { backgroundColor_ = value; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // the viewport, 0..1 of the target from its bottom-left
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& value) { rect_ = value; }
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void SetTargetTexture(RenderTexture* texture) { targetTexture_ = texture; }

    // the viewport in target pixels (from the bottom-left) and the target's size
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    int targetWidth() const;
    int targetHeight() const;

    // conversions
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // from the near plane through the screen point, along +z
    Ray ScreenPointToRay(const Vector3& screen) const;

    // How world points map to target pixels (y down) in this camera's viewport.
    DrawBuilder::Projection projection() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float PixelsPerUnit() const;

    // projection
    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    // drawing
    Color backgroundColor_ = Color::black();
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    int cullingMask_ = -1;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    Ref<RenderTexture> targetTexture_;
};

}  // namespace engine
