// Character motion, buffs and colour layers: the walkable rectangle, walking, dash rolls,
// knockback, curve moves, timed buffs and the tint as the product of the layers.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "characters/BaseChar.h"
#include "characters/CurveDistance.h"
#include "data/records/CommonInfo.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "game/characters/CharTestSupport.h"
#include "game/data/DataTestSupport.h"
#include "world/GameData.h"

namespace {

using char_test::AnimCall;
using char_test::TestChar;
using engine::Vector2;
using engine::Vector3;

// A power of two, so adding up steps is exact in floating point: 16 of them make 0.25 s to the
// bit. The tests that count frames up to a limit depend on that.
constexpr float kStep = 1.0f / 64.0f;

// A test character that writes down the calls to two hooks, so a test can count them, and whose
// mobility rate can be set freely. The overrides do not pass the call on to the base.
class MotionChar final : public TestChar {
public:
    std::vector<Vector2> dirChanges;
    std::vector<Vector3> dashEnds;
    float mobilityRate = 0.0f;

    void ChangeMoveDir(const Vector2& dir) override { dirChanges.push_back(dir); }
    void EndDashPos(const Vector3& dir) override { dashEnds.push_back(dir); }
    float MobilityRate() const override { return mobilityRate; }
};

class BaseCharMotionTest : public char_test::CharFixture {
protected:
    // The walkable rectangle is static and one test shrinks it, so it is set again for every test,
    // wide enough (49 units each way) that no walk or push here reaches its edge.
    void SetUp() override {
        CharFixture::SetUp();
        BaseChar::SetMoveRect(engine::Rect(-50, -50, 100, 100));
    }
    static void Frames(int count) { engine::Headless::StepFrames(count, kStep); }
    // frames until the condition holds, at most a few seconds of them
    static int FramesUntil(const std::function<bool()>& done) {
        // The limit of 600 frames is 9.375 s. Reaching it is no failure, the loop just returns, so
        // a test that needs the condition must check it afterwards.
        int frames = 0;
        while (!done() && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

// ---- walkable rectangle and walking ----

TEST_F(BaseCharMotionTest, TheWalkableRectangleIsTheBackgroundLessAUnitEachSide) {
    BaseChar::SetMoveRect(engine::Rect(0, 0, 20, 10));
    EXPECT_EQ(BaseChar::MoveRect, engine::Rect(1, 1, 18, 8));
    struct Case {
        Vector3 at, after;
    };
    // The allowed range is 1 to 19 across and 1 to 9 up. In the last case -3 rises to 1 and 12
    // drops to 9. Depth is reset to 0 when the point is put back inside, and an inner point keeps
    // its depth of 3.
    const Case cases[] = {
        {{25, 4, 3}, {19, 4, 0}},  // clamped, and put on the ground plane
        {{5, 4, 3}, {5, 4, 3}},    // inside: kept as it is
        {{19, 4, 0}, {19, 4, 0}},  // the maximum edge is outside, and clamps onto itself
        {{0, 0, 0}, {1, 1, 0}},
        {{-3, 12, 1}, {1, 9, 0}},
    };
    MotionChar* c = Make<MotionChar>();
    for (const Case& test : cases) {
        c->Trans->SetPosition(test.at);
        c->AdjustPos();
        EXPECT_EQ(c->Trans->position(), test.after) << test.at.x << ", " << test.at.y;
    }
}

TEST_F(BaseCharMotionTest, AFullStickFrameMovesByTheMobilityLessWhatIsTakenAway) {
    MotionChar* c = Make<MotionChar>();
    c->mobilityRate = 0.2f;
    c->MobilityReverseValue = 0.5f;
    engine::Headless::StepFrames(1, 0.1f);  // the frame whose time the move reads
    c->Move({1, 0}, false);
    // 0.18 units in a frame of 0.1 s is a speed of 1.8 units a second with both the rate and the
    // reverse value in force.
    EXPECT_NEAR(c->Trans->position().x, 0.18f, 1e-5f);
    EXPECT_TRUE(c->IsMoving);
    EXPECT_TRUE(c->IsPlaying("run", c->AnimTrackBase()));
}

TEST_F(BaseCharMotionTest, AZeroStickChangesTheDirectionButNeitherMovesNorStops) {
    MotionChar* c = Make<MotionChar>();
    // Move scales by the time of the last frame, so one frame of the known length has to run
    // first. The Move calls then shift the character themselves, with no frame between them.
    Frames(1);
    c->Move({0, 1}, false);
    const Vector3 at = c->Trans->position();
    c->Move({0, 1}, false);
    EXPECT_EQ(c->dirChanges.size(), 1u) << "the same direction again is no change";
    c->Move({0, 0}, false);
    ASSERT_EQ(c->dirChanges.size(), 2u);
    EXPECT_EQ(c->dirChanges.back(), Vector2(0, 0));
    EXPECT_EQ(c->LastMoveDir, Vector2(0, 0));
    EXPECT_GT(at.y, 0.0f);
    // Three Move calls were made but the position grew by a single step since `at`, which was read
    // after the first. The zero stick therefore added nothing.
    EXPECT_FLOAT_EQ(c->Trans->position().y, at.y + c->Mobility() * kStep) << "only the second frame moved";
    EXPECT_TRUE(c->IsMoving) << "only StopMove stops";
    EXPECT_TRUE(c->IsPlaying("run", c->AnimTrackBase()));
    c->StopMove();
    EXPECT_FALSE(c->IsMoving);
    EXPECT_TRUE(c->IsPlaying("idle", c->AnimTrackBase()));
}

TEST_F(BaseCharMotionTest, WalkingTurnsTheCharacterUnlessTheFacingIsLocked) {
    MotionChar* c = Make<MotionChar>();
    Frames(1);
    // IsFlip is true when facing right, which is how a new character starts. The locked move to
    // the left must leave that alone, and the next, unlocked one turns it.
    c->Move({-1, 0}, true);
    EXPECT_TRUE(c->IsFlip()) << "locked: still facing right";
    c->Move({-0.8f, 0.6f}, false);
    EXPECT_FALSE(c->IsFlip());
    c->Move({0, 1}, false);
    EXPECT_FALSE(c->IsFlip()) << "straight up keeps the facing";
}

// ---- the curve distance ----

TEST_F(BaseCharMotionTest, ACurveMotionNeverCoversMoreThanItsDistance) {
    struct Case {
        const char* title;
        engine::AnimationCurve curve;
        bool whole;  // the whole distance is covered by the end
    };
    // The keys read as time, value, incoming slope, outgoing slope. The 0.5 s last 32 frames and
    // the tolerance is 0.1. Missing the last frame costs the straight curve 2.33 / 32 = 0.073,
    // which still passes. The ease in is t squared and gains 1 - (31/32)² = 0.062 of the distance
    // there, about 0.143 units, so it does not count as whole.
    const Case cases[] = {
        {"straight", engine::AnimationCurve::Linear(0, 0, 1, 1), true},
        {"ease in", engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 0}}), false},
        {"fast start", engine::AnimationCurve({{0, 0, 0, 2.2f}, {1, 1, 0, 0}}), true},
        {"overshoot", engine::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1.6f, 0, 0}, {1, 1, 0, 0}}), true},
        {"dips back", engine::AnimationCurve({{0, 0, 0, 3}, {0.4f, 1, 0, 0}, {0.6f, -0.5f, 0, 0}, {1, 1, 0, 0}}), true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        CurveDistance motion(test.curve, 2.33f, 0.5f);
        float covered = 0.0f;
        std::vector<float> steps;
        while (!motion.Ended()) {
            // Step is asked before Advance, so the first answer belongs to time 0 and is 0. A
            // curve that falls must give steps of 0 and not negative ones, or the character would
            // slide back.
            const float step = motion.Step(kStep);
            EXPECT_GE(step, 0.0f);
            steps.push_back(step);
            covered += step;
            motion.Advance(kStep);
        }
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front(), 0.0f) << "the first frame never moves";
        EXPECT_LE(covered, 2.33f + 1e-5f);
        if (test.whole) EXPECT_NEAR(covered, 2.33f, 0.1f);
    }
    CurveDistance none(engine::AnimationCurve::Linear(0, 0, 1, 1), 2.0f, 0.0f);
    EXPECT_TRUE(none.Ended()) << "a time of 0 ends at once";
    EXPECT_EQ(none.Step(kStep), 0.0f);
}

