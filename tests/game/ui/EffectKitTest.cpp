// The effect kit: the timed base effect's life, and the timings of the kit's texts and sprites.

#include <gtest/gtest.h>

#include <string>

#include "core/Pool_World.h"
#include "core/ProjectLayers.h"
#include "engine/animation/AnimationClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/RuntimeFixture.h"
#include "ui/AnimEffect.h"
#include "ui/BaseEffect.h"
#include "ui/CurveSpriteEffect.h"
#include "ui/EffectFades.h"
#include "ui/StampSpriteEffect.h"
#include "ui/TextDelayEffect.h"
#include "ui/TextStampEffect.h"
#include "ui/UITextAlphaEffect.h"
#include "ui/UITextStampEffect.h"
#include "ui/UITouchEffect.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"
#include "world/SortingLayerUtil.h"

namespace {

// A power of two, so adding up steps gives exact floats: 16 frames are exactly 0.25 s. With 1/60
// the exact comparisons below could miss by a rounding error or a frame.
constexpr float kStep = 1.0f / 64.0f;

// Counts the effect's steps and passes each on to the base, so timing and removal stay those of
// the base effect.
class Ticker final : public BaseEffect {
public:
    int steps = 0;

protected:
    void UpdateEffect() override {
        ++steps;
        BaseEffect::UpdateEffect();
    }
};

class EffectKitTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        ProjectLayers::Define();
        SortingLayerUtil::Init();
        TextDelayEffect::RegisterTemplate();
        TextStampEffect::RegisterTemplate();
        UITextAlphaEffect::RegisterTemplate();
        UITextStampEffect::RegisterTemplate();
        UITouchEffect::RegisterTemplate();
        RegisterPoolTemplates();
        ASSERT_NE(Pool_World::Inst(), nullptr);
    }
    // The controllers are registered statically, so they are cleared here to keep one test's clip
    // from reaching the next.
    void TearDown() override {
        AnimEffect::ClearControllers();
        RuntimeFixture::TearDown();
    }
    static void Frames(int count) { engine::Headless::StepFrames(count, kStep); }
    // frames until the effect has gone back (removed), at most ten seconds of them
    static int FramesToRemoval(const BaseEffect* effect) {
        // An effect that never goes back yields 640, which fails the upper bounds in the tests
        // instead of hanging them. An effect already removed yields 0.
        int frames = 0;
        while (!effect->Removed && frames < 640) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    static Ticker* MakeTicker() { return engine::GameObject::Create("ticker")->AddComponent<Ticker>(); }
    template <typename T>
    static T* Spawn() {
        // The check is an EXPECT because an ASSERT cannot be used in a function that returns a
        // value; callers must therefore test for null themselves before using the effect.
        T* effect = ObjectPool::Spawn<T>(engine::Vector3(1, 2, 0), nullptr, true);
        EXPECT_NE(effect, nullptr);
        return effect;
    }
};

// ---- the base effect ----

TEST_F(EffectKitTest, APlayOfNoTimeEndsOnTheFrameItStarts) {
    // Held by a Ref because the effect may be gone by the time Play returns. Either outcome
    // passes, and the null test comes first so that a destroyed effect is not read.
    engine::Ref<Ticker> ticker = MakeTicker();
    ticker->Play(0.0f);
    EXPECT_TRUE(!ticker || ticker->Removed);
}

