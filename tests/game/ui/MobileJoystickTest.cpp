// The touch joystick: the output rule as a table of finger offsets, the fixed and floating
// base, the one claiming finger, the reset within the frame, touches over the UI, the touch
// area scaled from the 1280 x 720 layout, and the keyboard's direction at full power.

#include <gtest/gtest.h>

#include "core/UtilScreen.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"
#include "ui/MobileJoystick_UI.h"

namespace {

using engine::Input;
using engine::Vector2;

// The unit of the finger offsets: half a radius to the left is 50 pixels.
constexpr float kR = 100.0f;  // a base circle 200 wide

// Raycasts are switched off so that the stick's own pictures do not count as UI under the finger,
// which would refuse the touch. A caller that wants a blocking image turns them on again.
engine::Image* MakeImage(engine::GameObject& parent, const char* name, Vector2 size) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->transform()->SetParent(parent.transform(), false);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    auto* image = node->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

class MobileJoystickTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        canvas_ = engine::GameObject::Create("Canvas");
        auto* canvas = canvas_->AddComponent<engine::Canvas>();
        // Without scaling, canvas units stay screen pixels, so the radius is 100 pixels whatever
        // the screen size.
        canvas->SetScaleWithScreen(false);
        Build();
    }

    // Kept apart from SetUp so that a test can change the screen first and then build another
    // stick on the same canvas. It overwrites stick_, so the caller destroys the old one
    // beforehand.
    void Build() {
        engine::GameObject* node = engine::GameObject::Create("Joystick");
        node->transform()->SetParent(canvas_->transform(), false);
        node->AddComponent<engine::RectTransform>();
        // Inactive until the moveTouch references are filled, because the start hook reads them
        // for the rest position and the touch area.
        node->SetActive(false);
        stick_ = node->AddComponent<MobileJoystick_UI>();
        MobileJoystick_UI::JoystickButton& b = stick_->moveTouch;
        b.backgroundCircle = MakeImage(*node, "Base", {2 * kR, 2 * kR});
        Util::PlaceOverScreenPoint(b.backgroundCircle->GetComponent<engine::RectTransform>(), {200.0f, 202.0f, 0.0f});
        b.mainButton = MakeImage(*b.backgroundCircle->gameObject(), "Knob", {80.0f, 80.0f});
        // The knob sits 2 below the centre of its base, which stands at y 202. The rest position
        // expected later is 202 - 2 = 200, so it is the knob's place that counts and not the
        // base's.
        b.mainButton->transform()->SetLocalPosition({0.0f, -2.0f, 0.0f});
        auto* area = engine::GameObject::Create("TouchRect");
        area->transform()->SetParent(node->transform(), false);
        b.touchRect = area->AddComponent<engine::RectTransform>();
        // The left half of the 1280 x 720 layout.
        b.touchRect->SetSizeDelta({640.0f, 720.0f});
        b.TL = MakeImage(*node, "TL", {10, 10});
        b.TR = MakeImage(*node, "TR", {10, 10});
        b.BL = MakeImage(*node, "BL", {10, 10});
        b.BR = MakeImage(*node, "BR", {10, 10});
        node->SetActive(true);
        Frames(1);  // the start hook
    }

    // a finger down at p, then moved to p + offset
    void Hold(Vector2 p, Vector2 offset, int finger = 0) {
        Input::PostTouchDown(finger, p);
        // The press needs a frame of its own: the stick claims the finger and takes p as its
        // origin, and the move in the next frame is then measured from there.
        Frames(1);
        Input::PostTouchMove(finger, p + offset);
        Frames(1);
    }

    // Names the lit corners in the fixed order TL, TR, BL, BR, each followed by a space, so
    // expected strings need the trailing space too: pushing straight up gives "TL TR ".
    std::string Quadrants() const {
        std::string shown;
        const auto& b = stick_->moveTouch;
        if (b.TL->gameObject()->activeSelf()) shown += "TL ";
        if (b.TR->gameObject()->activeSelf()) shown += "TR ";
        if (b.BL->gameObject()->activeSelf()) shown += "BL ";
        if (b.BR->gameObject()->activeSelf()) shown += "BR ";
        return shown;
    }

    engine::GameObject* canvas_ = nullptr;
    MobileJoystick_UI* stick_ = nullptr;
};

