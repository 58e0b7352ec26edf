/*
 * Checks that awaiting WaitFor::Frames resumes a coroutine after the given number of frames, and
 * that a count below one logs an error and does not wait. The routine notes the frame number
 * before and after the wait, and the tests compare the two.
 */
#include "core/WaitFor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "support/RuntimeFixture.h"

namespace {

class Host : public engine::Behaviour {};

// The vector must outlive the routine, which keeps only the pointer.
engine::Routine WaitThenNote(int frames, std::vector<int>* notes) {
    notes->push_back(engine::Time::frameCount());
    co_await WaitFor::Frames(frames);
    notes->push_back(engine::Time::frameCount());
}

class WaitForTest : public testing_support::RuntimeFixture {};

TEST_F(WaitForTest, FramesWaitsExactlyThatManyFrames) {
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
    for (int count : {1, 3}) {
        std::vector<int> notes;
        host->StartCoroutine(WaitThenNote(count, &notes));
        // Two frames more than needed, so the second note is there even if resumption comes late,
        // and the difference shows it.
        Frames(count + 2);
        ASSERT_EQ(notes.size(), 2u) << count;
        EXPECT_EQ(notes[1] - notes[0], count);
    }
}

TEST_F(WaitForTest, ACountBelowOneFailsAtTheFirstResumptionAndWaitsNothing) {
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
    for (int count : {0, -4}) {
        engine::LogCapture log;
        std::vector<int> notes;
        // No frame is stepped after this, so both notes must be made inside the call.
        host->StartCoroutine(WaitThenNote(count, &notes));
        EXPECT_TRUE(log.Contains("Cannot wait for less that 1 frame")) << count;
        EXPECT_TRUE(log.Contains("frameCount"));
        ASSERT_EQ(notes.size(), 2u) << "the awaiting routine goes on in the same frame";
        EXPECT_EQ(notes[1], notes[0]);
    }
}

}  // namespace
