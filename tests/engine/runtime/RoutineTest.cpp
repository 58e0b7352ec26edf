#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"
#include "support/RuntimeFixture.h"

namespace engine_test {
namespace {

using namespace engine;

class Host : public Behaviour {};

class Routines : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }

    // Starts a routine that awaits `wait` once, then notes the frame; runs up to `limit`
    // frames and returns how many frames after the start it resumed (-1: never).
    template <class Wait>
    int FramesUntilResumed(Wait wait, int limit = 400) {
        int startFrame = Time::frameCount();
        int resumed = -1;
        auto routine = [](Wait w, int* out) -> Routine {
            co_await std::move(w);
            *out = Time::frameCount();
        };
        host->StartCoroutine(routine(std::move(wait), &resumed));
        for (int i = 0; i < limit && resumed < 0; ++i) Frames(1);
        return resumed < 0 ? -1 : resumed - startFrame;
    }

    Host* host = nullptr;
};

struct ScaleCase {
    float scale;
    int seconds;    // WaitForSeconds{1}
    int realtime;   // WaitForSecondsRealtime{1}
    int nextFrame;  // NextFrame
    int fixed;      // WaitForFixedUpdate, started after the first frame
};

TEST_F(Routines, EveryWaitKindUnderTimeScales) {
    // at 60 frames a second; -1 means it never resumed within 400 frames
    const ScaleCase cases[] = {
        {1.0f, 60, 60, 1, 1},
        {0.5f, 120, 60, 1, 2},
        {0.0f, -1, 60, 1, -1},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE("time scale " + std::to_string(c.scale));
        Runtime::ResetForTests();
        host = GameObject::Create("Host")->AddComponent<Host>();
        Frames(1);
        Time::SetTimeScale(c.scale);
        EXPECT_EQ(FramesUntilResumed(WaitForSeconds{1.0f}), c.seconds);
        EXPECT_EQ(FramesUntilResumed(WaitForSecondsRealtime{1.0f}), c.realtime);
        EXPECT_EQ(FramesUntilResumed(NextFrame{}), c.nextFrame);
        EXPECT_EQ(FramesUntilResumed(WaitForFixedUpdate{}), c.fixed);
        EXPECT_EQ(FramesUntilResumed(WaitForEndOfFrame{}), 1);  // started between frames: the next one's end
    }
}

TEST_F(Routines, ConditionsAreTestedAtOnceThenOncePerFrame) {
    int calls = 0;
    EXPECT_EQ(FramesUntilResumed(WaitUntil{[&] { ++calls; return true; }}), 0);
    EXPECT_EQ(calls, 1);
    calls = 0;
    EXPECT_EQ(FramesUntilResumed(WaitUntil{[&] { return ++calls >= 4; }}), 3);
    EXPECT_EQ(calls, 4);
    calls = 0;
    EXPECT_EQ(FramesUntilResumed(WaitWhile{[&] { return ++calls < 3; }}), 2);
    Time::SetTimeScale(0.0f);
    calls = 0;
    EXPECT_EQ(FramesUntilResumed(WaitUntil{[&] { return ++calls >= 2; }}), 1);  // conditions ignore the time scale
}

Routine Steps(std::vector<std::string>& out, std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back(name + std::to_string(i));
        co_await NextFrame{};
    }
    out.push_back(name + " done");
}

Routine Outer(std::vector<std::string>& out) {
    out.push_back("outer start");
    co_await Steps(out, "a", 2);
    out.push_back("outer after a");
    co_await Steps(out, "b", 0);  // finishes in its first step: no frame passes
    out.push_back("outer end");
}

TEST_F(Routines, AwaitingARoutineRunsItAsAPartAndGoesOnWhenItEnds) {
    std::vector<std::string> out;
    Coroutine handle = host->StartCoroutine(Outer(out));
    // the first step ran in the calling frame
    EXPECT_EQ(out, (std::vector<std::string>{"outer start", "a0"}));
    EXPECT_TRUE(handle.IsRunning());
    Frames(1);
    EXPECT_EQ(out.back(), "a1");
    Frames(1);
    EXPECT_EQ(out, (std::vector<std::string>{"outer start", "a0", "a1", "a done", "outer after a", "b done",
                                             "outer end"}));
    EXPECT_FALSE(handle.IsRunning());
}

