/*
 * Drives a ClipAnimation component through keyed clips and checks the pose, the running time, the
 * weights and the events that come out. Slide builds the one-second clip that the tests play under
 * different wrap modes, and the fixture hangs an "arm" child, moved by the curves, under the
 * "door" object that carries the component. Time is moved by hand with Advance, or set with
 * SetTime and posed with Sample; X() and the fired list then show the result. The last test
 * instead runs whole frames, so there the engine's own clock moves the clip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipAnimation.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::ClipProperty;
using engine::WrapMode;

// x of "arm" from 0 to 10 over one second, events at 0, 0.5 and 1
std::shared_ptr<AnimationClip> Slide(const std::string& name, WrapMode mode, float to = 10.0f) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->wrapMode = mode;
    // The curve is linear, so x is simply the clip time multiplied by the end value: 0.25 s gives
    // 2.5, or -2.5 when the end value is -10.
    clip->SetCurve("arm", ClipProperty::PositionX, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, to));
    // Added out of time order, so the expected start, half, end sequence also proves that events
    // fire by their time and not by insertion.
    clip->AddEvent({1.0f, "end"});
    clip->AddEvent({0.0f, "start"});
    clip->AddEvent({0.5f, "half"});
    return clip;
}

class ClipAnimationTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        root = engine::GameObject::Create("door");
        arm = engine::GameObject::Create("arm");
        // The curves look for "arm" by its path below the component's object, so the child must be
        // parented to root before a clip is sampled.
        arm->transform()->SetParent(root->transform(), false);
        anim = root->AddComponent<engine::ClipAnimation>();
        // Names are appended in the order of the calls, so comparing the whole list checks order
        // and repeats as well as presence.
        anim->onEvent = [this](const engine::AnimationEvent& e) { fired.push_back(e.functionName); };
    }
    float X() const { return arm->transform()->localPosition().x; }

    engine::GameObject* root = nullptr;
    engine::GameObject* arm = nullptr;
    engine::ClipAnimation* anim = nullptr;
    std::vector<std::string> fired;
};

TEST_F(ClipAnimationTest, WrapModesMapTheRunningTimeOntoTheClip) {
    struct Case {
        WrapMode clipMode;
        WrapMode componentMode;
        float advanced;
        float x;
        bool playing;
        float time;
    };
    // The clip's own mode wins, and the component's counts only where the clip says Default. The
    // time column is the running time, not the wrapped one: Loop at 2.25 poses at 0.25, so x is
    // 2.5, while PingPong at 1.25 is on its way back at 0.75, so x is 7.5. ClampForever holds the
    // last pose and still counts as playing.
    const Case cases[] = {
        {WrapMode::Once, WrapMode::Loop, 0.5f, 5.0f, true, 0.5f},
        {WrapMode::Once, WrapMode::Loop, 1.2f, 10.0f, false, 0.0f},  // posed at the end, then rewound
        {WrapMode::Default, WrapMode::Default, 1.2f, 10.0f, false, 0.0f},
        {WrapMode::Default, WrapMode::Loop, 1.25f, 2.5f, true, 1.25f},  // the component's mode
        {WrapMode::Loop, WrapMode::Once, 2.25f, 2.5f, true, 2.25f},
        {WrapMode::PingPong, WrapMode::Default, 1.25f, 7.5f, true, 1.25f},
        {WrapMode::ClampForever, WrapMode::Default, 3.0f, 10.0f, true, 3.0f},
    };
    for (const Case& c : cases) {
        anim->wrapMode = c.componentMode;
        // The same name is added in each round, and the expected times need a fresh state each
        // time: the fourth case leaves "slide" running at 1.25, yet the fifth expects exactly 2.25
        // after advancing by 2.25.
        engine::ClipState* state = anim->AddClip(Slide("slide", c.clipMode));
        ASSERT_TRUE(anim->Play("slide"));
        anim->Advance(c.advanced);
        // Puts both modes into one number for the failure message, the clip's in the hundreds and
        // the component's below.
        SCOPED_TRACE(static_cast<int>(c.clipMode) * 100 + static_cast<int>(c.componentMode));
        EXPECT_NEAR(X(), c.x, 1e-4f);
        EXPECT_EQ(anim->IsPlaying("slide"), c.playing);
        EXPECT_NEAR(state->time(), c.time, 1e-5f);
        // Normalized and plain time agree only because the clip is one second long; a clip of
        // another length would need its own expected value.
        if (c.playing) EXPECT_NEAR(state->normalizedTime(), c.time, 1e-5f);
    }
}

TEST_F(ClipAnimationTest, PlayKeepsARunningClipsTimeAndStopsTheOthers) {
    engine::ClipState* slide = anim->AddClip(Slide("slide", WrapMode::Loop));
    engine::ClipState* back = anim->AddClip(Slide("back", WrapMode::Loop, -10.0f));
    anim->Play("slide");
    anim->Advance(0.25f);
    // Playing a clip that already runs must not restart it, so the time stays at 0.25.
    anim->Play("slide");
    EXPECT_FLOAT_EQ(slide->time(), 0.25f);
    anim->Play("back");
    EXPECT_FALSE(slide->enabled);
    EXPECT_FLOAT_EQ(slide->time(), 0.0f);  // stopping rewinds
    EXPECT_FLOAT_EQ(slide->weight, 0.0f);
    EXPECT_FLOAT_EQ(back->time(), 0.0f);
    EXPECT_FLOAT_EQ(back->weight, 1.0f);
    // Captured from here on, so the single warning counted below belongs to the missing clip. The
    // failed Play must also leave "back" running.
    engine::LogCapture log;
    EXPECT_FALSE(anim->Play("missing"));
    EXPECT_TRUE(anim->IsPlaying("back"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(ClipAnimationTest, EventsFireOnceAsTheTimePassesThem) {
    struct Case {
        WrapMode mode;
        std::vector<float> frames;
        std::vector<std::string> fired;
    };
    // Each number in frames is one Advance. Loop with 0.75 then 0.5 ends at 1.25, so the second
    // step passes the end at 1 and the start of the next round at the same moment. PingPong over
    // 1.75 turns at 1, fires "end" once, and meets "half" again at 1.5 on the way back.
    const Case cases[] = {
        {WrapMode::Once, {0.25f, 0.25f}, {"start", "half"}},
        {WrapMode::Once, {0.5f, 0.5f}, {"start", "half", "end"}},  // the end of a clip that ends
        {WrapMode::Once, {2.0f}, {"start", "half", "end"}},
        {WrapMode::Loop, {0.75f, 0.5f}, {"start", "half", "end", "start"}},  // across the loop
        {WrapMode::Loop, {0.5f, 0.5f, 0.1f}, {"start", "half", "end", "start"}},  // in the frame reaching 1
        {WrapMode::Loop, {2.25f}, {"start", "half", "end", "start", "half", "end", "start"}},
        {WrapMode::PingPong, {1.75f}, {"start", "half", "end", "half"}},
    };
    for (const Case& c : cases) {
        fired.clear();
        anim->Stop();
        anim->AddClip(Slide("slide", c.mode));
        anim->Play("slide");
        for (float frame : c.frames) anim->Advance(frame);
        EXPECT_EQ(fired, c.fired) << static_cast<int>(c.mode) << " after " << c.frames.size() << " frames";
    }
}

TEST_F(ClipAnimationTest, SettingTheTimeBackSkipsEventsAndAListenerMayStopTheClip) {
    engine::ClipState* state = anim->AddClip(Slide("slide", WrapMode::Loop));
    anim->Play("slide");
    anim->Advance(0.75f);
    // Jumps back over the event at 0.5. The next step only goes from 0.25 to 0.35, so neither the
    // jump nor the step may add to the list.
    state->SetTime(0.25f);
    anim->Advance(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "half"}));
    fired.clear();
    anim->onEvent = [this](const engine::AnimationEvent& e) {
        fired.push_back(e.functionName);
        anim->Stop("slide");
    };
    // Going from 0.35 to 1.35 would pass half, end and start, but the listener stops the clip at
    // the first of them and the rest must be dropped.
    anim->Advance(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"half"}));
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(ClipAnimationTest, CrossFadeBlendsTheWeightsAndStopsWhatFadedOut) {
    engine::ClipState* slide = anim->AddClip(Slide("slide", WrapMode::ClampForever));
    engine::ClipState* back = anim->AddClip(Slide("back", WrapMode::ClampForever, -10.0f));
    anim->Play("slide");
    anim->Advance(1.0f);  // x at 10
    anim->CrossFade("back", 0.5f);
    // Half of the 0.5 s fade: "slide" is clamped at 10 and "back" has reached -2.5, so equal
    // weights give 3.75.
    anim->Advance(0.25f);
    EXPECT_FLOAT_EQ(slide->weight, 0.5f);
    EXPECT_FLOAT_EQ(back->weight, 0.5f);
    EXPECT_NEAR(X(), (10.0f + -2.5f) / 2.0f, 1e-4f);  // the mean of the two
    anim->Advance(0.25f);
    EXPECT_FALSE(slide->enabled);
    EXPECT_FLOAT_EQ(back->weight, 1.0f);
    EXPECT_NEAR(X(), -5.0f, 1e-4f);
}

TEST_F(ClipAnimationTest, WeightsBelowOneLeaveTheRestOfTheValueAndMissingPathsAreSkipped) {
    auto clip = Slide("slide", WrapMode::ClampForever);
    clip->SetCurve("", ClipProperty::RotationZ, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f));
    clip->SetCurve("gone/hand", ClipProperty::ScaleX, AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f));
    engine::LogCapture log;
    engine::ClipState* state = anim->AddClip(clip);
    arm->transform()->SetLocalPosition({4.0f, 0.0f, 0.0f});
    anim->Play("slide");
    state->weight = 0.25f;
    state->SetTime(1.0f);
    // Poses at the set time without moving it on. With weight 0.25 the arm keeps three quarters of
    // its own 4 and takes a quarter of 10, which is 5.5; the rotation goes a quarter of the way to
    // 90.
    anim->Sample();
    EXPECT_NEAR(X(), 4.0f * 0.75f + 10.0f * 0.25f, 1e-4f);
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 22.5f, 1e-3f);
    anim->Sample();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("gone/hand"));
}

TEST_F(ClipAnimationTest, TheComponentPlaysItsClipOnEnableAndFollowsGameTime) {
    auto door = engine::GameObject::Create("gate");
    // Kept inactive while the clip is set up, so that activation below is the moment that starts
    // playback.
    door->SetActive(false);
    auto* gate = door->AddComponent<engine::ClipAnimation>();
    auto clip = std::make_shared<AnimationClip>("open");
    clip->SetCurve("", ClipProperty::PositionY, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    gate->AddClip(clip);
    gate->SetClip(clip);
    door->SetActive(true);
    EXPECT_TRUE(gate->IsPlaying("open"));
    // Thirty frames make 0.5 s, half of a move to 2, so y is near 1. The tolerance of 0.05 covers
    // about one and a half frames of movement.
    Frames(30, 1.0f / 60.0f);
    EXPECT_NEAR(door->transform()->localPosition().y, 1.0f, 0.05f);
    // With the scale at zero frames still run but game time stands still, so the pose must not
    // change.
    engine::Time::SetTimeScale(0.0f);
    Frames(30, 1.0f / 60.0f);
    EXPECT_NEAR(door->transform()->localPosition().y, 1.0f, 0.05f);
}

}  // namespace
