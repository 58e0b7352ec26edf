/*
 * Drives the tap handler with posted finger input over a small scene of colliders and UI images,
 * and checks what it passes to its callback. The fixture builds the scene and adds the component
 * without initialising it; InitWithLog then supplies a callback that turns each call into text.
 * TapAndTake posts fingers, runs one frame and returns the texts produced, so a test compares
 * plain strings.
 */
#include "core/TouchCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/MainCamera.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// A 1280 x 720 screen over a camera that sees 100 pixels per world unit, centred on the
// origin: screen (640 + 100x, 360 + 100y) is world (x, y).
//
//   world: "hero" (tagged, a 2 x 1 box at the origin) with "rival" (tagged) behind it at
//          depth 2 and "crate" (untagged) between them at depth 1; "rock" (untagged) at x 3.
//   UI:    "close" on the UI layer over the hero's right end (screen 680..720);
//          "panel" on the default layer over empty ground (screen 290..390) and over the
//          rock (screen 890..990).
class TouchCtrlTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // 3.6 is half the visible height in world units: 720 pixels over 7.2 units give the 100
        // pixels per unit used throughout.
        testing_support::MakeMainCamera(3.6f);

        WorldBox("hero", 0.0f, 0.0f, "lobby_char", {2.0f, 1.0f});
        WorldBox("rival", 0.0f, 2.0f, "lobby_char", {2.0f, 1.0f});
        WorldBox("crate", 0.0f, 1.0f, "Untagged", {2.0f, 1.0f});
        WorldBox("rock", 3.0f, 0.0f, "Untagged", {1.0f, 1.0f});

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1280.0f, 720.0f});
        // Positions are offsets from the screen centre: 640 + 60 = 700, and half the width of 40
        // on either side gives 680..720.
        UiImage(canvas, "close", {60.0f, 0.0f}, {40.0f, 40.0f}, 5);
        UiImage(canvas, "panel", {-300.0f, 0.0f}, {100.0f, 100.0f}, 0);
        UiImage(canvas, "panel", {300.0f, 0.0f}, {100.0f, 100.0f}, 0);

        ctrl = GameObject::Create("TouchCtrl")->AddComponent<TouchCtrl>();
    }

    void InitWithLog() {
        ctrl->Init("lobby_char", [this](const std::vector<engine::Transform*>* tapped) {
            // A null pointer and an empty list mean different things: nothing was hit, or only
            // untagged objects were. They are logged as "none" and "[]".
            if (!tapped) {
                calls.push_back("none");
                return;
            }
            std::string text = "[";
            // The text begins as "[", so a length above 1 means a name is already there and a
            // space is needed.
            for (const engine::Transform* t : *tapped) text += (text.size() > 1 ? " " : "") + t->gameObject()->name();
            calls.push_back(text + "]");
        });
    }

    std::vector<std::string> TapAndTake(const std::vector<Vector2>& fingers) {
        // Fingers are numbered from 0 in list order, so several positions become separate fingers
        // going down in the same frame.
        int finger = 0;
        for (const Vector2& at : fingers) engine::Input::PostTap(at, finger++);
        Frames(1);
        std::vector<std::string> taken;
        // The swap also empties the log, so the next tap starts clean and a later check of calls
        // sees only newer entries.
        taken.swap(calls);
        return taken;
    }

    static void WorldBox(const char* name, float x, float z, const char* tag, const Vector2& size) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition({x, 0.0f, z});
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
    }

    static void UiImage(GameObject* canvas, const char* name, const Vector2& at, const Vector2& size, int layer) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(canvas->transform(), false);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        go->AddComponent<engine::Image>();
        go->SetLayer(layer);
    }

    TouchCtrl* ctrl = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TouchCtrlTest, ATapReportsTheTaggedWorldObjectsUnderIt) {
    InitWithLog();
    EXPECT_EQ(ctrl->UILayer, 5) << "the layer named \"UI\"";
    struct Case {
        const char* name;
        Vector2 at;
        std::vector<std::string> expected;
    };
    // The rock's tap at (940, 380) is also over the right "panel", yet it is reported. An element
    // on the UI layer blocks a tap even above a tagged object, while one on another layer matters
    // only when no world object is hit, as at (340, 360).
    const Case cases[] = {
        {"tagged objects, nearest first, the untagged one between them left out", {600.0f, 360.0f},
         {"[hero rival]"}},
        {"only an untagged object: an empty list", {940.0f, 380.0f}, {"[]"}},
        {"nothing: no list", {1100.0f, 360.0f}, {"none"}},
        {"a UI element of the UI layer over the hero: ignored", {700.0f, 360.0f}, {}},
        {"nothing, but the finger is over a UI object: ignored", {340.0f, 360.0f}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TapAndTake({c.at}), c.expected);
        // Every case uses finger 0, so it has to be up again before the next one can count as
        // going down.
        Frames(1);  // the lift
    }
}

TEST_F(TouchCtrlTest, TwoFingersDownInOneFrameAreTwoTapsInEngineOrder) {
    InitWithLog();
    EXPECT_EQ(TapAndTake({{1100.0f, 360.0f}, {600.0f, 360.0f}}), (std::vector<std::string>{"none", "[hero rival]"}));
    Frames(1);
    EXPECT_TRUE(calls.empty()) << "a finger is a tap in the frame it goes down only";
}

TEST_F(TouchCtrlTest, NoTapIsReadWhilePausedSwitchedOffOrBeforeInit) {
    EXPECT_TRUE(TapAndTake({{600.0f, 360.0f}}).empty()) << "before Init: nothing to call, nothing breaks";
    // Lets the finger lift before Init, so the early tap cannot run into the ones that follow.
    Frames(1);
    InitWithLog();

    // The time scale is global engine state; it is set back to 1 below, or the taps after it would
    // be ignored for the wrong reason.
    engine::Time::SetTimeScale(0.0f);
    EXPECT_TRUE(TapAndTake({{600.0f, 360.0f}}).empty());
    Frames(1);
    engine::Time::SetTimeScale(1.0f);

    ctrl->SetUpdate(false);
    EXPECT_TRUE(TapAndTake({{600.0f, 360.0f}}).empty());
    Frames(1);
    ctrl->SetUpdate(true);
    // The same tap now gets through, which shows that the empty results above came from the pause
    // and the switch and not from the position.
    EXPECT_EQ(TapAndTake({{600.0f, 360.0f}}), (std::vector<std::string>{"[hero rival]"}));
}

}  // namespace