Routine WaitFor(Coroutine other, bool& passed) {
    co_await other;
    passed = true;
}

TEST_F(Routines, StoppedOneByOneAllAtOnceAndWhenTheObjectGoesInactiveOrDies) {
    std::vector<std::string> out;
    Coroutine a = host->StartCoroutine(Steps(out, "a", 100));
    Coroutine b = host->StartCoroutine(Steps(out, "b", 100));
    bool waiterPassed = false;
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    other->StartCoroutine(WaitFor(a, waiterPassed));

    host->StopCoroutine(a);
    other->StopCoroutine(b);  // not its routine: nothing happens
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    Frames(1);
    EXPECT_TRUE(waiterPassed);  // a waiter of a stopped routine goes on
    host->StopAllCoroutines();
    EXPECT_FALSE(b.IsRunning());

    // deactivating a parent stops routines below it; disabling the behaviour does not
    GameObject* parent = GameObject::Create("Parent");
    host->transform()->SetParent(parent->transform());
    Coroutine c = host->StartCoroutine(Steps(out, "c", 100));
    host->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(c.IsRunning());
    parent->SetActive(false);
    EXPECT_FALSE(c.IsRunning());
    LogCapture log;
    EXPECT_FALSE(host->StartCoroutine(Steps(out, "d", 1)).IsRunning());
    EXPECT_TRUE(log.Contains("inactive"));

    parent->SetActive(true);
    Coroutine e = host->StartCoroutine(Steps(out, "e", 100));
    Destroy(parent);
    EXPECT_TRUE(e.IsRunning());
    Frames(1);
    EXPECT_FALSE(e.IsRunning());
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 0);
}

Routine SelfDestroying(Host* self, std::vector<std::string>& out, bool immediate) {
    out.push_back("before");
    co_await NextFrame{};
    if (immediate) {
        DestroyImmediate(self->gameObject());
    } else {
        Destroy(self->gameObject());
    }
    out.push_back("after destroy");
    co_await NextFrame{};
    out.push_back("never");
}

TEST_F(Routines, ADestroyInsideARoutineEndsItAtItsNextWait) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "immediate" : "deferred");
        Runtime::ResetForTests();
        host = GameObject::Create("Host")->AddComponent<Host>();
        Ref<Host> ref = host;
        std::vector<std::string> out;
        Coroutine routine = host->StartCoroutine(SelfDestroying(host, out, immediate));
        Frames(3);
        EXPECT_FALSE(ref);
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_EQ(out, (std::vector<std::string>{"before", "after destroy"}));
    }
}

Routine Part(std::vector<std::string>& out) {
    out.push_back("part ran");
    co_await NextFrame{};
    out.push_back("part went on");
}

enum class NextAwait { Part, ReadyCondition, EndedHandle };

Routine StopsItself(Host* self, std::vector<std::string>& out, NextAwait next, bool destroy) {
    Coroutine ended = self->StartCoroutine(Steps(out, "x", 0));
    if (destroy) {
        DestroyImmediate(self->gameObject());
    } else {
        self->gameObject()->SetActive(false);
    }
    switch (next) {
        case NextAwait::Part: co_await Part(out); break;
        case NextAwait::ReadyCondition: co_await WaitUntil{[] { return true; }}; break;
        case NextAwait::EndedHandle: co_await ended; break;
    }
    out.push_back("went on after its stop");
}

