/*
 * Checks the platform helpers for network access, clipboard and camera blur against the engine
 * state they read or change. Each test sets that state directly, calls the helper and compares the
 * result; the fixture then resets what would outlive the test.
 */
#include <gtest/gtest.h>

#include "core/UtilPlatform.h"
#include "engine/base/Log.h"
#include "engine/net/Reachability.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBlur.h"
#include "engine/runtime/Application.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::NetworkReachability;

class UtilPlatform : public testing_support::RuntimeFixture {
protected:
    // The reachability override and the application state are static, so without this reset they
    // would carry over into later tests.
    void TearDown() override {
        engine::Reachability::SetOverride(std::nullopt);
        engine::Application::ResetForTests();
        RuntimeFixture::TearDown();
    }
};

TEST_F(UtilPlatform, NetworkAbleByLinkKind) {
    struct Case {
        NetworkReachability link;
        bool onlyWifi;
        bool expected;
    };
    const Case cases[] = {
        {NetworkReachability::CarrierData, true, false}, {NetworkReachability::CarrierData, false, true},
        {NetworkReachability::LocalArea, true, true},    {NetworkReachability::LocalArea, false, true},
        {NetworkReachability::NotReachable, false, false},
    };
    for (const Case& c : cases) {
        engine::Reachability::SetOverride(c.link);
        EXPECT_EQ(Util::IsNetworkAble(c.onlyWifi), c.expected) << static_cast<int>(c.link) << " " << c.onlyWifi;
    }
}

TEST_F(UtilPlatform, ClipboardKeepsTheTextAndLogsIt) {
    // The capture has to exist before the call, or the logged line would be missed.
    engine::LogCapture log;
    Util::Clipboard("player-42");
    EXPECT_EQ(engine::Application::Clipboard(), "player-42");
    EXPECT_TRUE(log.Contains("copy clipboard data\nplayer-42"));
}

// Walks through the missing pieces in order: no camera, a camera without the effect, then a tagged
// camera with it.
TEST_F(UtilPlatform, CameraBlurFollowsTheMainCamerasEffect) {
    EXPECT_FALSE(Util::IsCameraBlur());
    Util::SetCameraBlur(true);  // no camera: nothing

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    Util::SetCameraBlur(true);  // no effect on it: nothing
    EXPECT_FALSE(Util::IsCameraBlur());

    cameraObject->SetTag("MainCamera");
    auto* blur = cameraObject->AddComponent<engine::CameraBlur>();
    // Switched off first, so the later true reading can only come from SetCameraBlur.
    blur->SetEnabled(false);
    EXPECT_FALSE(Util::IsCameraBlur());
    Util::SetCameraBlur(true);
    EXPECT_TRUE(blur->enabled());
    EXPECT_TRUE(Util::IsCameraBlur());
    Util::SetCameraBlur(false);
    EXPECT_FALSE(Util::IsCameraBlur());
}

}  // namespace
