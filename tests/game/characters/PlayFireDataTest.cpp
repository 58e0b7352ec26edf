// Attack steps: the aim window, the step's length, the shot groups at their event times, the
// clip fitted to the step, the warning line and the owner's death during a step.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "characters/PlayFireData.h"
#include "core/Pool_World.h"
#include "data/records/FireInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/object/LayerMask.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "game/characters/CharTestSupport.h"
#include "game/data/DataTestSupport.h"
#include "world/ObjectManager.h"
#include "world/PoolTemplates.h"

namespace {

using char_test::AnimCall;
using char_test::TestChar;
using data_test::Row;

// A power of two, so sums of frames are exact in floating point: 16 frames make exactly 0.25 s.
// The frame counts below depend on that.
constexpr float kStep = 1.0f / 64.0f;

class Aimer final : public TestChar {
public:
    int aims = 0;
    // Counts the call and still passes it on, so the owner really aims.
    void UpdateAtkAim(bool force) override {
        ++aims;
        TestChar::UpdateAtkAim(force);
    }
};

class PlayFireDataTest : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        // Row W1 names F1 in its column 28, and the fire table holds F1 in its column 1. The
        // tables must be in place before SetWeapon looks up W1 further down.
        tables = std::make_unique<data_test::ScopedTables>(data_test::Tables(
            data_test::TableFromRows<WeaponInfoTable>(Row(42, {{0, "W1"}, {1, "AR"}, {15, "0.2"}, {28, "F1"}})),
            data_test::TableFromRows<FireInfoTable>(Row(12, {{0, "1"}, {1, "F1"}, {2, "1"}, {4, "Center"}}))));
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        ObjectManager::RegisterTemplate();
        ASSERT_NE(ObjectManager::Inst(), nullptr);
        owner = Make<Aimer>("owner");
        owner->AddAnimClip(eAnimClipType::Atk_1, "atk_long");
        owner->SetWeapon("W1", true);
        // The count is far above the three groups a test fires, so the number keeps rising and can
        // serve as a total.
        owner->MainFireData.SetSoundCount(1000);  // the sound variant counts the groups fired
    }
    void TearDown() override {
        // This function is static, and one test stores a lambda there that refers to a local list.
        // Left in place, it would point at a list that no longer exists.
        PlayFireData::CreateLine = nullptr;
        tables.reset();
        CharFixture::TearDown();
    }
    // The sound number stands at 1 before any shot, hence the subtraction.
    int Fired() const { return owner->MainFireData.SoundNum() - 1; }
    // The step keeps plain pointers to the owner and to its fire data, so it must not outlive the
    // owner. No event times and an empty list stay distinct: the latter fires nothing.
    PlayFireData Step(float animTime, std::optional<std::vector<float>> events) const {
        PlayFireData step;
        step.Owner = owner;
        step.AnimTime = animTime;
        step.FireData = &owner->MainFireData;
        step.EventTimes = std::move(events);
        return step;
    }
    // runs the step from now, a frame at a time; gives the frames it lasted and, per frame,
    // how many groups had been fired by then
    int Run(PlayFireData& step, std::vector<int>* firedByFrame = nullptr) {
        int frames = 0;
        // Update comes before the frame, so the first call happens at time zero and the call that
        // returns false is not counted. The cap of 600 frames, a little over 9 s, ends a step that
        // would never finish.
        while (step.Update() && frames < 600) {
            engine::Headless::StepFrames(1, kStep);
            ++frames;
            // Entry i is read after i + 1 updates, the latest of them at i/64 s.
            if (firedByFrame) firedByFrame->push_back(Fired());
        }
        return frames;
    }

    std::unique_ptr<data_test::ScopedTables> tables;
    Aimer* owner = nullptr;
};