// ---- dash ----

TEST_F(BaseCharMotionTest, TheRollDependsOnTheAimAndTheDashIsCapped) {
    struct Case {
        const char* title;
        bool faceRight;
        Vector3 dir;
        const char* roll;
    };
    // The roll compares the dash direction with the facing: the same side rolls to the front,
    // opposite sides to the back. All four pairs are listed, so neither input can decide alone.
    const Case cases[] = {
        {"toward +x aiming -x", false, {1, 0, 0}, "back_roll"},
        {"toward +x aiming +x", true, {1, 0, 0}, "front_roll"},
        {"toward -x aiming -x", false, {-1, 0, 0}, "front_roll"},
        {"toward -x aiming +x", true, {-1, 0, 0}, "back_roll"},
    };
    // This curve peaks at 1.6, which would carry the dash to 1.6 x 2.33 = 3.73 units. Only the cap
    // keeps it at 2.33, the bound checked below.
    GameData::Inst()->CurveDash = engine::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1.6f, 0, 0}, {1, 1, 0, 0}});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        MotionChar* c = Make<MotionChar>();
        c->SetFlip(test.faceRight);
        c->MoveDash(test.dir);
        EXPECT_TRUE(c->IsDash);
        ASSERT_FALSE(c->calls.empty());
        EXPECT_EQ(c->calls[0], (AnimCall{"once", test.roll, c->AnimTrackPlay2(), 0.1f}));
        // Cleared so that the check after the second MoveDash sees that call's clips alone.
        c->calls.clear();
        c->MoveDash(-test.dir);
        EXPECT_TRUE(c->calls.empty()) << "refused while dashing";
        c->Move({0, 1}, false);
        EXPECT_FALSE(c->IsMoving) << "no walking during a dash";
        FramesUntil([c] { return !c->IsDash; });
        EXPECT_FALSE(c->IsDash);
        EXPECT_LE(std::abs(c->Trans->position().x), 2.33f + 1e-4f);
        EXPECT_GT(std::abs(c->Trans->position().x), 2.2f);
        EXPECT_EQ(c->dashEnds.size(), 1u) << "the end of the distance is told once";
        EXPECT_TRUE(c->IsPlaying("idle", c->AnimTrackBase())) << "the dash ends in StopMove";
    }
}