// A routine stopped by its own step goes no further than its next await, whatever it awaits:
// nothing after it runs, and a part it would start there never runs on the dead object.
TEST_F(Routines, ARoutineStoppedFromItsOwnStepPassesNoFurtherAwait) {
    for (NextAwait next : {NextAwait::Part, NextAwait::ReadyCondition, NextAwait::EndedHandle}) {
        for (bool destroy : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(next)) + (destroy ? " destroyed" : " deactivated"));
            Runtime::ResetForTests();
            host = GameObject::Create("Host")->AddComponent<Host>();
            std::vector<std::string> out;
            host->StartCoroutine(StopsItself(host, out, next, destroy));
            Frames(2);
            EXPECT_EQ(out, (std::vector<std::string>{"x done"}));
            EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 0);
        }
    }
}

Routine Failing(std::vector<std::string>& out) {
    out.push_back("failing starts");
    co_await NextFrame{};
    throw std::runtime_error("broken step");
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutineAndIsLogged) {
    LogCapture log;
    std::vector<std::string> out;
    Coroutine bad = host->StartCoroutine(Failing(out));
    host->StartCoroutine(Steps(out, "g", 3));
    Frames(5);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(out.back(), "g done");
    EXPECT_TRUE(log.Contains("broken step"));
    EXPECT_TRUE(log.Contains("Host"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Conditions awaited in place inside a loop, capturing a Ref: the pattern windows and stage
// flows use to wait for an object. Each wait must release what it captured exactly once.
Routine WaitOnTarget(Ref<GameObject> target, int* rounds) {
    for (int i = 0; i < 3; ++i) {
        int polls = 0;
        co_await WaitUntil{[target, &polls] { return target && ++polls >= 2; }};
        co_await WaitWhile{[target, &polls] { return target && ++polls < 4; }};
        ++*rounds;
    }
}

TEST_F(Routines, ConditionsCapturingRefsAwaitedInPlaceInALoop) {
    GameObject* target = GameObject::Create("Target");
    Ref<GameObject> watcher = target;
    int rounds = 0;
    Coroutine running = host->StartCoroutine(WaitOnTarget(target, &rounds));
    Frames(30);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(running.IsRunning());
    ASSERT_TRUE(watcher);
    Object::DestroyImmediate(target);
    EXPECT_FALSE(watcher);
    EXPECT_FALSE(watcher.IsUnset());
}

enum class SelfStop { Deactivate, Destroy, StopAll, StopOwnHandle, StopParentOfPart };

struct SelfStopCase {
    const char* name;
    SelfStop action;
    bool atOnce;  // in the first test, inside the await; else in a later frame's test
};

// The condition carries a capture larger than any inline buffer and reads it after its
// action, so a condition freed while it runs is seen by the sanitizers.
Routine WaitsOnSelfStoppingCondition(Host* self, SelfStopCase c, Coroutine* own, std::vector<std::string>& out) {
    int calls = 0;
    const std::string pad(100, 'c');
    co_await WaitUntil{[self, c, own, pad, &calls, &out] {
        if (++calls < (c.atOnce ? 1 : 2)) return false;
        switch (c.action) {
            case SelfStop::Deactivate: self->gameObject()->SetActive(false); break;
            case SelfStop::Destroy: DestroyImmediate(self->gameObject()); break;
            case SelfStop::StopAll: self->StopAllCoroutines(); break;
            case SelfStop::StopOwnHandle:
            case SelfStop::StopParentOfPart: self->StopCoroutine(*own); break;
        }
        out.push_back("condition read " + std::to_string(pad.size()) + " after its stop");
        return true;
    }};
    out.push_back("never: went on after its stop");
}

Routine AwaitsSelfStoppingPart(Host* self, SelfStopCase c, Coroutine* own, std::vector<std::string>& out) {
    co_await WaitsOnSelfStoppingCondition(self, c, own, out);
    out.push_back("never: parent went on");
}

TEST_F(Routines, AConditionThatStopsItsOwnRoutineEndsItAfterItReturns) {
    const SelfStopCase cases[] = {
        {"deactivates at once", SelfStop::Deactivate, true},
        {"deactivates later", SelfStop::Deactivate, false},
        {"destroys at once", SelfStop::Destroy, true},
        {"destroys later", SelfStop::Destroy, false},
        {"stops all at once", SelfStop::StopAll, true},
        {"stops all later", SelfStop::StopAll, false},
        {"stops its own handle later", SelfStop::StopOwnHandle, false},
        {"stops the parent of its part later", SelfStop::StopParentOfPart, false},
    };
    for (const SelfStopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetForTests();
        host = GameObject::Create("Host")->AddComponent<Host>();
        std::vector<std::string> out;
        Coroutine own;
        own = c.action == SelfStop::StopParentOfPart ? host->StartCoroutine(AwaitsSelfStoppingPart(host, c, &own, out))
                                                     : host->StartCoroutine(WaitsOnSelfStoppingCondition(host, c, &own, out));
        Frames(3);
        EXPECT_EQ(out, (std::vector<std::string>{"condition read 100 after its stop"}));
        EXPECT_FALSE(own.IsRunning());
        EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 0);
    }
}

Routine WaitsFrames(std::vector<std::string>& out, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    out.push_back("never: part went on");
}

Routine AwaitsPart(std::vector<std::string>& out) {
    co_await WaitsFrames(out, 100);
    out.push_back("never: parent went on");
}

// Stopping or destroying around a routine that waits inside a part ends both, at once.
TEST_F(Routines, APartWaitingWhileItsParentIsStoppedOrItsObjectDiesEndsWithIt) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        Runtime::ResetForTests();
        host = GameObject::Create("Host")->AddComponent<Host>();
        std::vector<std::string> out;
        Coroutine parent = host->StartCoroutine(AwaitsPart(out));
        Frames(2);
        ASSERT_EQ(RoutineScheduler::Get().RunningCount(), 2);
        if (variant == 0) host->StopCoroutine(parent);
        if (variant == 1) DestroyImmediate(host->gameObject());
        if (variant == 2) Destroy(host->gameObject());
        Frames(3);
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(parent.IsRunning());
        EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 0);
    }
}