TEST_F(EffectKitTest, AnEffectTicksThroughItsPlayTimeAndStopEndsItOnTheNextStep) {
    Ticker* ticker = MakeTicker();
    ticker->Play(0.25f);
    EXPECT_TRUE(ticker->Playing());
    EXPECT_EQ(ticker->steps, 1) << "the first step is on the frame it starts (before any frame: no time)";
    // Eight frames are 8/64 = 0.125 s, half of the 0.25 s play time. The rate is exactly 0.5 only
    // because the step made inside Play added no time.
    Frames(8);
    EXPECT_FLOAT_EQ(ticker->ElapsedRate(), 0.5f);
    EXPECT_EQ(FramesToRemoval(ticker), 9) << "8 more steps to the play time, the next one ends it";
    EXPECT_FLOAT_EQ(ticker->UpdateTime, 0.25f) << "never above the play time";

    Ticker* stopped = MakeTicker();
    stopped->Play(5.0f);
    Frames(2);
    // Stop only ends the playing; the removal is left to the next step, so the effect is still
    // there until a frame has run.
    stopped->Stop();
    EXPECT_FALSE(stopped->Playing());
    EXPECT_FALSE(stopped->Removed);
    Frames(1);
    EXPECT_TRUE(stopped->Removed) << "removed on its next step";
    EXPECT_FLOAT_EQ(stopped->ElapsedRate(), 0.0f) << "no play time: no share, and no division";
}

TEST_F(EffectKitTest, ALoopingEffectNeverAdvancesAndStaysUntilRemoved) {
    Ticker* ticker = MakeTicker();
    ticker->Play(0.1f);
    // Set after Play, whose first step has already run. Without looping, 0.1 s would be used up
    // after 7 frames (7/64 = 0.109 s), so 100 frames leave no doubt that the time stands still.
    ticker->Loop = true;
    Frames(100);
    EXPECT_FALSE(ticker->Removed);
    EXPECT_TRUE(ticker->Playing());
    EXPECT_LT(ticker->UpdateTime, 0.1f);
    const float at = ticker->UpdateTime;
    Frames(10);
    EXPECT_FLOAT_EQ(ticker->UpdateTime, at);
    ticker->Remove();
    EXPECT_FALSE(ticker->Playing());
}

// ---- texts ----

TEST_F(EffectKitTest, AFloatingTextRisesAFifthOfAUnitThenFades) {
    TextDelayEffect* text = TextDelayEffect::Create(nullptr, {1, 2, 0}, "+25", 6, engine::Color(1, 0.8f, 0.2f, 1), 77);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->Label(), nullptr);
    EXPECT_EQ(text->Label()->text(), "+25");
    EXPECT_EQ(text->SG->sortingOrder(), 77);
    EXPECT_EQ(text->SG->sortingLayerID(), SortingLayerUtil::OBJECT_ID());
    // The rise goes from y = 2 to y = 2.2 over 0.5 s. Sixteen frames are 0.25 s, and the easing
    // passes through the middle at half time, which gives 2.1.
    Frames(16);  // a quarter second: half way up, eased
    EXPECT_NEAR(text->Trans->position().y, 2.1f, 0.01f);
    Frames(16);
    EXPECT_NEAR(text->Trans->position().y, 2.2f, 1e-5f) << "exactly at the top after 0.5 s";
    engine::Color c;
    ASSERT_TRUE(text->Block.GetColor("_Color", c));
    EXPECT_NEAR(c.a, 1.0f, 1e-5f) << "the fade starts opaque";
    EXPECT_FLOAT_EQ(c.g, 0.8f) << "in the label's colour";
    Frames(16);
    ASSERT_TRUE(text->Block.GetColor("_Color", c));
    EXPECT_NEAR(c.a, 0.5f, 0.05f);
    // The fade takes 0.5 s, or 32 frames, and 16 of them have run; the bound leaves two frames
    // over for the hand-over and the removal.
    EXPECT_LE(FramesToRemoval(text), 18);
    // The colour block is read after the removal to show that the last step wrote a full zero and
    // did not stop just short of it.
    ASSERT_TRUE(text->Block.GetColor("_Color", c));
    EXPECT_EQ(c.a, 0.0f);
}

