#pragma once
// The screen and the orthographic battle camera measured for the game: screen sizes fitted
// to the 1280 x 720 design, banner density, points through the main camera, the camera's
// visible rectangle and box, and texture memory. The screen aspect is the screen's width
// over its height at the moment of the call. Main thread only.

#include <span>

#include "engine/base/Bounds.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace Util {

inline constexpr int DESIGN_WIDTH = 1280;
inline constexpr int DESIGN_HEIGHT = 720;
inline constexpr float DESIGN_ASPECT = 1.7777778f;
inline constexpr float BANNER_DPI = 160.0f;

// the screen in pixels; always true
bool GetScreenSize(float& w, float& h);
// The design size fitted to the screen's aspect: narrower than 16:9 keeps w = 1280, else
// h = 720; the other side rounded half to even. Always true.
bool GetScreenPixel(int& w, int& h);
// The part of the screen a 16:9 picture covers, and half the rest on each side.
engine::Vector2 GetUsedResolution();
engine::Vector2 GetScreenOffset();
// size x (dpi / 160) and size / (dpi / 160), rounded half to even
int bannerSizeToPixels(int size);
int pixelsToBannerSize(int size);

// through the main camera (zero without one)
engine::Vector3 WorldToScreenPoint(const engine::Vector3& worldPos);  // z 0
engine::Vector3 ScreenToWorldPoint(const engine::Vector3& screenPos);
// the rect transform's world position taken as a screen position
engine::Vector3 ScreenToWorldPoint(const engine::RectTransform* rect);
// Moves a UI rectangle so that its pivot lies over the screen point (pixels from the
// bottom-left) on its canvas; nothing for a rectangle outside a canvas.
void PlaceOverScreenPoint(engine::RectTransform* rect, const engine::Vector3& screenPos);
// The screen point (pixels from the bottom-left, z 0) under a UI rectangle's pivot: the
// inverse of PlaceOverScreenPoint; zero outside a canvas.
engine::Vector3 ScreenPointOf(const engine::RectTransform* rect);

// x, y: the camera's position (its centre); width: aspect x 2 x size; height: 2 x size.
// Zero for a null camera.
engine::Rect GetCameraRect(const engine::Camera* camera);
// Centred at the camera, z at the middle of its clip range; sized by the view times the
// scales, with the clip range as depth. Zero for a null camera.
engine::Bounds GetCameraBounds(const engine::Camera* camera, float scaleX, float scaleY);
engine::Bounds GetCameraBounds(const engine::Camera* camera, const engine::Vector2& scale);
engine::Bounds SetBoundsScale(const engine::Bounds& bounds, float scale);
// Whether a box in the world is seen by the main camera: its box meets the camera's box
// (scale 1) on the stage's plane, edges that touch included. Depth is not compared: the stage
// is flat, and the camera may stand at any depth. False without a main camera.
bool IsInCameraView(const engine::Bounds& box);
// With child also every active camera below it.
void SetCameraOrthographicSize(engine::Camera* camera, float size, bool child);
// The depth of the nearest UI graphic on the object or its ancestors; else the sorting
// order of the nearest canvas; else 0.
int GetUIParentDepth(const engine::Transform* t);

}  // namespace Util

namespace Extension {

// Memory in megabytes: the bytes shifted down to whole kilobytes, over 1024.
float GetMB(const engine::Texture* texture);
float GetMB(std::span<const engine::Texture* const> textures);
// Logs "Texture size: {0} MB" / "Textures size: {0} MB" with two decimals.
void LogMemorySize(const engine::Texture* texture);
void LogMemorySize(std::span<const engine::Texture* const> textures);

}  // namespace Extension
