/*
 * Pins how posted key and touch events become input state that changes once per frame. A test
 * posts events, which stay queued, then calls Frames to let the input phase apply them, and reads
 * the result through the getters or as one line of text from Phases. Queue and state both belong
 * to Input's static interface, so whatever a test leaves behind lasts until
 * Runtime::ResetForTests, which clears them both. Events of one finger that cannot share a frame
 * are spread over the following frames.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

    // GetKeyDown marks the change and lasts one frame, while GetKey reports the state and stays
    // true with no further event.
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
    // Both changes are reported although the key is already up again, so code that polls only
    // GetKey would miss such a short press.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, ReleaseWithoutPressAndQueuedEventsAcrossAResetAreIgnored) {
    // The key was not held, so its release changes nothing and must not report a key up.
    Input::PostKeyUp(KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    Input::PostKeyDown(KeyCode::Escape);
    // The press is still only queued here, so the reset has to empty the queue and not just the
    // held keys.
    Runtime::ResetForTests();
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, MovementKeysAreTrackedOneByOne) {
    Input::PostKeyDown(KeyCode::A);
    Input::PostKeyDown(KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    Input::PostKeyUp(KeyCode::A);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

// One line per frame: the phases of the touches in engine order, "finger:phase".
std::string Phases() {
    // Indexed by the numeric value of the phase, so the names must stay in the order of the enum;
    // a phase without an entry would read past the end.
    static const char* kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::string text;
    for (const Touch& touch : Input::touches()) {
        if (!text.empty()) text += ' ';
        text += std::to_string(touch.fingerId) + ':' + kNames[static_cast<int>(touch.phase)];
    }
    return text;
}

TEST_F(InputTest, AQuickTapBeginsInOneFrameAndEndsInTheNext) {
    Input::PostTap({100.0f, 50.0f}, 3);
    EXPECT_EQ(Input::touchCount(), 0) << "nothing changes before the input phase";
    Frames(1);
    ASSERT_EQ(Phases(), "3:Began");
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 100.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 50.0f);
    // The tap posted its down and up together, but the up is held back one frame so that Began can
    // be seen.
    Frames(1);
    EXPECT_EQ(Phases(), "3:Ended");
    Frames(1);
    EXPECT_EQ(Phases(), "");
}

TEST_F(InputTest, FingersKeepTheOrderTheyWentDownIn) {
    Input::PostTouchDown(7, {10.0f, 10.0f});
    Input::PostTouchDown(2, {20.0f, 20.0f});
    Frames(1);
    EXPECT_EQ(Phases(), "7:Began 2:Began") << "two fingers down in one frame are two touches";

    Input::PostTouchDown(5, {30.0f, 30.0f});
    Input::PostTouchMove(2, {25.0f, 18.0f});
    Input::PostTouchMove(2, {28.0f, 16.0f});
    Frames(1);
    EXPECT_EQ(Phases(), "7:Stationary 2:Moved 5:Began");
    // The delta counts from the last frame's position: from (20, 20) by way of (25, 18) to (28,
    // 16) gives 28 - 20 = 8 and 16 - 20 = -4.
    EXPECT_FLOAT_EQ(Input::GetTouch(1).deltaPosition.x, 8.0f) << "moves of one frame add up";
    EXPECT_FLOAT_EQ(Input::GetTouch(1).deltaPosition.y, -4.0f);

    Input::PostTouchUp(7, {11.0f, 12.0f});
    Input::PostTouchCancel(5);
    Frames(1);
    EXPECT_EQ(Phases(), "7:Ended 2:Stationary 5:Canceled");
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 12.0f) << "an ended touch is where it was lifted";
    EXPECT_FLOAT_EQ(Input::GetTouch(1).deltaPosition.x, 0.0f);
    // Ended and canceled touches stay listed for the frame that reports them and then drop out, so
    // finger 2 slides from index 1 to index 0.
    Frames(1);
    EXPECT_EQ(Phases(), "2:Stationary");
}

TEST_F(InputTest, EventsThatCannotShowInOneFrameWaitInOrder) {
    struct Case {
        const char* name;
        void (*post)();
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"down, up, down again",
         [] {
             // Each event needs a phase of its own, so three events posted at once take three
             // frames; the fourth frame shows the finger still down.
             Input::PostTouchDown(1, {1.0f, 1.0f});
             Input::PostTouchUp(1, {1.0f, 1.0f});
             Input::PostTouchDown(1, {2.0f, 2.0f});
         },
         {"1:Began", "1:Ended", "1:Began", "1:Stationary"}},
        {"down and cancel",
         [] {
             Input::PostTouchDown(4, {1.0f, 1.0f});
             Input::PostTouchCancel(4);
         },
         {"4:Began", "4:Canceled", ""}},
        {"a tap does not hold back another finger",
         [] {
             // Waiting is per finger: the up of finger 1 is put off, yet finger 2 begins in the
             // same frame.
             Input::PostTap({1.0f, 1.0f}, 1);
             Input::PostTouchDown(2, {5.0f, 5.0f});
         },
         {"1:Began 2:Began", "1:Ended 2:Stationary", "2:Stationary"}},
        {"moves and lifts of a finger that is not down",
         [] {
             Input::PostTouchMove(9, {1.0f, 1.0f});
             Input::PostTouchUp(9, {1.0f, 1.0f});
             Input::PostTouchCancel(9);
         },
         {"", ""}},
        {"a repeated down is a move",
         [] {
             // The second down is folded into the frame of the first, so it shows neither a second
             // Began nor a Moved one frame later.
             Input::PostTouchDown(1, {1.0f, 1.0f});
             Input::PostTouchDown(1, {3.0f, 1.0f});
         },
         {"1:Began", "1:Stationary"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases reuse finger ids and some leave a finger down, so without the reset a touch would
        // carry over into the next case. It must precede post, or it would drop the events just
        // queued.
        Runtime::ResetForTests();
        c.post();
        for (const std::string& expected : c.frames) {
            Frames(1);
            EXPECT_EQ(Phases(), expected);
        }
    }
}

TEST_F(InputTest, AResetLiftsEveryFingerAndDropsQueuedOnes) {
    Input::PostTouchDown(1, {1.0f, 1.0f});
    Frames(1);
    // Finger 1 is already a touch and finger 2 only a queued event, so the reset is checked
    // against both.
    Input::PostTouchDown(2, {1.0f, 1.0f});
    Runtime::ResetForTests();
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
