/*
 * Checks the order of work within a frame, the clock, the main-thread queue and the frame hooks by
 * stepping the runtime by hand. Behaviours, routines and hooks append a line to one shared list as
 * they run, and the tests compare that list with the expected sequence. Step lengths are chosen
 * around the fixed step of 0.02 s, so that it is known how many fixed steps a frame holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "support/RuntimeFixture.h"

namespace engine_test {
namespace {

using namespace engine;

// One list for the whole process, so a test clears it before it starts to record.
std::vector<std::string>& Order() {
    static std::vector<std::string> lines;
    return lines;
}

class Phases : public Behaviour {
protected:
    void Start() override { Order().push_back("Start"); }
    void FixedUpdate() override { Order().push_back("FixedUpdate"); }
    void Update() override { Order().push_back("Update"); }
    void LateUpdate() override { Order().push_back("LateUpdate"); }
    void OnDestroy() override { Order().push_back("OnDestroy"); }
};

// Each line is noted after its wait, so it shows the point of the frame at which that wait
// resumes.
Routine Waits() {
    co_await WaitForFixedUpdate{};
    Order().push_back("routine: fixed step");
    co_await NextFrame{};
    Order().push_back("routine: next frame");
    co_await WaitForEndOfFrame{};
    Order().push_back("routine: end of frame");
}

class FrameOrder : public testing_support::RuntimeFixture {
protected:
    void TearDown() override {
        // Hooks are registered with the runtime and not with an object, so they are taken out by
        // id here. Tests must add each id they get to this list.
        for (int id : hooks) Runtime::RemoveHook(id);
        RuntimeFixture::TearDown();
    }
    std::vector<int> hooks;
};

// The order written in engine/runtime/Runtime.h, observed in one frame.
TEST_F(FrameOrder, OneFrameRunsItsPhasesInTheDocumentedOrder) {
    Order().clear();
    hooks.push_back(Runtime::AddHook(FramePhase::FrameStart, [] { Order().push_back("input"); }));
    hooks.push_back(Runtime::AddHook(FramePhase::PhysicsStep, [] { Order().push_back("physics"); }));
    hooks.push_back(Runtime::AddHook(FramePhase::AfterLateUpdate, [] { Order().push_back("tweens"); }));
    hooks.push_back(Runtime::AddHook(FramePhase::Render, [] { Order().push_back("render"); }));
    SceneManager::RegisterScene("OrderNext", [] { Order().push_back("scene built"); });

    auto* phases = GameObject::Create("Phases")->AddComponent<Phases>();
    phases->StartCoroutine(Waits());
    MainThread::Post([] { Order().push_back("main-thread callback"); });
    // Destroy and LoadScene are both requested before the frame, yet take effect at its end: the
    // behaviour still goes through all its phases, and OnDestroy comes before the new scene is
    // built. The routine notes only its fixed step, as its next wait would end in a frame the
    // object does not live to see.
    Destroy(phases->gameObject());
    SceneManager::LoadScene("OrderNext");

    // 0.02 s: exactly one fixed step in this frame
    Runtime::Step(0.02f);
    EXPECT_EQ(Order(), (std::vector<std::string>{
                           "input", "main-thread callback", "Start", "FixedUpdate", "physics",
                           "routine: fixed step", "Update", "LateUpdate", "tweens", "render", "OnDestroy",
                           "scene built"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "OrderNext");
}

TEST_F(FrameOrder, RoutineWaitsResumeInTheirPhases) {
    Order().clear();
    hooks.push_back(Runtime::AddHook(FramePhase::Render, [] { Order().push_back("render"); }));
    auto* phases = GameObject::Create("Phases")->AddComponent<Phases>();
    Runtime::Step(0.01f);  // Start; no fixed step yet
    Order().clear();
    // Runs up to its first wait right here and notes nothing yet. The 0.01 s left over from the
    // step above and the 0.01 s below make up one fixed step.
    phases->StartCoroutine(Waits());
    Runtime::Step(0.01f);  // reaches 0.02: one fixed step
    // Too short for another fixed step, so this frame has none. The wait for the next frame began
    // during the previous frame's fixed step and was not resumed by that same frame's Update.
    Runtime::Step(0.001f);
    EXPECT_EQ(Order(), (std::vector<std::string>{
                           "FixedUpdate", "routine: fixed step", "Update", "LateUpdate", "render",  // frame 2
                           "Update", "routine: next frame", "LateUpdate", "render", "routine: end of frame"}));
}

TEST_F(FrameOrder, TimeFollowsScaleCapAndFixedSteps) {
    struct Counter : Behaviour {
        int fixed = 0;
        float fixedDelta = 0.0f;
        void FixedUpdate() override {
            ++fixed;
            fixedDelta = Time::deltaTime();
        }
    };
    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    // 60 frames of 1/60 s make 1 s, which holds 50 fixed steps of 0.02 s. Inside FixedUpdate,
    // deltaTime gives the fixed step and not the frame's length.
    Headless::StepFrames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    // At scale 0 the 30 frames add 0.5 s to unscaled time only, from 1.0 to 1.5, and no fixed step
    // runs.
    Time::SetTimeScale(0.0f);
    Headless::StepFrames(30);
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::unscaledTime(), 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);

    // a long frame is capped in scaled time only
    Time::SetTimeScale(2.0f);
    // The cap is applied before the scale, hence twice the maximum. Unscaled time takes the full
    // second, which brings real time to 2.5.
    Runtime::Step(1.0f);
    EXPECT_NEAR(Time::deltaTime(), 2.0f * Time::maximumDeltaTime(), 1e-5f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.5f, 1e-5f);

    // headless helpers
    Time::SetTimeScale(1.0f);
    float scaledBefore = Time::time();
    // Moves real time from 2.5 to 3.0 while scaled time stands still, and leaves the time scale at
    // 1 afterwards.
    Headless::AdvanceRealtime(0.5f);
    EXPECT_FLOAT_EQ(Time::time(), scaledBefore);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    int frames = 0;
    // The condition turns true at its fifth test, within the limit of 10; the second call runs out
    // of its 3 frames and returns false.
    EXPECT_TRUE(Headless::RunUntil([&] { return ++frames == 5; }, 10));
    EXPECT_FALSE(Headless::RunUntil([] { return false; }, 3));
}

TEST_F(FrameOrder, MainThreadQueueTakesWorkFromOtherThreads) {
    int ran = 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&ran] {
            // The counter needs no lock: workers only post, and the increments run on the main
            // thread during the step, after the workers have been joined. 4 workers with 25 posts
            // each make 100.
            for (int j = 0; j < 25; ++j) MainThread::Post([&ran] { ++ran; });
        });
    }
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(ran, 0);
    Headless::StepFrames(1);
    EXPECT_EQ(ran, 100);
}

// A hook that adds and removes hooks while its phase runs: enough additions to move the
// list, a hook that removes itself (its capture read after), and one removed by another.
TEST_F(FrameOrder, HooksAddedOrRemovedDuringTheirPhaseRunFromTheNextCallOrNeverAgain) {
    for (FramePhase phase :
         {FramePhase::FrameStart, FramePhase::PhysicsStep, FramePhase::AfterLateUpdate, FramePhase::Render}) {
        SCOPED_TRACE(static_cast<int>(phase));
        Runtime::ResetForTests();
        std::vector<std::string> calls;
        int removedByOther = 0;
        int self = 0;
        bool added = false;
        // Long enough to live on the heap, so reading a copy held by a hook that was freed or
        // moved while running would show up.
        const std::string pad(100, 'h');
        hooks.push_back(Runtime::AddHook(phase, [&, phase, pad] {
            calls.push_back("adder");
            if (added) return;
            added = true;
            for (int i = 0; i < 40; ++i) hooks.push_back(Runtime::AddHook(phase, [] {}));
            hooks.push_back(Runtime::AddHook(phase, [&calls] { calls.push_back("added"); }));
            Runtime::RemoveHook(removedByOther);
            calls.push_back("adder still has " + std::to_string(pad.size()));
        }));
        // The id is known only once AddHook has returned, so the lambda reads it by reference when
        // it runs.
        self = Runtime::AddHook(phase, [&, pad] {
            Runtime::RemoveHook(self);
            calls.push_back("self-removing read " + std::to_string(pad.size()));
        });
        hooks.push_back(self);
        removedByOther = Runtime::AddHook(phase, [&calls] { calls.push_back("never: removed"); });
        hooks.push_back(removedByOther);

        Frames(2, 0.02f);  // one fixed step a frame
        // In the first frame the adder removes the third hook before its turn comes, and the hooks
        // it adds wait. In the second the adder returns early, the self-removing hook is gone and
        // the added one runs.
        EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder still has 100", "self-removing read 100", "adder",
                                                   "added"}));
        // The hooks refer to locals of this pass of the loop, so they must go before it ends. Some
        // ids were already removed above and are simply passed again.
        for (int id : hooks) Runtime::RemoveHook(id);
        hooks.clear();
    }
}

}  // namespace
}  // namespace engine_test
