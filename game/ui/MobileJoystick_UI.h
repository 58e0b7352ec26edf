#pragma once
// MobileJoystick_UI: the on-screen stick that moves the player during a stage.
//
// Every frame it reads the fingers (engine Input), claims one finger that goes down inside
// its touch area and not over a UI element on the "UI" layer, and publishes moveDirection
// (each axis -1..1, 0 inside the dead zone of 0.2 x radius) and movePower (0..1, the
// deflection over the radius). All positions are screen pixels from the bottom-left.
//
// What a caller may rely on:
// - One finger owns the stick from its down to its lift or cancel; other fingers are
//   ignored. ResetMoveTouch releases it and zeroes the outputs at once.
// - The base stays at rest when FixedFunc answers true, else it jumps under the finger (so
//   the first frame of a floating touch gives power 0). A missing FixedFunc is false.
// - On a desktop, while no finger holds the stick, the held direction keys (W/A/S/D or the
//   arrows) give their direction at full power: the keyboard feeds the same outputs.
// - The touch area is sized for a 1280 x 720 screen and scaled per axis to the screen.

#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class MobileJoystick_UI : public Singleton<MobileJoystick_UI> {
public:
    struct JoystickButton {
        engine::Ref<engine::Image> backgroundCircle;
        engine::Ref<engine::Image> mainButton;
        engine::Ref<engine::RectTransform> touchRect;
        engine::Ref<engine::Image> TL, TR, BL, BR;
        engine::Rect defaultArea;
        engine::Vector2 touchOffset;
        engine::Vector3 currentTouchPos;
        int touchID = -1;
        bool isActive = false;
        engine::Rect touchArea;
        engine::Vector2 StartAnchorPos;
        engine::Vector3 StartPos;
        engine::Vector3 TouchStartPos;

        // half the base circle's width, in screen pixels; 0 without a circle
        float radius() const;
        void ResetPos();
    };

    engine::Vector2 moveDirection;
    float movePower = 0.0f;
    std::function<bool()> FixedFunc;
    JoystickButton moveTouch;
    bool isInit = false;
    int UILayer = 0;

    void ResetMoveTouch();
    void EndMoveTouch();
    void MobileButtonsCheck(const engine::Vector2& touchPos, int touchID);
    void MobileButtonStop(int touchID);
    void UpdateCurrentTouchPos(const engine::Vector3& pos);

    static void GetEventSystemRaycastResults(const engine::Vector3& touchPos, std::vector<engine::GameObject*>& hits);
    static bool IsPointerOverUIElement(const std::vector<engine::GameObject*>& hits, int layer);
    static bool IsPointerOverUIElement(const engine::Vector3& touchPos, int layer);

    // The direction and power for a finger offset d from the base centre and a radius r
    // (the output rule, shared by tests): dead zone per axis, x clamped by the normalised
    // offset, y clamped by the vector whose x was already replaced.
    static engine::Vector2 DirectionFor(const engine::Vector2& d, float r);
    static float PowerFor(const engine::Vector2& d, float r);

protected:
    void OnStart() override;
    void Update() override;

private:
    void ReadTouches();
    void WriteOutputs();
    // the keyboard's direction (each axis -1, 0 or 1); zero when no direction key is held
    static engine::Vector2 KeyDirection();
    void ShowQuadrants(const engine::Vector2& direction);

};