TEST_F(MobileJoystickTest, StartSetsTheRestPositionAndTheScaledTouchArea) {
    EXPECT_TRUE(stick_->isInit);
    EXPECT_NEAR(stick_->moveTouch.StartPos.x, 200.0f, 1e-3f);
    EXPECT_NEAR(stick_->moveTouch.StartPos.y, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(stick_->moveTouch.radius(), kR);
    EXPECT_FLOAT_EQ(stick_->moveTouch.touchArea.width, 640.0f);
    EXPECT_FLOAT_EQ(stick_->moveTouch.touchArea.height, 720.0f);
    EXPECT_EQ(Quadrants(), "");
}

TEST_F(MobileJoystickTest, TouchAreaFollowsTheScreenPerAxis) {
    // The old stick must be gone before the next is built, or two of them would answer the same
    // touch.
    engine::Destroy(stick_->gameObject());
    Frames(1);
    // Set before Build, since the area is worked out when the stick starts. Each axis has its own
    // factor: 1920 / 1280 = 1.5 makes 640 into 960, and 1440 / 720 = 2 makes 720 into 1440.
    engine::Screen::SetSize(1920, 1440);
    Build();
    EXPECT_FLOAT_EQ(stick_->moveTouch.touchArea.width, 960.0f);
    EXPECT_FLOAT_EQ(stick_->moveTouch.touchArea.height, 1440.0f);
    Input::PostTouchDown(0, {959.0f, 1439.0f});
    Frames(1);
    EXPECT_TRUE(stick_->moveTouch.isActive) << "the area's far corner is inside";
}

// One row of the output rule. Power is the offset's length in radii, cut at 1, while x and y each
// have their own dead zone, whose edge lies between 0.15 and 0.2. So {0.1, 0.15} gives no
// direction and no corner, yet a power of 0.18.
struct OffsetCase {
    const char* name;
    Vector2 offset;  // in radii
    float x, y, power;
    const char* quadrants;
};

TEST_F(MobileJoystickTest, OffsetsGiveDirectionPowerAndQuadrants) {
    const OffsetCase cases[] = {
        {"dead x, full up", {0.1f, 2.0f}, 0.0f, 1.0f, 1.0f, "TL TR "},
        {"diagonal", {1.0f, 1.0f}, 0.70710678f, 0.99997500f, 1.0f, "TR "},
        {"inside the dead zone", {0.1f, 0.15f}, 0.0f, 0.0f, 0.18027756f, ""},
        {"half left", {-0.5f, 0.0f}, -0.5f, 0.0f, 0.5f, "TL BL "},
        {"far down", {0.0f, -3.0f}, 0.0f, -1.0f, 1.0f, "BL BR "},
        {"just past the dead zone", {0.2f, -0.2f}, 0.2f, -0.2f, 0.28284271f, "BR "},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Hold({300.0f, 300.0f}, c.offset * kR);
        EXPECT_NEAR(stick_->moveDirection.x, c.x, 1e-4f);
        // Tighter than the tolerance for x, because the diagonal's y differs from 1 by just
        // 0.000025. With x already replaced, the vector is (0.7071, 100) in pixels, its length is
        // 100.0025, and 100 / 100.0025 = 0.999975.
        EXPECT_NEAR(stick_->moveDirection.y, c.y, 1e-5f);
        EXPECT_NEAR(stick_->movePower, c.power, 1e-4f);
        EXPECT_EQ(Quadrants(), c.quadrants);
        // Lifted where the finger ended, so that the next case starts with a free stick; a press
        // made while the stick is held would not be claimed.
        Input::PostTouchUp(0, Vector2(300.0f, 300.0f) + c.offset * kR);
        Frames(1);
        EXPECT_FALSE(stick_->moveTouch.isActive);
        EXPECT_EQ(stick_->movePower, 0.0f);
    }
    // y just under 1 on the diagonal: its clamp uses the vector whose x was replaced
    EXPECT_LT(MobileJoystick_UI::DirectionFor({kR, kR}, kR).y, 1.0f);
    EXPECT_EQ(MobileJoystick_UI::DirectionFor({kR, kR}, 0.0f), Vector2()) << "a circle without size gives no direction";
}

TEST_F(MobileJoystickTest, FloatingBaseJumpsUnderTheFingerAndStartsAtPowerZero) {
    Input::PostTouchDown(0, {400.0f, 300.0f});
    Frames(1);
    EXPECT_TRUE(stick_->moveTouch.isActive);
    // The base has moved to the finger, so the offset is zero until the finger moves.
    EXPECT_EQ(stick_->movePower, 0.0f);
    EXPECT_EQ(stick_->moveTouch.TouchStartPos.x, 400.0f);
    const engine::Vector3 base = Util::ScreenPointOf(stick_->moveTouch.backgroundCircle->GetComponent<engine::RectTransform>());
    EXPECT_NEAR(base.x, 400.0f, 1e-3f);
    EXPECT_NEAR(base.y, 300.0f, 1e-3f);
}

TEST_F(MobileJoystickTest, FixedBaseMeasuresFromItsRestPosition) {
    // The stick asks this function whether its base is fixed. The finger then lands 200 pixels, or
    // two radii, right of the rest position, and the press alone gives full power without a move.
    stick_->FixedFunc = [] { return true; };
    Input::PostTouchDown(0, {200.0f + 2 * kR, 200.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(stick_->movePower, 1.0f);
    EXPECT_FLOAT_EQ(stick_->moveDirection.x, 1.0f);
    const engine::Vector3 base = Util::ScreenPointOf(stick_->moveTouch.backgroundCircle->GetComponent<engine::RectTransform>());
    EXPECT_NEAR(base.x, 200.0f, 1e-3f) << "the base stays";
}

TEST_F(MobileJoystickTest, OnlyTheClaimingFingerMovesAndReleasesTheStick) {
    // Finger 3 claims the stick, so the test also shows that the id is kept as given and not taken
    // to be 0.
    Hold({300.0f, 300.0f}, {kR, 0.0f}, 3);
    // This point lies inside the touch area, so the existing claim is the one reason to refuse it.
    Input::PostTouchDown(4, {100.0f, 100.0f});
    Frames(1);
    EXPECT_EQ(stick_->moveTouch.touchID, 3) << "a second finger is ignored";
    Input::PostTouchMove(4, {500.0f, 100.0f});
    Input::PostTouchUp(4, {500.0f, 100.0f});
    Frames(2);
    EXPECT_TRUE(stick_->moveTouch.isActive);
    EXPECT_FLOAT_EQ(stick_->moveDirection.x, 1.0f);
    // A cancelled touch frees the stick as a lifted one does, and -1 then stands for no finger.
    Input::PostTouchCancel(3);
    Frames(1);
    EXPECT_FALSE(stick_->moveTouch.isActive);
    EXPECT_EQ(stick_->moveTouch.touchID, -1);
    EXPECT_EQ(stick_->moveDirection, Vector2());
}

TEST_F(MobileJoystickTest, ResetReleasesAtOnce) {
    Hold({300.0f, 300.0f}, {kR, kR});
    // No frame runs before the checks, so the call itself must clear direction, power and corners.
    stick_->ResetMoveTouch();
    EXPECT_FALSE(stick_->moveTouch.isActive);
    EXPECT_EQ(stick_->movePower, 0.0f);
    EXPECT_EQ(stick_->moveDirection, Vector2());
    EXPECT_EQ(Quadrants(), "");
    // Finger 0 is still down, but a move cannot claim the stick; that takes a new press.
    Input::PostTouchMove(0, {500.0f, 500.0f});
    Frames(1);
    EXPECT_EQ(stick_->movePower, 0.0f) << "the finger no longer owns the stick";
}

TEST_F(MobileJoystickTest, TouchesOutsideTheAreaOrOverTheUINeverClaim) {
    // The area ends at x 640, so 700 is outside it.
    Input::PostTouchDown(0, {700.0f, 300.0f});  // right half
    Frames(1);
    EXPECT_FALSE(stick_->moveTouch.isActive);
    Input::PostTouchUp(0, {700.0f, 300.0f});
    Frames(1);

    engine::Image* button = MakeImage(*canvas_, "Button", {100.0f, 100.0f});
    // MakeImage leaves raycasts off, so the button needs them on, and the UI layer as well, to
    // stand in the way. It lies at (300, 300), well inside the area, so the button alone keeps the
    // stick from claiming.
    button->SetRaycastTarget(true);
    button->gameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    Util::PlaceOverScreenPoint(button->GetComponent<engine::RectTransform>(), {300.0f, 300.0f, 0.0f});
    Input::PostTouchDown(1, {300.0f, 300.0f});
    Frames(1);
    EXPECT_FALSE(stick_->moveTouch.isActive) << "a touch on a button stays the button's";
}

TEST_F(MobileJoystickTest, DirectionKeysPushTheStickAllTheWay) {
    Input::PostKeyDown(engine::KeyCode::D);
    Input::PostKeyDown(engine::KeyCode::UpArrow);
    Frames(1);
    // Keys set each axis to its full value without normalising, unlike a finger on the diagonal,
    // whose x is 0.7071. Power still stays at 1 and does not become 1.414.
    EXPECT_EQ(stick_->moveDirection, Vector2(1.0f, 1.0f));
    EXPECT_EQ(stick_->movePower, 1.0f);
    EXPECT_EQ(Quadrants(), "TR ");
    Input::PostKeyUp(engine::KeyCode::D);
    Input::PostKeyUp(engine::KeyCode::UpArrow);
    Frames(1);
    EXPECT_EQ(stick_->movePower, 0.0f);
    EXPECT_EQ(Quadrants(), "");
}

}  // namespace
