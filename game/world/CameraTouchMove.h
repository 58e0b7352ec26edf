#pragma once
// CameraTouchMove: the lobby camera, dragged by the primary touch inside a 15 x 8 area
// centred on the origin. It lives on the lobby's camera object; the lobby disables it
// while a run starts.

#include "core/Singleton.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

class CameraTouchMove final : public Singleton<CameraTouchMove> {
public:
    float xSmooth = 5.0f;
    engine::Vector3 StartPos;
    engine::Vector3 Offset;
    engine::Vector3 Min;
    engine::Vector3 Max;
    bool IsUpdate = true;
    bool IsTouch = false;
    engine::Vector2 TouchStartPos;  // the world point where the drag began

    // Bounds again, then the camera on the start point held inside them.
    void ResetCamera();
    void SetUpdate(bool value) { IsUpdate = value; }
    // Fits the main camera's size to the screen's aspect (wide screens see 14.4 units
    // across, narrow ones at most 4 units up and down) and bounds the view to the area.
    static void InitMinMax();
    // The target held inside the bounds; an axis with equal bounds is free, or 0 when
    // both are 0. z is always Offset's.
    engine::Vector3 CheckMinMax(const engine::Vector3& target) const;

protected:
    void OnAwake() override { ResetCamera(); }
    void Update() override;

private:
    void UpdatePosition();
};
