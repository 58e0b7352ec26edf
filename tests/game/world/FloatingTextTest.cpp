// Floating texts: each style's motion, fade and life on the virtual clock, for the rich
// text and its older twin.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Pool_World.h"
#include "core/ProjectLayers.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "support/RuntimeFixture.h"
#include "support/ScriptedRandom.h"
#include "world/GameUtil.h"
#include "world/PoolTemplates.h"
#include "world/SortingLayerUtil.h"
#include "world/TM_TextEffect.h"
#include "world/TextEffect.h"

namespace {

using eStyle = FloatingTextEffect::eStyle;
using engine::Vector3;

// Creates floating texts and steps the virtual clock a fixed number of frames at a time, then
// reads back position, alpha and whether the text is still out of the pool. The fixture registers
// both text templates and the pool, then puts a scripted source in place of the engine's random
// numbers. A test queues the duration, and for a falling text its side, before calling Create,
// because the draw takes the next queued value. TM_TextEffect and TextEffect share one set of
// styles but differ in distances, durations and the way they are coloured.
class FloatingTextTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        ProjectLayers::Define();
        SortingLayerUtil::Init();
        TM_TextEffect::RegisterTemplate();
        TextEffect::RegisterTemplate();
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        // SetSource hands back the source it replaces, which TearDown needs to put back.
        previous_ = engine::Random::SetSource(&random_);
    }
    void TearDown() override {
        // The engine holds a pointer to random_, a member of this fixture, so the old source must
        // return before the fixture is destroyed.
        engine::Random::SetSource(previous_);
        RuntimeFixture::TearDown();
    }

    // frames of 1/60 s until `seconds` of game time have passed since now
    static void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Both signs of a return count: the Removed flag and the object's own active switch. The
    // pointer is still read after the text's end because the pool keeps the object.
    static bool Shown(const FloatingTextEffect* text) { return !text->Removed && text->gameObject()->activeSelf(); }

    testing_support::ScriptedRandom random_;
    engine::RandomSource* previous_ = nullptr;
};

