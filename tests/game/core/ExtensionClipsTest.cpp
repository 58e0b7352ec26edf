/*
 * Checks the clip helpers: queries that accept a missing animation or clip, and routines that
 * play, cross-fade or wait for a clip. The routines run as coroutines on a separate owner object,
 * while the clip moves the banner's height, so the tests can read progress straight from its
 * position. Frames steps the runtime by a fixed frame time, and several tests set the time scale
 * to 0, which leaves real time as the only thing that can move a clip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ExtensionClips.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::WrapMode;

// Makes a clip that lifts the object from 0 to 1 at an even rate over its length. With a length of
// 1 second the height equals the time played: after 0.5 seconds it is 0.5.
std::shared_ptr<engine::AnimationClip> Rise(const std::string& name, WrapMode mode, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->wrapMode = mode;
    clip->SetCurve("", engine::ClipProperty::PositionY, engine::AnimationCurve::Linear(0.0f, 0.0f, length, 1.0f));
    return clip;
}

// Sets up a banner with a one-second clip that plays once and a half-second clip that loops. The
// frame counts in the tests rest on these lengths, so changing one means working out the others
// again.
class ExtensionClipsTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        object = engine::GameObject::Create("banner");
        anim = object->AddComponent<engine::ClipAnimation>();
        show = anim->AddClip(Rise("show", WrapMode::Once, 1.0f));
        spin = anim->AddClip(Rise("spin", WrapMode::Loop, 0.5f));
        owner = engine::GameObject::Create("owner")->AddComponent<engine::ClipAnimation>();
    }
    float Y() const { return object->transform()->localPosition().y; }

    engine::GameObject* object = nullptr;
    engine::ClipAnimation* anim = nullptr;
    engine::ClipAnimation* owner = nullptr;  // runs the routines
    engine::ClipState* show = nullptr;
    engine::ClipState* spin = nullptr;
};

TEST_F(ExtensionClipsTest, ClipQueriesAnswerTheDefaultsForMissingClips) {
    struct Case {
        const engine::ClipAnimation* anim;
        std::string clip;
        bool valid;
        float length;
        WrapMode mode;
    };
    const Case cases[] = {
        {anim, "spin", true, 0.5f, WrapMode::Loop},    {anim, "show", true, 1.0f, WrapMode::Once},
        {anim, "", false, 0.0f, WrapMode::Default},    {anim, "hide", false, 0.0f, WrapMode::Default},
        {nullptr, "spin", false, 0.0f, WrapMode::Default},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extension::IsValidClip(c.anim, c.clip), c.valid) << c.clip;
        EXPECT_FLOAT_EQ(Extension::GetLength(c.anim, c.clip), c.length) << c.clip;
        EXPECT_EQ(Extension::GetWrapMode(c.anim, c.clip), c.mode) << c.clip;
    }
}

TEST_F(ExtensionClipsTest, CurrentStatesAreTheEnabledOnesByWeight) {
    EXPECT_EQ(Extension::GetCurState(anim), nullptr);
    EXPECT_TRUE(Extension::GetCurStates(anim).empty());
    // Enabled but with no weight, so GetCurStates leaves it out, while PlayingLog still reports
    // it.
    auto third = anim->AddClip(Rise("third", WrapMode::Loop, 1.0f));
    for (engine::ClipState* state : {show, spin, third}) state->enabled = true;
    show->weight = 0.5f;
    spin->weight = 0.5f;
    third->weight = 0.0f;
    EXPECT_EQ(Extension::GetCurState(anim), show);  // the first of equal weights
    EXPECT_EQ(Extension::GetCurStates(anim), (std::vector<engine::ClipState*>{show, spin}));
    spin->weight = 0.75f;
    EXPECT_EQ(Extension::GetCurState(anim), spin);
    engine::LogCapture log;
    Extension::PlayingLog(anim);
    EXPECT_TRUE(log.Contains("Played: show"));
    EXPECT_TRUE(log.Contains("Played: third"));
}

// With the time scale at 0 the component cannot advance the clip itself, so the routine has to do
// it from real time. The callback comes one frame after the clip is first seen stopped, not in the
// same frame.
TEST_F(ExtensionClipsTest, PlayOnRealTimeRunsWhileTheGameIsPausedAndCallsBackAFrameAfterTheEnd) {
    engine::Time::SetTimeScale(0.0f);
    int calls = 0;
    int endFrame = -1;
    owner->StartCoroutine(Extension::Play(anim, "show", false, [&] {
        ++calls;
        endFrame = engine::Time::frameCount();
    }));
    EXPECT_TRUE(anim->IsPlaying("show"));
    // 30 frames of 1/60 second are 0.5 seconds, half of the clip.
    Frames(30, 1.0f / 60.0f);
    EXPECT_NEAR(Y(), 0.5f, 0.02f);
    EXPECT_NEAR(show->normalizedTime(), 0.5f, 0.02f);
    int stopped = -1;
    // About 30 more frames reach the end; the limit of 40 keeps the loop finite if the callback
    // never comes.
    for (int frame = 0; frame < 40 && calls == 0; ++frame) {
        Frames(1, 1.0f / 60.0f);
        if (stopped < 0 && !anim->IsPlaying("show")) stopped = engine::Time::frameCount();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Y(), 1.0f);  // sampled at its end before it stopped
    EXPECT_EQ(endFrame, stopped + 1);
    // More frames after the end show that the callback is not repeated.
    Frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ExtensionClipsTest, RealTimePlayGoesRoundALoopingClipAndCrossFadeRampsTheWeight) {
    engine::Time::SetTimeScale(0.0f);
    bool done = false;
    anim->Play("show");
    owner->StartCoroutine(Extension::CrossFade(anim, "spin", false, 0.5f, [&] { done = true; }));
    // 15 frames are 0.25 seconds, half of the 0.5 second fade, so the weight is halfway too.
    Frames(15, 1.0f / 60.0f);
    EXPECT_NEAR(spin->weight, 0.5f, 0.02f);
    // Now 1.25 seconds have passed: the fade is complete and the half-second clip has gone past
    // its end twice. A looping clip has no end to report, so the callback stays uncalled.
    Frames(60, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(spin->weight, 1.0f);
    EXPECT_TRUE(anim->IsPlaying("spin"));
    EXPECT_LT(spin->normalizedTime(), 1.0f);  // restarted, not stopped
    EXPECT_FALSE(done);
}

// On game time the routine only starts the clip and finishes inside StartCoroutine, so the
// callback comes before the clip has moved and does not mark its end. An unplayable clip still
// gets its callback, so a caller waiting for it is not left hanging.
TEST_F(ExtensionClipsTest, PlayOnGameTimeOrOfAMissingClipEndsAtOnceWithItsCallback) {
    int calls = 0;
    auto running = owner->StartCoroutine(Extension::Play(anim, "show", true, [&] { ++calls; }));
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(anim->IsPlaying("show"));
    Frames(30, 1.0f / 60.0f);
    EXPECT_NEAR(Y(), 0.5f, 0.02f);  // the component runs it on game time
    running = owner->StartCoroutine(Extension::Play(anim, "", false, [&] { ++calls; }));
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(calls, 2);
}

// 20 frames are 0.33 seconds, short of the 0.5 waited for; 15 more make 0.58 and end the wait. A
// clip that is not playing could never reach the time, so that wait ends at once.
TEST_F(ExtensionClipsTest, WaitTimeWaitsForTheClipToReachTheTime) {
    auto idle = owner->StartCoroutine(Extension::WaitTime(anim, "show", 0.5f));
    EXPECT_FALSE(idle.IsRunning());  // not playing
    anim->Play("show");
    auto wait = owner->StartCoroutine(Extension::WaitTime(anim, "show", 0.5f));
    Frames(20, 1.0f / 60.0f);
    EXPECT_TRUE(wait.IsRunning());
    Frames(15, 1.0f / 60.0f);
    EXPECT_FALSE(wait.IsRunning());
    anim->Play("spin");
    auto past = owner->StartCoroutine(Extension::WaitTime(anim, "spin", 5.0f));
    Frames(2);
    anim->Stop("spin");
    Frames(2);
    EXPECT_FALSE(past.IsRunning());  // a clip stopped before the time ends the wait
}

// Clearing the list that events() returns changes nothing in the clip, so the helper has to act on
// the clip itself.
TEST_F(ExtensionClipsTest, RemoveAllEventEmptiesTheClip) {
    auto clip = Rise("wave", WrapMode::Once, 1.0f);
    clip->AddEvent({0.5f, "Ping"});
    auto copy = clip->events();
    copy.clear();
    EXPECT_EQ(clip->events().size(), 1u);  // the list handed out is a copy
    Extension::RemoveAllEvent(*clip);
    EXPECT_TRUE(clip->events().empty());
}

}  // namespace