Routine Timer(std::vector<std::string>& out, std::string name, float seconds) {
    co_await WaitForSeconds{seconds};
    out.push_back(std::move(name));
}

// Timers stopped before they are due never come back, also once their records serve new
// routines, and those still waiting resume by due time, then in start order.
TEST_F(Routines, TimersStoppedEarlyNeverResumeAndTheOthersKeepTheirOrder) {
    std::vector<std::string> out;
    std::vector<Coroutine> timers;
    for (int i = 0; i < 40; ++i) {
        timers.push_back(host->StartCoroutine(Timer(out, "t" + std::to_string(i), 0.5f + 0.25f * (i % 4))));
    }
    for (int i = 0; i < 40; ++i) {
        if (i % 5 != 0) host->StopCoroutine(timers[i]);  // most of them
    }
    std::vector<Coroutine> late;
    for (int i = 0; i < 6; ++i) late.push_back(host->StartCoroutine(Timer(out, "x" + std::to_string(i), 0.6f)));
    host->StopCoroutine(late[1]);  // a few of them
    host->StopCoroutine(late[4]);
    Frames(1);  // the stopped routines' records are free again
    for (int i = 0; i < 40; ++i) host->StartCoroutine(Timer(out, "n" + std::to_string(i), 2.0f));
    Frames(150);
    std::vector<std::string> expected = {"t0", "t20", "x0", "x2", "x3", "x5", "t5", "t25", "t10", "t30", "t15", "t35"};
    for (int i = 0; i < 40; ++i) expected.push_back("n" + std::to_string(i));
    EXPECT_EQ(out, expected);
    EXPECT_EQ(RoutineScheduler::Get().RunningCount(), 0);
}

// A wave of timers: a behaviour starts them all in one Update (so a timer due at once waits for
// the next frame), each notes the frame it went on in and its place in the start order.
struct WaveCase {
    const char* name;
    std::vector<float> seconds;  // the waits of one round, repeated `rounds` times in start order
    int rounds;
    int stopEvery;  // every n-th timer is stopped before it is due (0: none)
    int frames;     // how many distinct frames the timers go on in
};