TEST_F(EffectKitTest, TheScreenTextsFadeAndHoldByTheirPlayTime) {
    struct Case {
        float playTime, fade, hold;
    };
    // The expected values fit a fade of a fifth of the play time held between 0.2 and 0.5 s, and a
    // hold of what is left after two fades, but at least 1 s. For 5 s the fifth would be 1, so the
    // fade is 0.5 and the hold 5 - 2 * 0.5 = 4. For 0.5 s both lower limits apply, so the text
    // outlasts its play time.
    for (const Case& test : {Case{1.0f, 0.2f, 1.0f}, Case{5.0f, 0.5f, 4.0f}, Case{0.5f, 0.2f, 1.0f}, Case{2.0f, 0.4f, 1.2f}}) {
        SCOPED_TRACE(test.playTime);
        EXPECT_FLOAT_EQ(UITextAlphaEffect::FadeTime(test.playTime), test.fade);
        EXPECT_NEAR(UITextAlphaEffect::HoldTime(test.playTime), test.hold, 1e-5f);
    }
    UITextAlphaEffect* text = Spawn<UITextAlphaEffect>();
    ASSERT_NE(text, nullptr);
    text->SetInfo("Stage 2", 40, engine::Color::white(), true, engine::Color::black(), 1.0f);
    text->Play();
    // The whole 1.4 s are 89.6 frames, and the bounds allow about two frames either way for the
    // changes between phases.
    const int frames = FramesToRemoval(text);
    EXPECT_GE(frames, 88) << "0.2 + 1 + 0.2 s";
    EXPECT_LE(frames, 92);

    UITextStampEffect* stamp = Spawn<UITextStampEffect>();
    ASSERT_NE(stamp, nullptr);
    stamp->SetInfo("x2", 40, engine::Color::white(), false, engine::Color::black(), 1.5f, 1.0f);
    stamp->Play();
    Frames(1);
    EXPECT_GT(stamp->Trans->localScale().x, 1.0f) << "shrinking from its stamp scale";
    // The 0.8 s are 51.2 frames, one of which has already run above, so about 50 remain.
    const int stampFrames = FramesToRemoval(stamp);
    EXPECT_GE(stampFrames, 49) << "0.2 + 0.3 + 0.3 s";
    EXPECT_LE(stampFrames, 54);
}

TEST_F(EffectKitTest, AStampedWorldTextShrinksHoldsAndFades) {
    TextStampEffect* stamp = Spawn<TextStampEffect>();
    ASSERT_NE(stamp, nullptr);
    stamp->SetInfo("CRITICAL", 8, engine::Color::red(), 1.5f, 1.0f);
    stamp->Play();
    // The stamp's 0.1 s are 6.4 frames, so after 8 the scale has settled at 1 and the hold has
    // begun.
    Frames(8);
    EXPECT_FLOAT_EQ(stamp->Trans->localScale().x, 1.0f) << "stamped in 0.1 s";
    // In all 1.1 s are 70.4 frames; less the 8 already run, that leaves 62.4, just above the lower
    // bound.
    const int frames = FramesToRemoval(stamp);
    EXPECT_GE(frames, 62) << "0.1 + 0.5 + 0.5 s in all";
    EXPECT_LE(frames, 66);
}

// ---- sprites and the touch ripple ----

TEST_F(EffectKitTest, AThrownSpriteFollowsItsArcAndAStampFadesOut) {
    auto* go = engine::GameObject::Create("thrown");
    go->AddComponent<engine::SpriteRenderer>();
    auto* thrown = go->AddComponent<CurveSpriteEffect>();
    thrown->SetInfo(eSpriteEffectType::None, {0, 0, 0}, {4, 0, 0}, 0.5f, false, 10);
    // The control point lies over the middle of the path. On a quadratic curve the middle is a
    // quarter of each end plus half of the control point: x = 0 + 1 + 1 = 2 and y = 4 / 2 = 2, the
    // position checked after 16 of the 32 frames.
    EXPECT_EQ(thrown->Center, engine::Vector3(2, 4, 0));
    thrown->Play();
    Frames(16);  // half way in time: the top of the arc is half the control height
    EXPECT_NEAR(thrown->Trans->position().x, 2.0f, 0.01f);
    EXPECT_NEAR(thrown->Trans->position().y, 2.0f, 0.01f);
    EXPECT_NE(thrown->Trans->localEulerAngles().z, 0.0f) << "it spins";

    auto* stampObject = engine::GameObject::Create("stamp");
    auto* renderer = stampObject->AddComponent<engine::SpriteRenderer>();
    auto* stamp = stampObject->AddComponent<StampSpriteEffect>();
    stamp->SetInfo(eSpriteEffectType::None, engine::Color(0.2f, 0.6f, 1, 1), 2.0f, 1.0f, 0);
    // Ten seconds would be 640 frames, so going back within 8 + 14 frames shows that the play time
    // is ignored.
    stamp->Play(10.0f);  // its own sequence decides, not the play time
    Frames(8);
    EXPECT_FLOAT_EQ(stamp->Trans->localScale().x, 1.0f);
    EXPECT_LT(renderer->color().a, 1.0f);
    EXPECT_LE(FramesToRemoval(stamp), 14);
    EXPECT_EQ(renderer->color().a, 0.0f);
    EXPECT_FLOAT_EQ(renderer->color().b, 1.0f) << "its colour kept";
}

