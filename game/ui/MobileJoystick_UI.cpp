/*
 * Turns the finger that holds the stick, or the held keys when none does, into a direction and a
 * power. OnStart measures the resting place and the touch area, and Update waits for it.
 * ReadTouches changes the state in moveTouch, then WriteOutputs derives the outputs and places the
 * images from it; in that order a touch counts in the frame it is read. DirectionFor and PowerFor
 * depend on nothing but their arguments.
 */
#include "ui/MobileJoystick_UI.h"

#include <cmath>

#include "core/UtilScreen.h"
#include "engine/base/Mathf.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/LayerMask.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kDeadZone = 0.2f;  // of the radius, per axis
// the knob sits this far from the finger (and from the base's centre at rest)
const Vector3 kKnobOffset(0.5f, -2.0f, 0.0f);

// Null for a missing image, so callers can skip a part that the stick was set up without.
engine::RectTransform* RectOf(const engine::Ref<engine::Image>& image) {
    return image ? image->GetComponent<engine::RectTransform>() : nullptr;
}

// Switches the object only on a change, because ShowQuadrants runs at least once a frame.
void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image && image->gameObject()->activeSelf() != shown) image->gameObject()->SetActive(shown);
}

}  // namespace

float MobileJoystick_UI::JoystickButton::radius() const {
    const engine::RectTransform* rect = RectOf(backgroundCircle);
    if (!rect) return 0.0f;
    // the rect is in canvas units; touches come in screen pixels
    const auto* canvas = rect->GetComponentInParent<engine::Canvas>();
    // A base 200 units wide under a scale factor of 1.5 gives 200 * 0.5 * 1.5 = 150 pixels.
    return rect->width() * 0.5f * (canvas ? canvas->scaleFactor() : 1.0f);
}

void MobileJoystick_UI::JoystickButton::ResetPos() {
    if (engine::RectTransform* base = RectOf(backgroundCircle)) base->SetAnchoredPosition(StartAnchorPos);
    if (engine::RectTransform* knob = RectOf(mainButton)) knob->transform()->SetLocalPosition(Vector3(0.0f, -2.0f, 0.0f));
}

// The order matters: the knob's screen point becomes StartPos, the base is placed over it, and the
// anchored position this gives is what ResetPos later restores.
void MobileJoystick_UI::OnStart() {
    UILayer = engine::LayerMask::NameToLayer("UI");
    JoystickButton& b = moveTouch;
    if (engine::RectTransform* knob = RectOf(b.mainButton)) {
        const Vector3 at = Util::ScreenPointOf(knob);
        b.defaultArea = engine::Rect(at.x, at.y, knob->sizeDelta().x, knob->sizeDelta().y);
    }
    float w = 0.0f, h = 0.0f;
    Util::GetScreenSize(w, h);
    // Without a touchRect the area is empty and no finger can claim the stick.
    const Vector2 area = b.touchRect ? Vector2(b.touchRect->width(), b.touchRect->height()) : Vector2();
    // On a 2560 x 1440 screen a 600 x 500 touchRect gives an area of 1200 x 1000 pixels from the
    // bottom-left corner.
    b.touchArea = engine::Rect(0.0f, 0.0f, w / static_cast<float>(Util::DESIGN_WIDTH) * area.x,
                               h / static_cast<float>(Util::DESIGN_HEIGHT) * area.y);
    ShowQuadrants(Vector2());
    b.StartPos = Vector3(b.defaultArea.x, b.defaultArea.y, 0.0f);
    if (engine::RectTransform* base = RectOf(b.backgroundCircle)) {
        Util::PlaceOverScreenPoint(base, b.StartPos);
        b.StartAnchorPos = base->anchoredPosition();
    }
    isInit = true;
}

void MobileJoystick_UI::Update() {
    if (!isInit) return;
    ReadTouches();
    WriteOutputs();
}

