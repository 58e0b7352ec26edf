/*
 * Runs tweens of position, scale, alpha and plain floats frame by frame and compares the results
 * with values worked out by hand. A tween gets an end value and a duration, is shaped by chained
 * settings and then moves as the fixture advances frames. Quarter-second frames, with linear
 * easing wherever a value part of the way is checked, keep the arithmetic simple. Other cases
 * cover how tweens end: by completion, by being killed, with a destroyed target or a disabled
 * component. The easing curves are checked on their own, without frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Tween;
using engine::Vector3;

// Frames of a quarter second: sums of them are exact, so a tween ends on a known frame.
constexpr float kQuarter = 0.25f;

class TweenTest : public testing_support::RuntimeFixture {
protected:
    // A new object stands at position 0 with scale 1, and the expected values below count on that.
    engine::Transform* MakeObject(const char* name = "target") { return engine::GameObject::Create(name)->transform(); }
};

TEST_F(TweenTest, ScaledTweensStandAtTimeScaleZeroAndIndependentOnesMove) {
    engine::Transform* scaled = MakeObject("scaled");
    engine::Transform* independent = MakeObject("independent");
    engine::Tweens::LocalMove(scaled, {4.0f, 0.0f, 0.0f}, 1.0f).SetEase(engine::Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time, so after two frames it is at 4 * 0.5 = 2
    // while the other has not moved.
    engine::Tweens::LocalMove(independent, {4.0f, 0.0f, 0.0f}, 1.0f).SetEase(engine::Ease::Linear).SetUpdate(true);
    engine::Time::SetTimeScale(0.0f);
    Frames(2, kQuarter);
    EXPECT_FLOAT_EQ(scaled->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(independent->localPosition().x, 2.0f);

    engine::Time::SetTimeScale(0.5f);  // scaled time runs at half speed
    // Two more frames are 0.5 s unscaled but 0.25 s scaled: the scaled tween reaches 4 * 0.25 = 1
    // and the independent one its end.
    Frames(2, kQuarter);
    EXPECT_FLOAT_EQ(scaled->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(independent->localPosition().x, 4.0f);
}

TEST_F(TweenTest, ADelayedTweenStartsFromTheValueAtTheEndOfItsDelay) {
    engine::Transform* t = MakeObject();
    Tween tween = engine::Tweens::LocalScale(t, {3.0f, 3.0f, 3.0f}, 1.0f).SetEase(engine::Ease::Linear).SetDelay(0.5f);
    Frames(1, kQuarter);
    EXPECT_FALSE(tween.IsPlaying());
    t->SetLocalScale({2.0f, 2.0f, 2.0f});  // changed during the delay
    // This frame uses up the 0.5 s delay. The start value is taken now, so the scale is still 2.
    Frames(1, kQuarter);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    Frames(2, kQuarter);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.5f);  // half way from 2, not from 1
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, CompletionSetsTheEndAndCallsBackInTheSameFrame) {
    engine::Transform* t = MakeObject();
    int completedFrame = -1;
    float valueAtCallback = 0.0f;
    // OutBack overshoots its end on the way, so a callback that sees exactly 2 shows that the end
    // value is in place before the callback runs.
    Tween tween = engine::Tweens::LocalMove(t, {1.0f, 2.0f, 0.0f}, 1.0f).SetEase(engine::Ease::OutBack).OnComplete([&] {
        completedFrame = engine::Time::frameCount();
        valueAtCallback = t->localPosition().y;
    });
    Frames(3, kQuarter);
    EXPECT_EQ(completedFrame, -1);
    EXPECT_TRUE(tween.IsActive());
    Frames(1, kQuarter);
    // The frame counter still stands at the last frame run, so equal numbers mean that the
    // callback came within that frame and not one later.
    EXPECT_EQ(completedFrame, engine::Time::frameCount());
    EXPECT_EQ(valueAtCallback, 2.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweensAndCanCompleteThem) {
    engine::Transform* a = MakeObject("a");
    engine::Transform* b = MakeObject("b");
    int callbacks = 0;
    engine::Tweens::LocalMove(a, {8.0f, 0.0f, 0.0f}, 1.0f).SetEase(engine::Ease::Linear).OnComplete([&] { ++callbacks; });
    engine::Tweens::LocalScale(a, {2.0f, 2.0f, 2.0f}, 1.0f).OnComplete([&] { ++callbacks; });
    engine::Tweens::LocalMove(b, {8.0f, 0.0f, 0.0f}, 1.0f).SetEase(engine::Ease::Linear);
    Frames(1, kQuarter);

    // Ends both tweens of a without their callbacks. The position of a stays at 8 * 0.25 = 2 while
    // b goes on to 8 * 0.5 = 4.
    EXPECT_EQ(engine::Tween::Kill(a), 2);
    Frames(1, kQuarter);
    EXPECT_FLOAT_EQ(a->localPosition().x, 2.0f);  // stood where it was
    EXPECT_FLOAT_EQ(b->localPosition().x, 4.0f);
    EXPECT_EQ(callbacks, 0);

    engine::Tweens::LocalMove(a, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++callbacks; });
    Frames(1, kQuarter);
    // With true the tween jumps to its end and calls back before it stops, although only a quarter
    // of its time has passed.
    EXPECT_EQ(engine::Tween::Kill(a, true), 1);
    EXPECT_FLOAT_EQ(a->localPosition().x, 5.0f);
    EXPECT_EQ(callbacks, 1);
    // The tween of b is still running here, so a result of 0 shows that null does not stand for
    // every target.
    EXPECT_EQ(engine::Tween::Kill(nullptr), 0);
}

TEST_F(TweenTest, ATweenOfADestroyedTargetStopsWithoutTouchingIt) {
    engine::GameObject* go = engine::GameObject::Create("fading");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    bool called = false;
    Tween tween = engine::Tweens::Fade(renderer, 0.0f, 1.0f).OnComplete([&] { called = true; });
    Frames(1, kQuarter);
    engine::Object::Destroy(go);
    // Eight frames are 2 s, well past the 1 s duration, so a tween that had outlived its target
    // would have completed and set the flag.
    Frames(8, kQuarter);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
    // a null target gives an empty, inactive handle whose settings do nothing
    Tween none = engine::Tweens::LocalMove(nullptr, {}, 1.0f).SetDelay(1.0f).OnComplete([&] { called = true; });
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, AlphaTweensKeepTheColourAndFloatTweensReachTheirValue) {
    engine::GameObject* go = engine::GameObject::Create("sprite");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    engine::Tweens::Fade(renderer, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
    float value = 10.0f;
    // A float tween works through its getter and setter, so it runs without a target, whereas a
    // move with a null target gives an inactive handle.
    engine::Tweens::Float(nullptr, [&] { return value; }, [&](float v) { value = v; }, 20.0f, 0.5f)
        .SetEase(engine::Ease::Linear);
    // A quarter of the fade takes alpha from 1 to 0.75 and leaves the other channels alone. The
    // float is half way through its 0.5 s: 10 + 10 * 0.5 = 15.
    Frames(1, kQuarter);
    EXPECT_EQ(renderer->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.75f));
    EXPECT_FLOAT_EQ(value, 15.0f);
    Frames(3, kQuarter);
    EXPECT_EQ(renderer->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_FLOAT_EQ(value, 20.0f);
}

TEST_F(TweenTest, LoopsRestartAndForeverNeverCompletes) {
    engine::Transform* twice = MakeObject("twice");
    engine::Transform* forever = MakeObject("forever");
    int completions = 0;
    engine::Tweens::LocalMove(twice, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(engine::Ease::Linear).SetLoops(2).OnComplete([&] {
        ++completions;
    });
    Tween endless = engine::Tweens::LocalMove(forever, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1);
    Frames(3, kQuarter);  // 0.75 s: the second loop half way
    EXPECT_FLOAT_EQ(twice->localPosition().x, 0.5f);
    EXPECT_EQ(completions, 0);
    // Completion belongs to the whole tween, not to each loop: nothing is called at 0.5 s, when
    // the first loop ends, and one call comes at 1 s.
    Frames(1, kQuarter);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(twice->localPosition().x, 1.0f);
    Frames(20, kQuarter);
    EXPECT_TRUE(endless.IsActive());
}

TEST(Ease, EveryEaseRunsFromZeroToOneAndTheCommonOnesHaveTheirMidpoints) {
    // Counts on the enum running from 0 without gaps and ending with OutBounce; an ease placed
    // after it would not be covered.
    for (int e = 0; e <= static_cast<int>(engine::Ease::OutBounce); ++e) {
        auto ease = static_cast<engine::Ease>(e);
        EXPECT_EQ(engine::Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(engine::Evaluate(ease, 1.0f), 1.0f) << e;
        EXPECT_EQ(engine::Evaluate(ease, 2.0f), 1.0f) << e;  // clamped
    }
    struct Case {
        engine::Ease ease;
        float atHalf;
    };
    // Worked at one half: InQuad is 0.5^2 = 0.25, OutQuad 1 - 0.5^2 = 0.75, InCubic 0.5^3 = 0.125,
    // InQuint 0.5^5 = 0.03125 and OutSine the sine of 45 degrees.
    const Case cases[] = {{engine::Ease::Linear, 0.5f},   {engine::Ease::InQuad, 0.25f},   {engine::Ease::OutQuad, 0.75f},
                          {engine::Ease::InOutQuad, 0.5f}, {engine::Ease::InCubic, 0.125f}, {engine::Ease::OutSine, 0.70710678f},
                          {engine::Ease::InQuint, 0.03125f}};
    for (const Case& c : cases) EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-6f);
    EXPECT_GT(engine::Evaluate(engine::Ease::OutBack, 0.8f), 1.0f);  // overshoots
    EXPECT_EQ(engine::kDefaultEase, engine::Ease::OutQuad);
}

TEST_F(TweenTest, TemplateTweenComponentsPlayWhenEnabledAndStopWhenDisabled) {
    engine::GameObject* go = engine::GameObject::Create("pulse");
    // The object is inactive while the component is added and set up, so the tween starts with
    // these settings on activation and not with the defaults.
    go->SetActive(false);
    auto* animation = go->AddComponent<engine::TweenAnimation>();
    engine::TweenAnimation::Settings settings;
    settings.kind = engine::TweenAnimation::Kind::LocalScale;
    settings.end = {2.0f, 2.0f, 2.0f};
    settings.ease = engine::Ease::Linear;
    settings.loops = -1;
    animation->SetSettings(settings);
    go->SetActive(true);
    // The duration is left at its default. Reaching 1 + (2 - 1) * 0.5 = 1.5 after half a second
    // means that it is 1 s.
    Frames(2, kQuarter);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.5f);
    // Disabling ends the tween where it stands. It is not a pause, as the handle is inactive
    // afterwards, and the scale does not go back to 1.
    animation->SetEnabled(false);
    Frames(1, kQuarter);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.5f);
    EXPECT_FALSE(animation->tween().IsActive());
}

}  // namespace