struct WaveNote {
    long frame;
    int index;
    bool operator<(const WaveNote& other) const {
        return frame != other.frame ? frame < other.frame : index < other.index;
    }
    bool operator==(const WaveNote&) const = default;
};

Routine WaveTimer(std::vector<WaveNote>& out, int index, float seconds) {
    co_await WaitForSeconds{seconds};
    out.push_back({Time::frameCount(), index});
}

class WaveStarter : public Behaviour {
public:
    const WaveCase* wave = nullptr;
    std::vector<WaveNote>* out = nullptr;
    std::vector<Coroutine> started;
    long startFrame = -1;

protected:
    void Update() override {
        if (!wave || startFrame >= 0) return;
        startFrame = Time::frameCount();
        for (int round = 0; round < wave->rounds; ++round) {
            for (float seconds : wave->seconds) {
                started.push_back(StartCoroutine(WaveTimer(*out, static_cast<int>(started.size()), seconds)));
            }
        }
        if (wave->stopEvery == 0) return;
        for (std::size_t i = 0; i < started.size(); i += static_cast<std::size_t>(wave->stopEvery)) StopCoroutine(started[i]);
    }
};

// However many timers come due in one frame (all of the heap, most of it, with due times of
// their own or stopped ones among them), they go on in start order, each once, never in the
// frame they began to wait in, and the ones not yet due wait on.
TEST_F(Routines, ATimersWaveDueTogetherGoesOnInStartOrder) {
    std::vector<float> mostlyShort(9, 0.1f);
    mostlyShort.push_back(1.0f);
    const WaveCase cases[] = {
        {"all due at once", {0.25f}, 300, 0, 1},
        {"due at once, so waiting for the next frame", {0.0f}, 300, 0, 1},
        {"two due times in one frame, started in turn", {0.105f, 0.11f}, 150, 0, 1},
        {"most due, a few later, some stopped", mostlyShort, 40, 7, 2},
        {"a few due in a large heap", {2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 0.2f}, 50, 0, 2},
    };
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetForTests();
        std::vector<WaveNote> out;
        auto* starter = GameObject::Create("Starter")->AddComponent<WaveStarter>();
        starter->wave = &c;
        starter->out = &out;
        Frames(150);
        ASSERT_GE(starter->startFrame, 0);
        std::vector<int> expected;
        for (int i = 0; i < static_cast<int>(starter->started.size()); ++i) {
            if (c.stopEvery == 0 || i % c.stopEvery != 0) expected.push_back(i);
        }
        std::vector<WaveNote> inOrder = out;
        std::sort(inOrder.begin(), inOrder.end());
        EXPECT_EQ(out, inOrder);  // by frame, then in start order
        std::vector<int> resumed;
        std::vector<long> frames;
        for (const WaveNote& note : inOrder) {
            resumed.push_back(note.index);
            if (frames.empty() || frames.back() != note.frame) frames.push_back(note.frame);
        }
        std::sort(resumed.begin(), resumed.end());
        EXPECT_EQ(resumed, expected);
        EXPECT_EQ(static_cast<int>(frames.size()), c.frames);
        if (!frames.empty()) EXPECT_GT(frames.front(), starter->startFrame);
    }
}

// A scripted routine for the walk test: each letter of its steps is one thing it does, and it
// notes its name and frame whenever it starts or goes on.
//   n t c e f   awaits the next frame, a 0.01 s timer, a condition true at its second test,
//               the end of the frame, a fixed step
//   W           awaits a condition that stays true (WaitWhile): waits for good
//   xK aK sK    stops routine K, awaits routine K, starts routine K (no wait)
struct ScriptedRoutine {
    char name;
    const char* steps;
    bool startsAtOnce = true;  // false: only when another starts it
};

struct ScriptedWalk {
    Host* host = nullptr;
    const std::vector<ScriptedRoutine>* routines = nullptr;
    std::map<char, Coroutine> handles;
    long firstFrame = 0;
    std::string log;