void MobileJoystick_UI::ReadTouches() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began: MobileButtonsCheck(touch.position, touch.fingerId); break;
            case engine::TouchPhase::Moved:
                // A finger that did not claim the stick can slide into the area without effect;
                // the claim is made on Began alone.
                if (moveTouch.isActive && moveTouch.touchID == touch.fingerId) {
                    UpdateCurrentTouchPos(Vector3(touch.position.x, touch.position.y, 0.0f));
                }
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: MobileButtonStop(touch.fingerId); break;
            case engine::TouchPhase::Stationary: break;
        }
    }
}

void MobileJoystick_UI::WriteOutputs() {
    JoystickButton& b = moveTouch;
    if (!b.isActive) {
        // Outputs are zeroed on each idle frame before the keys are read, so letting go of a key,
        // or of the stick, leaves no old direction behind.
        EndMoveTouch();
        // the desktop form: the direction keys push the stick all the way
        const Vector2 keys = KeyDirection();
        if (keys != Vector2()) {
            moveDirection = keys;
            movePower = 1.0f;
            ShowQuadrants(keys);
        }
        return;
    }
    // kKnobOffset shifts the picture alone; the offset below is measured from the finger itself.
    // The knob follows the finger even beyond the base circle.
    if (engine::RectTransform* knob = RectOf(b.mainButton)) Util::PlaceOverScreenPoint(knob, b.currentTouchPos + kKnobOffset);
    const Vector2 d(b.currentTouchPos.x - b.TouchStartPos.x, b.currentTouchPos.y - b.TouchStartPos.y);
    const float r = b.radius();
    movePower = PowerFor(d, r);
    moveDirection = DirectionFor(d, r);
    ShowQuadrants(moveDirection);
}

// With r = 100 an offset of (30, 40) has length 50 and gives 0.5. There is no dead zone here: (10,
// 10) gives a power of about 0.14 while DirectionFor gives zero.
float MobileJoystick_UI::PowerFor(const Vector2& d, float r) {
    // a circle without size cannot be deflected
    if (!(r > 0.0f)) return 0.0f;
    return engine::Mathf::Clamp01(d.magnitude() / r);
}

// With r = 100, (60, 80) gives about (0.6, 0.8). Past the rim, (120, 160) gives x = 0.6, held by
// its normalised share, but y close to 1, because its limit comes from (0.6, 160). The order of
// the two axes is therefore part of the result.
Vector2 MobileJoystick_UI::DirectionFor(const Vector2& d, float r) {
    if (!(r > 0.0f)) return Vector2();
    Vector2 out;
    // The output is not rescaled after the dead zone: at r = 100 it steps from 0 to 0.2 when the
    // offset reaches 20 pixels.
    if (std::fabs(d.x) >= kDeadZone * r) {
        const float limit = std::fabs(d.normalized().x);
        out.x = engine::Mathf::Clamp(d.x / r, -limit, limit);
    }
    if (std::fabs(d.y) >= kDeadZone * r) {
        const float limit = std::fabs(Vector2(out.x, d.y).normalized().y);
        out.y = engine::Mathf::Clamp(d.y / r, -limit, limit);
    }
    return out;
}

// Opposite keys cancel out. Two neighbouring ones, such as W and D, give (1, 1), which is not
// normalised.
Vector2 MobileJoystick_UI::KeyDirection() {
    using engine::Input;
    using engine::KeyCode;
    Vector2 dir;
    if (Input::GetKey(KeyCode::A) || Input::GetKey(KeyCode::LeftArrow)) dir.x -= 1.0f;
    if (Input::GetKey(KeyCode::D) || Input::GetKey(KeyCode::RightArrow)) dir.x += 1.0f;
    if (Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow)) dir.y -= 1.0f;
    if (Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow)) dir.y += 1.0f;
    return dir;
}

