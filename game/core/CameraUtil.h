#pragma once
// CameraUtil: the main camera's place and size, and the size that keeps a 16:9 width on
// narrower screens. Without a main camera the reads give zero and the writes do nothing.

#include "engine/base/Vector3.h"

class CameraUtil {
public:
    static constexpr float DEFAULT_ASPECT = 16.0f / 9.0f;
    static constexpr float DEFAULT_ORTHOGRAPHICSIZE = 3.6f;

    static engine::Vector3 MainWorldPos();
    static void SetMainWorldPos(const engine::Vector3& position);
    static float MainOrthographicSize();
    static void SetMainOrthographicSize(float size);

    // Below 16:9 the camera sees more height, DEFAULT_ASPECT / newAspect times the default,
    // so that the width seen stays that of a 16:9 screen; otherwise the default size.
    static void UpdateMainOrthographicSize(float newAspect);
};