    void Note(char name) {
        if (!log.empty()) log += ' ';
        log += name + std::to_string(Time::frameCount() - firstFrame);
    }
    void Start(char name);
};

Routine Scripted(ScriptedWalk* walk, char name, std::string steps) {
    walk->Note(name);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        switch (steps[i]) {
            case 'n': co_await NextFrame{}; break;
            case 't': co_await WaitForSeconds{0.01f}; break;
            case 'c': co_await WaitUntil{[tests = 0]() mutable { return ++tests >= 2; }}; break;
            case 'W': co_await WaitWhile{[] { return true; }}; break;
            case 'e': co_await WaitForEndOfFrame{}; break;
            case 'f': co_await WaitForFixedUpdate{}; break;
            case 'x': walk->host->StopCoroutine(walk->handles[steps[++i]]); continue;
            case 'a': co_await walk->handles[steps[++i]]; break;
            case 's': walk->Start(steps[++i]); continue;
        }
        walk->Note(name);
    }
}

void ScriptedWalk::Start(char name) {
    for (const ScriptedRoutine& routine : *routines) {
        if (routine.name == name) handles[name] = host->StartCoroutine(Scripted(this, name, routine.steps));
    }
}

struct WalkCase {
    const char* name;
    std::vector<ScriptedRoutine> routines;  // started in this order
    const char* expected;                   // who went on, in order, with the frame
};

// Within a frame's resumption the routines due go on in the order they were started, whichever
// list they wait in (next frame, condition, timer) and however they moved between lists; what a
// step stops never goes on, and what waits anew during the resumption waits for the next one.
TEST_F(Routines, DueRoutinesGoOnInStartOrderAcrossWaitListsWhateverTheirStepsDo) {
    const WalkCase cases[] = {
        {"one in each list", {{'A', "ttt"}, {'B', "nnn"}, {'C', "ccc"}}, "A0 B0 C0 A1 B1 C1 A2 B2 C2 A3 B3 C3"},
        {"moving between the lists",
         {{'A', "ntcntc"}, {'B', "tcntcn"}, {'C', "cntcnt"}, {'D', "W"}, {'E', "nnnnnn"}},
         "A0 B0 C0 D0 E0 A1 B1 C1 E1 A2 B2 C2 E2 A3 B3 C3 E3 A4 B4 C4 E4 A5 B5 C5 E5 A6 B6 C6 E6"},
        {"joining the next frame's list late",
         {{'A', "enenen"}, {'B', "nnn"}, {'C', "fnfn"}, {'D', "tt"}},
         "A0 B0 C0 D0 B1 D1 A1 C2 A2 B2 D2 A2 A3 B3 C3 A3 C4 A4 C5"},
        {"stopping routines ahead and behind",
         {{'A', "nnnn"}, {'B', "nnn"}, {'C', "nxAxDxExFnn"}, {'D', "nnn"}, {'E', "tt"}, {'F', "cc"}},
         "A0 B0 C0 D0 E0 F0 A1 B1 C1 B2 C2 B3 C3"},
        {"waiting anew during the walk",
         {{'T', "nnnnnnnn"}, {'A', "nsXnn"}, {'X', "nn", false}, {'B', "naTnn"}, {'C', "nxTnn"}, {'D', "aTnn"}},
         "T0 A0 B0 C0 D0 T1 A1 X1 B1 C1 A2 B2 C2 D2 X2 A3 B3 C3 D3 X3 B4 D4"},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::ResetForTests();
        host = GameObject::Create("Host")->AddComponent<Host>();
        ScriptedWalk walk;
        walk.host = host;
        walk.routines = &c.routines;
        walk.firstFrame = Time::frameCount();
        for (const ScriptedRoutine& routine : c.routines) {
            if (routine.startsAtOnce) walk.Start(routine.name);
        }
        Frames(6);
        EXPECT_EQ(walk.log, c.expected);
    }
}

}  // namespace
}  // namespace engine_test