TEST_F(BaseCharMotionTest, ADashWithoutItsRollClipEndsAtOnceAndTheDeadDoNotDash) {
    MotionChar* c = Make<MotionChar>();
    // Built by hand on the bare rig, which has no roll clips, while the character from Make serves
    // for the check on the dead.
    engine::GameObject* go = engine::GameObject::Create("no rolls");
    auto* bare = go->AddComponent<MotionChar>();
    bare->SetByTool(char_test::Rig());
    // No frame runs between this call and the checks, so the dash must have ended inside MoveDash
    // itself.
    bare->MoveDash({1, 0, 0});
    EXPECT_FALSE(bare->IsDash) << "a roll of length 0 ends on its first frame";
    EXPECT_EQ(bare->Trans->position(), Vector3::zero());
    c->HP = 0;
    c->MoveDash({1, 0, 0});
    EXPECT_FALSE(c->IsDash);
}

// ---- knockback ----

TEST_F(BaseCharMotionTest, KnockbackPushesByThePowerAndADeadBodyByTheLastPower) {
    // The row supplies the factor for dead bodies. It scales power and time alike: 1.0 becomes 0.5
    // and 0.25 s becomes 0.125 s, or 8 frames. The speed stays 4 units a second, 1/16 a frame, so
    // the body moves for half as long.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<CommonInfoTable>(data_test::Lines({"Last KnockBack Power|0.5"}))));
    GameData::Inst()->CurveKnockback = engine::AnimationCurve::Linear(0, 0, 1, 1);
    struct Case {
        const char* title;
        bool dead;
        float power, time;
        float distance;
    };
    // The straight curve moves at power / time from the second frame to the last one before
    // the time is up: 15 steps of 1/16 over 16 frames, 7 of 1/16 over 8.
    const Case cases[] = {
        {"alive", false, 1.0f, 0.25f, 15.0f / 16.0f},
        {"dead: power and time scaled", true, 1.0f, 0.25f, 7.0f / 16.0f},
        {"no time: nothing", false, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        MotionChar* c = Make<MotionChar>();
        if (test.dead) c->HP = 0;
        c->Knockback({1, 0, 0}, test.power, test.time);
        // 40 frames are 0.625 s, well past the longest push, so the full distance is measured and
        // any movement after the end would show as well.
        Frames(40);
        EXPECT_NEAR(c->Trans->position().x, test.distance, 1e-4f);
    }
}

TEST_F(BaseCharMotionTest, ASecondKnockbackReplacesTheFirst) {
    GameData::Inst()->CurveKnockback = engine::AnimationCurve::Linear(0, 0, 1, 1);
    MotionChar* c = Make<MotionChar>();
    c->Knockback({1, 0, 0}, 1.0f, 0.25f);
    // The first frame does not move, so 8 frames give 7 steps of 1/16, about 0.44.
    Frames(8);
    const float halfway = c->Trans->position().x;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.6f);
    // The new push goes along y, so what is left of the first would show on x. The y distance is
    // the full 15/16, as if no push had come before.
    c->Knockback({0, 1, 0}, 1.0f, 0.25f);
    Frames(40);
    EXPECT_FLOAT_EQ(c->Trans->position().x, halfway) << "the first push stopped";
    EXPECT_NEAR(c->Trans->position().y, 15.0f / 16.0f, 1e-4f);
}

