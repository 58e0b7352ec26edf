// Fingers injected through Input reach the UI through the event system.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "support/RuntimeFixture.h"

namespace engine {
namespace {

// records the drag events it gets
class DragRecorder final : public Behaviour, public IDragHandler {
public:
    void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(const PointerEventData& event) override { moved += event.delta; events.push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
    std::vector<std::string> events;
    Vector2 moved;
};

class UiInteraction : public testing_support::RuntimeFixture {
protected:
    // the default 1280 x 720 screen: canvas units are screen pixels, the canvas centre at (640, 360)
    void SetUp() override {
        RuntimeFixture::SetUp();
        EventSystem::Enable();
        root_ = GameObject::Create("canvas");
        root_->AddComponent<Canvas>();
        root_->AddComponent<RectTransform>()->SetSizeDelta({1280.0f, 720.0f});
    }

    GameObject* Node(const char* name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject* node = GameObject::Create(name);
        node->transform()->SetParent((parent ? parent : root_)->transform(), false);
        auto* rect = node->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        node->AddComponent<Image>();
        return node;
    }

    Button* MakeButton(const char* name, Vector2 centre, int& clicks, GameObject* parent = nullptr) {
        auto* button = Node(name, centre, {200.0f, 80.0f}, parent)->AddComponent<Button>();
        button->SetOnClick([&clicks] { ++clicks; });
        return button;
    }

    static Vector2 Screen(Vector2 canvas) { return {canvas.x + 640.0f, canvas.y + 360.0f}; }

    // a finger down at from, moved by step a frame at a time, lifted where it got to
    void Drag(Vector2 from, Vector2 step, int steps, int framesAfter) {
        Input::PostTouchDown(0, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Input::PostTouchMove(0, from + step * static_cast<float>(i));
            Frames(1);
        }
        Input::PostTouchUp(0, from + step * static_cast<float>(steps));
        Frames(framesAfter);
    }

    // a 400 x 200 scroll view at the canvas centre over a 400 x 600 list, the list's top at its top
    ScrollRect* MakeList(RectTransform*& list) {
        GameObject* viewport = Node("viewport", {0.0f, 0.0f}, {400.0f, 200.0f});
        viewport->AddComponent<RectMask2D>();
        auto* scroll = viewport->AddComponent<ScrollRect>();
        list = Node("content", {0.0f, 0.0f}, {400.0f, 600.0f}, viewport)->GetComponent<RectTransform>();
        list->SetAnchorMin({0.5f, 1.0f});
        list->SetAnchorMax({0.5f, 1.0f});
        list->SetPivot({0.5f, 1.0f});
        list->SetAnchoredPosition({0.0f, 0.0f});
        scroll->SetContent(list);
        return scroll;
    }

    GameObject* root_ = nullptr;
};

TEST_F(UiInteraction, ATapClicksTheTopmostButtonOnlyWhereGroupsAndMasksLetItThrough) {
    int under = 0, over = 0, locked = 0, clipped = 0;
    MakeButton("under", {0.0f, 0.0f}, under);
    MakeButton("over", {0.0f, 0.0f}, over);  // later sibling: on top

    GameObject* lockedGroup = Node("lockedGroup", {0.0f, 200.0f}, {300.0f, 100.0f});
    lockedGroup->AddComponent<CanvasGroup>()->SetInteractable(false);
    MakeButton("locked", {0.0f, 0.0f}, locked, lockedGroup);

    // a pass-through overlay over the locked group does not take the finger
    GameObject* glass = Node("glass", {0.0f, 0.0f}, {1280.0f, 720.0f});
    glass->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);

    GameObject* viewport = Node("viewport", {-400.0f, 0.0f}, {100.0f, 100.0f});
    viewport->AddComponent<RectMask2D>();
    MakeButton("clipped", {0.0f, 0.0f}, clipped, viewport);  // 200 wide: sticks out of its mask

    Input::PostTap(Screen({0.0f, 0.0f}));
    Input::PostTap(Screen({0.0f, 200.0f}), 1);
    Input::PostTap(Screen({-480.0f, 0.0f}), 2);  // on the button, outside the mask
    Frames(3);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    EXPECT_EQ(locked, 0);
    EXPECT_EQ(clipped, 0);