// Every style lives as long as its routine: r for the three short ones (drawn once), 1.7 s
// for Up; an unknown style plays as None.
TEST_F(FloatingTextTest, EachStyleLivesItsTimeThenGoesBackToThePool) {
    struct Case {
        const char* name;
        // Kept as an int so that the last case can cast 9, which is no named style, to eStyle.
        int style;
        float r;  // the scripted RandTime; 0: none drawn
        // -1 queues no side; only FallingDown draws one.
        int side;
        float life;
    };
    const Case cases[] = {
        {"None", 0, 0.5f, -1, 0.5f},   {"FallingDown", 1, 0.4f, 0, 0.4f}, {"UpDown", 2, 0.6f, -1, 0.6f},
        {"Up", 3, 0.0f, -1, 1.7f},     {"out of range", 9, 0.45f, -1, 0.45f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Up draws no duration, so nothing is queued for it; a value left over would go to the
        // next case and upset the final count.
        if (c.r > 0.0f) random_.Floats({c.r});
        if (c.side >= 0) random_.Ints({c.side});
        TM_TextEffect* text = TM_TextEffect::Create({0, 0, 0}, {0, 0, 0}, "12", 8, engine::Color::white(),
                                                    static_cast<eStyle>(c.style));
        ASSERT_NE(text, nullptr);
        // For a life of 0.5 s this runs 27 frames (0.45 s) and the next Run 6 more (0.55 s), so
        // the end is pinned to within 0.05 s on either side.
        Run(c.life - 0.05f);
        EXPECT_TRUE(Shown(text)) << "still shown just before its end";
        Run(0.1f);
        EXPECT_FALSE(Shown(text)) << "back in the pool just after";
        EXPECT_EQ(text->transform()->parent(), ObjectPool::Inst()->transform());
    }
    // Four durations and one side were queued; none left means that each case drew just what its
    // row says.
    EXPECT_EQ(random_.Left(), 0u);
}

TEST_F(FloatingTextTest, UpRisesAFifthOfAUnitStaysOpaqueThenFades) {
    TM_TextEffect* text = TM_TextEffect::Create({1, 2, 0}, {1, 1, 0}, "+15", 5, engine::Color(1, 0.75f, 0, 1), eStyle::Up);
    // 15 frames: the text has left its start at y = 2 but is still on its way to 2.2.
    Run(0.25f);
    const float midway = text->transform()->position().y;
    EXPECT_GT(midway, 2.05f);
    EXPECT_LT(midway, 2.2f);
    Run(0.3f);
    EXPECT_NEAR(text->transform()->position().y, 2.2f, 0.01f) << "the rise ends just short of 0.2";
    // With the check above this leaves a window from 2.19 to 2.2, so a rise that overshoots fails
    // too.
    EXPECT_LE(text->transform()->position().y, 2.2f);
    EXPECT_FLOAT_EQ(text->transform()->position().x, 1.0f);
    Run(0.6f);  // 1.15 s
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
    Run(0.3f);  // 1.45 s: 0.25 s into a 0.5 s fade
    // The fade starts at 1.2 s and ends with the life at 1.7 s, so 1.45 s is its middle and alpha
    // is near 0.5.
    EXPECT_NEAR(text->GetColor().a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(text->GetColor().r, 1.0f) << "the fade keeps the colour";
    // The shadow keeps three quarters of the text's alpha, about 0.375 here.
    EXPECT_NEAR(text->Shadow->color().a, text->GetColor().a * 0.75f, 0.01f) << "the shadow fades with it";
}

// A damage number 1 unit above an owner at (5, 2) slides to the chosen side and drops to
// the owner's feet, never rising above where it started.
TEST_F(FloatingTextTest, FallingDownArcsToTheOwnersFeetOnTheDrawnSide) {
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        // 0.6 s is 36 frames. The loop below stops after 35, so the last position is read while
        // the text is still out.
        random_.Floats({0.6f}).Ints({side});
        TM_TextEffect* text = TM_TextEffect::Create({5, 3, 0}, {5, 2, 0}, "40", 8, engine::Color::white(),
                                                    eStyle::FallingDown);
        // Starts at the height of the text itself, so any frame above 3 breaks the equality below.
        float highest = 3.0f, last = 0.0f;
        Vector3 at;
        for (int f = 0; f < 35; ++f) {
            Frames(1);
            at = text->transform()->position();
            highest = std::max(highest, at.y);
            last = at.x;
        }
        EXPECT_FLOAT_EQ(highest, 3.0f);
        // The slide is one unit from the owner's x of 5: side 0 goes left to 4, side 1 right to 6.
        const float expectedX = side == 0 ? 4.0f : 6.0f;
        EXPECT_NEAR(last, expectedX, 0.05f);
        EXPECT_NEAR(at.y, 2.0f, 0.05f);
        Run(0.1f);
        EXPECT_FALSE(Shown(text));
    }
}

TEST_F(FloatingTextTest, UpDownBobsAndComesBackToItsStart) {
    random_.Floats({0.6f});
    TM_TextEffect* text = TM_TextEffect::Create({0, 1, 0}, {0, 0, 0}, "MAX", 5, engine::Color::white(), eStyle::UpDown);
    Run(0.3f);
    EXPECT_NEAR(text->transform()->position().y, 1.25f, 0.02f) << "the curve's height at mid-time";
    // 0.28 s rounds to 17 frames. With the 18 before, that makes 35 of 36, one frame before the
    // text goes back to the pool.
    Run(0.28f);
    EXPECT_NEAR(text->transform()->position().y, 1.0f, 0.06f) << "back down, just short of the end";
}

TEST_F(FloatingTextTest, AGivenAlphaHoldsUntilTheFadeWhichStartsFromFull) {
    random_.Floats({0.5f});
    TM_TextEffect* text = TM_TextEffect::Create({0, 0, 0}, {0, 0, 0}, "7", 8, engine::Color(1, 1, 1, 0.5f), eStyle::None);
    Run(0.2f);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.5f);
    // 16 frames in all, about 0.267 s. A fade that began from the given 0.5 could never pass 0.85,
    // so the check below tells the two starts apart.
    Frames(4);  // the fade's first frame comes after 0.25 s
    EXPECT_GT(text->GetColor().a, 0.85f);
}

TEST_F(FloatingTextTest, HalfTimeScaleDoublesEveryLifeInRealTime) {
    // Run counts frames of 1/60 s of real time, and at half scale each brings only 1/120 s of game
    // time. A life of 0.4 s thus ends at 0.8 s and Up's 1.7 s at 3.4 s.
    engine::Time::SetTimeScale(0.5f);
    // One value serves both texts, since Up draws none.
    random_.Floats({0.4f});
    TM_TextEffect* fast = TM_TextEffect::Create({0, 0, 0}, {0, 0, 0}, "1", 8, engine::Color::white(), eStyle::None);
    TM_TextEffect* up = TM_TextEffect::Create({0, 0, 0}, {0, 0, 0}, "2", 5, engine::Color::white(), eStyle::Up);
    Run(0.75f);
    EXPECT_TRUE(Shown(fast));
    Run(0.1f);
    EXPECT_FALSE(Shown(fast));
    Run(2.5f);  // 3.35 s of real time
    EXPECT_TRUE(Shown(up));
    Run(0.1f);
    EXPECT_FALSE(Shown(up));
}