TEST_F(BaseCharMotionTest, AKnockbackDuringAnAttackPlaysNoDamageClip) {
    MotionChar* c = Make<MotionChar>();
    // The damage clip is held back while attack time is left. No frame runs in this test, so the
    // time stays at 1.0 until it is set to 0 below.
    c->SetAtkAnimTime(1.0f);
    c->Knockback({1, 0, 0}, 0.5f, 0.25f);
    EXPECT_TRUE(c->Played().empty());
    c->AtkAnimTime = 0.0f;
    c->Knockback({1, 0, 0}, 0.5f, 0.25f);
    ASSERT_EQ(c->Played().size(), 1u);
}

// ---- curve moves ----

TEST_F(BaseCharMotionTest, ACurveMoveGoesAtTheCurvesSpeedAndAKeylessOneMovesNothing) {
    MotionChar* c = Make<MotionChar>();
    Frames(1);
    // The curve's value is a speed here, not a share of a distance, and its last key sets the
    // duration: 2 x 0.5 = 1 unit. The tolerance of 4/64 allows for two frames of movement.
    c->MoveAI(engine::AnimationCurve::Linear(0, 2, 0.5f, 2), {1, 0, 0});  // 2 units a second for 0.5 s
    EXPECT_TRUE(c->IsAIMoving);
    FramesUntil([c] { return !c->IsAIMoving; });
    EXPECT_NEAR(c->Trans->position().x, 1.0f, 2 * 2 * kStep) << "within a frame or two of steps";

    struct Case {
        const char* title;
        engine::AnimationCurve curve;
    };
    // Neither curve has any length in time. The single key holds a speed of 5 at time 0, yet must
    // not give even one frame of movement.
    const Case empty[] = {{"no keys", engine::AnimationCurve()},
                          {"a single key at 0", engine::AnimationCurve({{0, 5, 0, 0}})}};
    for (const Case& test : empty) {
        SCOPED_TRACE(test.title);
        MotionChar* still = Make<MotionChar>();
        still->MoveAI(test.curve, {1, 0, 0});
        EXPECT_FALSE(still->IsAIMoving) << "it ends at once";
        Frames(3);
        EXPECT_EQ(still->Trans->position(), Vector3::zero());
        EXPECT_TRUE(std::isfinite(still->Trans->position().x));
    }
}

// ---- buffs ----