TEST_F(PlayFireDataTest, TheAimWindowAndTheLengthFollowTheEventTimesAndTheCurve) {
    struct Case {
        const char* title;
        float animTime;
        std::optional<std::vector<float>> events;
        std::optional<float> curveEnd;
        float window, length;
    };
    // The aim window is the last event time, but at most AnimTime. The length is the largest of
    // AnimTime, the last event and the end of the curve. Events up to 0.8 on a clip of 0.5
    // therefore give a window of 0.5 and a length of 0.8. Without events both fall back to
    // AnimTime.
    const Case cases[] = {
        {"three groups inside the clip", 1.0f, std::vector<float>{0.2f, 0.4f, 0.6f}, std::nullopt, 0.6f, 1.0f},
        {"an event beyond the clip", 0.5f, std::vector<float>{0.3f, 0.8f}, std::nullopt, 0.5f, 0.8f},
        {"a longer move curve", 0.5f, std::vector<float>{}, 1.2f, 0.5f, 1.2f},
        {"no event times", 0.75f, std::nullopt, std::nullopt, 0.75f, 0.75f},
        {"an empty list", 0.75f, std::vector<float>{}, std::nullopt, 0.75f, 0.75f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.title);
        PlayFireData step = Step(test.animTime, test.events);
        // The curve has the value 1 throughout, so its end time is what matters here.
        if (test.curveEnd) step.SetMove(engine::AnimationCurve::Linear(0, 1, *test.curveEnd, 1), {1, 0, 0});
        EXPECT_FLOAT_EQ(step.AimWindow(), test.window);
        EXPECT_FLOAT_EQ(step.Length(), test.length);
        const float start = engine::Time::time();
        // The first Update turns the durations into absolute times, which is why the start is read
        // just before it.
        step.Update();
        EXPECT_FLOAT_EQ(step.EndTime - start, test.length);
        EXPECT_FLOAT_EQ(step.UpdateAimTime - start, test.window);
    }
}

TEST_F(PlayFireDataTest, ShotGroupsLeaveAtTheirEventTimesAndTheStepEndsAfterItsLength) {
    PlayFireData step = Step(1.0f, std::vector<float>{0.25f, 0.5f, 0.75f});
    std::vector<int> fired;
    const int frames = Run(step, &fired);
    // Update still returns true at exactly 1 s, so the calls at 0/64 up to 64/64 make 65.
    EXPECT_EQ(frames, 65) << "1 s of 1/64 s frames, and the frame that finds it over";
    EXPECT_EQ(Fired(), 3);
    // the group due at 0.25 s has left by the 16th frame (0.25 s), not before the 15th
    EXPECT_EQ(fired[14], 0);
    // Entry 16 follows the update at 16/64 = 0.25 s, when the first group is due. Entry 48 follows
    // the one at 0.75 s, when the third is.
    EXPECT_EQ(fired[16], 1);
    EXPECT_EQ(fired[48], 3);
}

TEST_F(PlayFireDataTest, TheClipIsFittedToTheStepOnlyWithAnimSpeed) {
    struct Case {
        bool useAnimSpeed;
        float speed, atkAnim;
    };
    // The clip lasts 0.6 s. Fitted to a step of 0.3 s it plays at 0.6 / 0.3 = 2 and ends with the
    // step; unfitted it plays at 1 and runs on for its full 0.6 s.
    for (const Case& test : {Case{true, 2.0f, 0.3f}, Case{false, 1.0f, 0.6f}}) {
        SCOPED_TRACE(test.useAnimSpeed);
        // Both cases share one owner, so the calls of the first would otherwise shift the indices
        // checked below.
        owner->calls.clear();
        PlayFireData step = Step(0.3f, std::vector<float>{});
        step.ClipType = eAnimClipType::Atk_1;
        step.UseAnimSpeed = test.useAnimSpeed;
        const float start = engine::Time::time();
        step.Update();
        ASSERT_GE(owner->calls.size(), 2u);
        EXPECT_EQ(owner->calls[0], (AnimCall{"once", "atk_long", owner->AnimTrackPlay1(), 0.1f}));
        // The speed is set in both cases, after the clip starts. The explicit 1 keeps a speed from
        // an earlier step from carrying over.
        EXPECT_EQ(owner->calls[1], (AnimCall{"speed", "", owner->AnimTrackPlay1(), test.speed}));
        EXPECT_NEAR(owner->AtkAnimTime - start, test.atkAnim, 1e-5f);
        EXPECT_FLOAT_EQ(step.EndTime - start, 0.3f) << "the step ends after AnimTime either way";
        EXPECT_EQ(Fired(), 0) << "an empty list fires nothing";
        // Plays the step out before the next case starts another one on the same owner.
        Run(step);
    }
}