// The comparisons include 0, so a straight push lights two quadrants: (0, 1) shows TL and TR,
// (0.6, 0.8) just TR. The any test keeps a zero vector from lighting all four.
void MobileJoystick_UI::ShowQuadrants(const Vector2& v) {
    const bool any = v.x != 0.0f || v.y != 0.0f;
    SetShown(moveTouch.TL, any && v.y >= 0.0f && v.x <= 0.0f);
    SetShown(moveTouch.TR, any && v.x >= 0.0f && v.y >= 0.0f);
    SetShown(moveTouch.BL, any && v.x <= 0.0f && v.y <= 0.0f);
    SetShown(moveTouch.BR, any && v.x >= 0.0f && v.y <= 0.0f);
}

// A finger still down after this does not regain the stick by moving; it has to lift and go down
// again.
void MobileJoystick_UI::ResetMoveTouch() {
    if (!isInit) return;
    moveTouch.isActive = false;
    moveTouch.touchOffset = Vector2();
    moveTouch.touchID = -1;
    EndMoveTouch();
}

void MobileJoystick_UI::EndMoveTouch() {
    moveTouch.ResetPos();
    movePower = 0.0f;
    moveDirection = Vector2();
    ShowQuadrants(Vector2());
}

void MobileJoystick_UI::MobileButtonsCheck(const Vector2& touchPos, int touchID) {
    JoystickButton& b = moveTouch;
    const Vector3 at(touchPos.x, touchPos.y, 0.0f);
    // UI elements win over the stick, even inside the touch area.
    if (IsPointerOverUIElement(at, UILayer)) return;
    const engine::Rect& area = b.touchArea;
    // The left and bottom edges belong to the area, the right and top ones do not.
    const bool inside = touchPos.x >= area.x && touchPos.x < area.x + area.width && touchPos.y >= area.y &&
                        touchPos.y < area.y + area.height;
    if (!inside || b.isActive) return;
    b.isActive = true;
    b.touchOffset = touchPos - Vector2(b.defaultArea.x, b.defaultArea.y);
    b.currentTouchPos = at;
    b.touchID = touchID;
    // Asked at each claim, so a changed setting takes effect with the next touch. With a fixed
    // base and r = 100, a finger landing 50 pixels from the rest point gives power 0.5 in its
    // first frame.
    const bool fixed = FixedFunc && FixedFunc();
    b.TouchStartPos = fixed ? b.StartPos : b.currentTouchPos;
    if (engine::RectTransform* base = RectOf(b.backgroundCircle)) Util::PlaceOverScreenPoint(base, b.TouchStartPos);
}

void MobileJoystick_UI::MobileButtonStop(int touchID) {
    JoystickButton& b = moveTouch;
    // The lift of another finger must not release the stick. The outputs are left to WriteOutputs,
    // which zeroes them later in the same Update.
    if (!b.isActive || b.touchID != touchID) return;
    b.isActive = false;
    b.touchOffset = Vector2();
    b.touchID = -1;
    b.ResetPos();
}

void MobileJoystick_UI::UpdateCurrentTouchPos(const Vector3& pos) { moveTouch.currentTouchPos = pos; }

void MobileJoystick_UI::GetEventSystemRaycastResults(const Vector3& touchPos, std::vector<engine::GameObject*>& hits) {
    engine::EventSystem::RaycastAll(Vector2(touchPos.x, touchPos.y), hits);
}

// Entries are dereferenced unchecked, so the list must hold no null.
bool MobileJoystick_UI::IsPointerOverUIElement(const std::vector<engine::GameObject*>& hits, int layer) {
    for (const engine::GameObject* hit : hits) {
        if (hit->layer() == layer) return true;
    }
    return false;
}

bool MobileJoystick_UI::IsPointerOverUIElement(const Vector3& touchPos, int layer) {
    static std::vector<engine::GameObject*> hits;  // reused: a ray cast may run every frame
    GetEventSystemRaycastResults(touchPos, hits);
    return IsPointerOverUIElement(hits, layer);
}