TEST_F(FloatingTextTest, RichTextSortsOverItsOwnerOnTheOverLayerAndTheOlderTextKeepsItsTemplates) {
    TM_TextEffect* text = TM_TextEffect::Create({0, 1, 0}, {2, -1, 0}, "5", 5, engine::Color::white(), eStyle::Up);
    EXPECT_EQ(text->SG->sortingLayerID(), SortingLayerUtil::ObjectOver_ID());
    // The order comes from the owner's place (2, -1), the second argument, and not from the text's
    // own (0, 1); the 1 added puts the text in front of its owner.
    EXPECT_EQ(text->SG->sortingOrder(), GameUtil::CalSortingOrder({2, -1, 0}) + 1);

    TextEffect* old = TextEffect::Create({0, 1, 0}, {2, -1, 0}, "30", 30, engine::Color(1, 0, 0, 1), eStyle::Up);
    EXPECT_EQ(old->Label->sortingLayerName(), "ObjectOver");
    EXPECT_EQ(old->Label->sortingOrder(), 0);
    EXPECT_EQ(old->Label->color(), engine::Color::white()) << "coloured through its property block";
    EXPECT_EQ(old->GetColor(), engine::Color(1, 0, 0, 1));
    // The label's own colour stays white, so the red can only be seen by reading the block back
    // under "_Color".
    engine::MaterialPropertyBlock block;
    old->Label->GetPropertyBlock(block);
    engine::Color shown;
    ASSERT_TRUE(block.GetColor("_Color", shown));
    EXPECT_EQ(shown, engine::Color(1, 0, 0, 1));
}

// The older text draws its duration from 0.5 ... 0.8 and lands 0.3 beside the owner.
TEST_F(FloatingTextTest, OlderTextFallsCloserAndLivesLonger) {
    random_.Floats({0.8f}).Ints({1});
    TextEffect* text = TextEffect::Create({0, 1, 0}, {0, 0, 0}, "9", 24, engine::Color::white(), eStyle::FallingDown);
    // Counted before any frame has run: the duration is drawn inside Create.
    ASSERT_EQ(random_.Count(testing_support::ScriptedRandom::Kind::Float), 1u);
    EXPECT_DOUBLE_EQ(random_.Draws()[0].min, 0.5);
    // 0.5 is exact as a float but 0.8 is not, hence the tolerance on the upper bound alone.
    EXPECT_NEAR(random_.Draws()[0].max, 0.8, 1e-6);
    // 47 frames, about 0.783 s; the three frames of the next Run take it past 0.8 s.
    Run(0.78f);
    EXPECT_TRUE(Shown(text));
    EXPECT_NEAR(text->transform()->position().x, 0.3f, 0.02f);
    Run(0.05f);
    EXPECT_FALSE(Shown(text));
}

// A text given back to the pool and handed out again starts over from its new place.
TEST_F(FloatingTextTest, AReusedTextStartsAfresh) {
    // One duration for each Create, since a reused text draws again.
    random_.Floats({0.4f, 0.4f});
    TM_TextEffect* first = TM_TextEffect::Create({0, 0, 0}, {0, 0, 0}, "1", 8, engine::Color::white(), eStyle::None);
    Run(0.5f);
    TM_TextEffect* second = TM_TextEffect::Create({3, 3, 0}, {3, 2, 0}, "2", 8, engine::Color(0, 1, 0, 1), eStyle::None);
    EXPECT_EQ(first, second) << "the pool hands the same copy out again";
    EXPECT_TRUE(Shown(second));
    EXPECT_EQ(second->Label->text(), "2");
    EXPECT_EQ(second->Shadow->text(), "2");
    // The first life ended in a fade, so a reused text must have its alpha set back to full.
    EXPECT_FLOAT_EQ(second->GetColor().a, 1.0f);
    EXPECT_EQ(second->transform()->position(), Vector3(3, 3, 0));
}

}  // namespace
