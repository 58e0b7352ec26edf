#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "support/RuntimeFixture.h"

namespace engine {
namespace {

class InputTest : public testing_support::RuntimeFixture {};

TEST_F(InputTest, PostedKeysCountFromTheNextFrameForThatFrameOnly) {
    Input::PostKeyDown(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "nothing changes before the input phase";
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape)) << "held until released";

    Input::PostKeyUp(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesBothCount) {
    Input::PostKeyPress(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ReleaseWithoutPressAndQueuedEventsAcrossAResetAreIgnored) {
    Input::PostKeyUp(KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    Input::PostKeyDown(KeyCode::Escape);
    Runtime::ResetForTests();
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace engine