TEST_F(PlayFireDataTest, ADelayStepAimsForItsTimeAndShowsItsLine) {
    struct Line {
        float range, duration;
        bool follow;
        int mask;
    };
    std::vector<Line> lines;
    PlayFireData::CreateLine = [&lines](BaseChar&, float range, float duration, bool follow, int mask) {
        lines.push_back({range, duration, follow, mask});
    };
    // The step gets neither a clip nor fire data, so it can only aim and wait.
    PlayFireData step;
    step.Owner = owner;
    step.UpdateAim = true;
    step.AnimTime = 1.5f;
    step.SetLine(20.0f, 1.52f, "MainChar");
    const int frames = Run(step);
    EXPECT_EQ(frames, 97);
    // 1.5 s is 96 frames, and the update at exactly 1.5 s still counts, which gives 97. Each of
    // these aims once, and the final call that finds the step over does not aim.
    EXPECT_EQ(owner->aims, 97) << "aiming through the whole window of 1.5 s";
    EXPECT_TRUE(owner->calls.empty()) << "no clip";
    EXPECT_EQ(Fired(), 0) << "no shots";
    // One line for the whole step, not one per update.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FLOAT_EQ(lines[0].range, 20.0f);
    EXPECT_FLOAT_EQ(lines[0].duration, 1.52f);
    EXPECT_TRUE(lines[0].follow);
    EXPECT_EQ(lines[0].mask, 1 << engine::LayerMask::NameToLayer("MainChar"));

    PlayFireData unknown;
    unknown.SetLine(5.0f, 1.0f, "NoSuchLayer");
    EXPECT_EQ(unknown.LineLayerMask, 0) << "an unknown layer stops at nothing";
}

TEST_F(PlayFireDataTest, TrackingAimsTwiceAFrameInsideTheWindow) {
    PlayFireData step;
    step.Owner = owner;
    step.UpdateAim = true;
    step.AnimTime = 0.25f;
    step.SetTracking(true);
    step.Update();
    // One Update aims twice here, where the delay step without tracking aims once.
    EXPECT_EQ(owner->aims, 2);
    std::vector<PlayFireData> steps(3);
    // Sets the flag on the elements of the given list itself, not on a copy.
    PlayFireDataExtension::SetTracking(steps, true);
    EXPECT_TRUE(std::all_of(steps.begin(), steps.end(), [](const PlayFireData& s) { return s.Tracking; }));
}

TEST_F(PlayFireDataTest, AnOwnerThatDiesMidStepFiresNoMoreGroups) {
    PlayFireData step = Step(1.0f, std::vector<float>{0.25f, 0.5f, 0.75f});
    std::vector<int> fired;
    int frames = 0;
    // Written out instead of using Run because the owner has to die part of the way through.
    while (step.Update() && frames < 600) {
        engine::Headless::StepFrames(1, kStep);
        // 20 frames are 0.3125 s, after the group due at 0.25 s and before the one at 0.5 s.
        if (++frames == 20) owner->HP = 0;
    }
    EXPECT_EQ(Fired(), 1) << "only the group due before the death";

    PlayFireData ownerless;
    ownerless.AnimTime = 0.25f;
    // Update has to cope with a null owner and still keep time: 0.25 s is 16 frames, plus the
    // update at the exact end.
    EXPECT_EQ(Run(ownerless), 17) << "a step without an owner only times out";
}

}  // namespace