TEST_F(BaseCharMotionTest, ABuffCountsUntilTheFrameAfterItsTime) {
    MotionChar* c = Make<MotionChar>();
    Frames(1);
    // The second Damage option of 5.0 is ignored, so the three buffs add up to 0.1 + 0.3 + 0.1 =
    // 0.5. "First" means the first of the asked type: the 0.3 counts although it stands second in
    // its buff.
    c->AddBuff(BuffData::Create("none", 0.25f, {{eOptionType::Damage, 0.1f}, {eOptionType::Damage, 5.0f}}));
    c->AddBuff(BuffData::Create("none", 0.5f, {{eOptionType::FireRate, 0.2f}, {eOptionType::Damage, 0.3f}}));
    c->AddBuff(BuffData::Create("none", 0.5f, {{eOptionType::Damage, 0.1f}}));
    EXPECT_FLOAT_EQ(c->GetBuffValue<float>(eOptionType::Damage), 0.5f) << "the first option of each buff";
    EXPECT_FLOAT_EQ(c->GetBuffValue<float>(eOptionType::FireRate), 0.2f);
    // Read as a whole number, the fractions are lost and the answer is 0.
    EXPECT_EQ(c->GetBuffValue<int>(eOptionType::Damage), 0);
    EXPECT_FLOAT_EQ(c->GetBuffValue<float>(eOptionType::Health), 0.0f);
    Frames(16);  // exactly at the end of the first buff: still running
    EXPECT_EQ(c->Buffs.size(), 3u);
    // The 17th frame is the first one past 0.25 s. A buff whose time is exactly reached still
    // counts, so the check for its end must be strictly greater.
    Frames(1);
    EXPECT_EQ(c->Buffs.size(), 2u) << "gone in the next frame's update";
    // 34 frames in all are 0.53 s, past the 0.5 s of the two remaining buffs.
    Frames(17);
    EXPECT_TRUE(c->Buffs.empty());
}

TEST_F(BaseCharMotionTest, TheSameBuffTwiceIsTwoEntries) {
    MotionChar* c = Make<MotionChar>();
    const BuffData buff = BuffData::Create("none", 1.0f, {{eOptionType::CritChance, 0.25f}});
    // Adding an equal buff neither merges with nor renews the one already there, so both count: 2
    // x 0.25 = 0.5.
    c->AddBuff(buff);
    c->AddBuff(buff);
    EXPECT_FLOAT_EQ(c->GetBuffValue<float>(eOptionType::CritChance), 0.5f);
    c->RemoveBuff(buff);
    EXPECT_EQ(c->Buffs.size(), 1u) << "one removal takes one entry";
}

// ---- colour layers ----

TEST_F(BaseCharMotionTest, OverlappingFlashesEndAfterTheSecondAndLayersMultiply) {
    MotionChar* c = Make<MotionChar>();
    c->SetColor({0.5f, 0.5f, 0.5f, 1}, 1, 10.0f);
    EXPECT_EQ(c->Skeleton()->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    // The flash lies on a layer of its own and lets only red through, so the grey of 0.5 keeps its
    // red and loses green and blue.
    c->OnDamage(nullptr, 1, false, false);
    EXPECT_EQ(c->Skeleton()->color, engine::Color(0.5f, 0, 0, 1)) << "the product of the layers";
    Frames(4);  // 0.0625 s
    c->OnDamage(nullptr, 1, false, false);
    Frames(5);  // 0.078 s after the second hit, 0.14 s after the first
    EXPECT_EQ(c->Skeleton()->color, engine::Color(0.5f, 0, 0, 1)) << "the second hit restarted the flash";
    // Now 7 frames, 0.109 s, have passed since the second hit and the flash is over. It is thus
    // shorter than the 0.14 s checked above, where the first hit's flash alone would already have
    // ended.
    Frames(2);
    EXPECT_EQ(c->Skeleton()->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    // The finished flash is taken out of the layers, not left there as a white one, so only the
    // grey remains.
    EXPECT_EQ(c->ColorLayers().size(), 1u);
}

TEST_F(BaseCharMotionTest, TheTintLeavesTheRigsAlphaAlone) {
    MotionChar* c = Make<MotionChar>();
    c->Skeleton()->color.a = 0.25f;
    // The alpha of 0 passed here must not reach the rig, or a tint would make the character
    // vanish. Red, green and blue are taken as given.
    c->SetColor({0.2f, 0.4f, 0.6f, 0.0f}, 3, 1.0f);
    EXPECT_EQ(c->Skeleton()->color, engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST_F(BaseCharMotionTest, ARemovedCharacterKeepsNoLayerOrBuffForItsNextLife) {
    MotionChar* c = Make<MotionChar>();
    // Both the layer and the buff would last 10 s and no frame runs, so it is Remove that empties
    // the lists and not the passing of time.
    c->SetColor({0.5f, 0.5f, 0.5f, 1}, 1, 10.0f);
    c->AddBuff(BuffData::Create("none", 10.0f, {{eOptionType::Damage, 1.0f}}));
    c->Remove();
    c->Remove();  // a second release changes nothing
    EXPECT_TRUE(c->ColorLayers().empty());
    EXPECT_TRUE(c->Buffs.empty());
}

}  // namespace