    Input::PostTap(Screen({-400.0f, 0.0f}));
    Frames(3);
    EXPECT_EQ(clipped, 1);
}

TEST_F(UiInteraction, ReleasingElsewhereOrDisabledGivesNoClickAndPressingTintsAndScales) {
    int clicks = 0;
    Button* button = MakeButton("button", {0.0f, 0.0f}, clicks);
    Input::PostTouchDown(0, Screen({0.0f, 0.0f}));
    Frames(1);
    EXPECT_EQ(button->state(), Button::State::Pressed);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.95f);
    EXPECT_EQ(button->GetComponent<CanvasRenderer>()->GetColor(), button->colors().pressed);
    Input::PostTouchMove(0, Screen({0.0f, 300.0f}));
    Input::PostTouchUp(0, Screen({0.0f, 300.0f}));
    Frames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    EXPECT_EQ(button->state(), Button::State::Normal);

    button->SetInteractable(false);
    EXPECT_EQ(button->GetComponent<CanvasRenderer>()->GetColor(), button->colors().disabled);
    Input::PostTap(Screen({0.0f, 0.0f}));
    Frames(3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiInteraction, ADragPastTheThresholdGoesToTheListAndCancelsTheButtonClick) {
    GameObject* list = Node("list", {0.0f, 0.0f}, {600.0f, 600.0f});
    auto* drag = list->AddComponent<DragRecorder>();
    int clicks = 0;
    MakeButton("cell", {0.0f, 0.0f}, clicks, list);

    // a small wobble stays a click
    Input::PostTouchDown(0, Screen({0.0f, 0.0f}));
    Frames(1);
    Input::PostTouchMove(0, Screen({4.0f, 0.0f}));
    Frames(1);
    Input::PostTouchUp(0, Screen({4.0f, 0.0f}));
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(drag->events.empty());

    Drag(Screen({0.0f, 0.0f}), {0.0f, 20.0f}, 3, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drag->events, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
    EXPECT_FLOAT_EQ(drag->moved.y, 60.0f);
}

TEST_F(UiInteraction, AListPulledPastItsTopResistsAndSpringsBackWhenReleased) {
    RectTransform* rect = nullptr;
    ScrollRect* scroll = MakeList(rect);

    Input::PostTouchDown(0, Screen({0.0f, 50.0f}));
    Frames(1);
    for (int step = 1; step <= 5; ++step) {
        Input::PostTouchMove(0, Screen({0.0f, 50.0f - 30.0f * static_cast<float>(step)}));
        Frames(1);
    }
    // pulled down 150 pixels past the top: it follows, but less
    const float pulled = rect->anchoredPosition().y;
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -150.0f);
    Input::PostTouchUp(0, Screen({0.0f, -100.0f}));
    Frames(3);
    EXPECT_GT(rect->anchoredPosition().y, pulled);
    Frames(60);
    EXPECT_NEAR(rect->anchoredPosition().y, 0.0f, 0.5f);
    EXPECT_EQ(scroll->OutOfBounds(), Vector2::zero());

    // a flick inside the bounds keeps going after the release, then stops
    Drag(Screen({0.0f, 0.0f}), {0.0f, 20.0f}, 3, 2);
    const float released = rect->anchoredPosition().y;
    Frames(120);
    EXPECT_GT(rect->anchoredPosition().y, released);
    EXPECT_LE(rect->anchoredPosition().y, 400.0f + 0.5f);  // never left past the bottom
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(UiInteraction, AListScrollsToANormalisedPositionStopsOnRequestAndSnapsToItsStep) {
    RectTransform* rect = nullptr;
    ScrollRect* scroll = MakeList(rect);

    // 600 of content in a 200 view: 400 of range; 1 shows the top, 0 the bottom
    struct Case {
        float normalised;
        float contentY;
    };
    for (const Case c : {Case{1.0f, 0.0f}, Case{0.0f, 400.0f}, Case{0.25f, 300.0f}, Case{-3.0f, 400.0f}, Case{7.0f, 0.0f}}) {
        scroll->SetVerticalNormalizedPosition(c.normalised);
        EXPECT_NEAR(rect->anchoredPosition().y, c.contentY, 0.01f) << c.normalised;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), std::clamp(c.normalised, 0.0f, 1.0f), 1e-5f);
    }
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f) << "as wide as its view: nothing to scroll";
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);

    // a slow flick up from the top: it comes to rest inside the list, past where it was let go
    auto flick = [&] {
        scroll->SetVerticalNormalizedPosition(1.0f);
        Drag(Screen({0.0f, 0.0f}), {0.0f, 5.0f}, 6, 1);
    };
    flick();
    const float flung = rect->anchoredPosition().y;
    scroll->StopMovement();
    Frames(30);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, flung) << "stopped where it was";
    flick();
    Frames(240);
    const float free = rect->anchoredPosition().y;
    ASSERT_GT(free, 60.0f);
    ASSERT_LT(free, 350.0f);
    ASSERT_GT(std::fabs(free - std::round(free / 100.0f) * 100.0f), 5.0f) << "a free rest off the steps";

    // steps of 100 from the top: it rests on the one nearest to where it would have stopped
    scroll->SetSnapStep({0.0f, 100.0f});
    flick();
    Frames(240);
    const float rested = rect->anchoredPosition().y;
    EXPECT_NEAR(rested, std::round(free / 100.0f) * 100.0f, 0.01f) << "free " << free;
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(UiInteraction, TogglesInAGroupKeepOneOnAndShowTheirCheck) {
    auto* group = root_->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    Image* checks[3];
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* node = Node("toggle", {-300.0f + 300.0f * static_cast<float>(i), 0.0f}, {100.0f, 100.0f});
        checks[i] = Node("check", {0.0f, 0.0f}, {40.0f, 40.0f}, node)->GetComponent<Image>();
        checks[i]->SetRaycastTarget(false);
        toggles[i] = node->AddComponent<Toggle>();
        toggles[i]->SetCheckGraphic(checks[i]);
        toggles[i]->SetGroup(group);
        toggles[i]->SetOnValueChanged([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    toggles[0]->SetIsOn(true);
    Input::PostTap(Screen({300.0f, 0.0f}));
    Frames(3);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(checks[0]->enabled());
    EXPECT_TRUE(checks[2]->enabled());
    // the one that is on stays on, unless the group allows switching off
    Input::PostTap(Screen({300.0f, 0.0f}));
    Frames(3);
    EXPECT_TRUE(toggles[2]->isOn());
    group->SetAllowSwitchOff(true);
    Input::PostTap(Screen({300.0f, 0.0f}));
    Frames(3);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+", "2-"}));
}

TEST_F(UiInteraction, AnEventTriggerHearsAButtonsPressAndLeavesTheDragToItsList) {
    GameObject* list = Node("list", {0.0f, 0.0f}, {600.0f, 600.0f});
    auto* drag = list->AddComponent<DragRecorder>();
    int clicks = 0;
    Button* button = MakeButton("shoot", {0.0f, 0.0f}, clicks, list);
    auto* trigger = button->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> heard;
    trigger->Add(EventTriggerType::PointerDown, [&](const PointerEventData&) { heard.push_back("down"); });
    trigger->Add(EventTriggerType::PointerUp, [&](const PointerEventData&) { heard.push_back("up"); });
    trigger->Add(EventTriggerType::PointerDown, [&](const PointerEventData&) { heard.push_back("down2"); });

    // held across frames, then released on the button: both the trigger and the button hear it
    Input::PostTouchDown(0, Screen({0.0f, 0.0f}));
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "down2"}));
    EXPECT_EQ(button->state(), Button::State::Pressed);
    Input::PostTouchUp(0, Screen({0.0f, 0.0f}));
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "down2", "up"}));
    EXPECT_EQ(clicks, 1);

    // without drag callbacks the list still scrolls; the drag ends the press with an up
    heard.clear();
    Drag(Screen({0.0f, 0.0f}), {0.0f, 40.0f}, 1, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "down2", "up"}));
    ASSERT_FALSE(drag->events.empty());
    EXPECT_EQ(drag->events.front(), "begin");
    EXPECT_EQ(clicks, 1);

    // with one, the trigger takes the drag itself
    int dragged = 0;
    trigger->Add(EventTriggerType::Drag, [&](const PointerEventData&) { ++dragged; });
    drag->events.clear();
    Drag(Screen({0.0f, 0.0f}), {0.0f, 40.0f}, 1, 2);
    EXPECT_EQ(dragged, 1);
    EXPECT_TRUE(drag->events.empty());
}

}  // namespace
}  // namespace engine