TEST_F(EffectKitTest, AnAnimatedSpriteLastsItsClipAndFollowsItsParent) {
    auto clip = std::make_shared<engine::AnimationClip>("FX_POP");
    // The last key is at 0.25 s, and that is where the expected play time comes from; no duration
    // is passed to Play.
    clip->SetCurve("", engine::ClipProperty::ScaleX, engine::AnimationCurve::Linear(0, 1, 0.25f, 2));
    AnimEffect::RegisterController("FX_POP", clip);
    auto* parent = engine::GameObject::Create("owner");
    parent->transform()->SetPosition({3, 1, 0});
    auto* go = engine::GameObject::Create("pop");
    go->AddComponent<engine::SpriteRenderer>();
    auto* pop = go->AddComponent<AnimEffect>();
    pop->Play("FX_POP", 0.5f, std::nullopt, true, 5);
    // The sprite is never given a position, so finding it at (3, 1, 0) below can only come from
    // following the parent.
    pop->SetFollow(parent->transform());
    EXPECT_FLOAT_EQ(pop->PlayTime, 0.25f);
    EXPECT_FALSE(pop->Loop);
    EXPECT_TRUE(pop->Sprite->flipX());
    EXPECT_FLOAT_EQ(pop->Sprite->color().a, 0.5f);
    Frames(2);
    EXPECT_EQ(pop->Trans->position(), engine::Vector3(3, 1, 0));
    EXPECT_LE(FramesToRemoval(pop), 16);
}

TEST_F(EffectKitTest, ATouchRippleGrowsThreefoldAndFadesInAFifthOfASecond) {
    UITouchEffect* touch = Spawn<UITouchEffect>();
    ASSERT_NE(touch, nullptr);
    touch->Play();
    EXPECT_FLOAT_EQ(touch->PlayTime, UITouchEffect::kPlayTime);
    // Six frames are 0.094 s, a little under half of the 0.2 s, so the ripple must be visibly
    // larger and fainter but not finished. About seven frames remain.
    Frames(6);
    ASSERT_NE(touch->TouchImage(), nullptr);
    EXPECT_LT(touch->TouchImage()->color().a, 0.7f);
    EXPECT_GT(touch->Trans->localScale().x, 1.5f);
    EXPECT_LE(FramesToRemoval(touch), 8);
    EXPECT_NEAR(touch->Trans->localScale().x, 3.0f, 0.01f);
}

TEST_F(EffectKitTest, TheSharedFadeShapes) {
    EXPECT_FLOAT_EQ(EffectFades::Curve(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EffectFades::Curve(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(EffectFades::Curve(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(EffectFades::Curve(2.0f), 1.0f);
    // The values are those of 3t^2 - 2t^3: at 0.25 this is 0.1875 - 0.03125 = 0.15625. Input above
    // 1 is held at 1, so a fade that overshoots its time stays at its end value.
    EXPECT_FLOAT_EQ(EffectFades::Curve(0.25f), 0.15625f);
}

}  // namespace
