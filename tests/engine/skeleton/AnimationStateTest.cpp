/*
 * Plays the fixture rig's clips in fixed time steps and checks when events, completions and ends
 * are reported, how clips mix, and how queues and time scales behave. A Journal hooks the state's
 * three callbacks and stamps each notice with the frame being updated, so a whole run compares as
 * one list of strings. The steps are mostly 0.125 s, which floats hold exactly, so the frame
 * numbers do not depend on rounding.
 */
#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace skeleton_test {
namespace {

using engine::AnimationState;
using engine::EventData;
using engine::TrackEntry;

// Records every notice as "frame:name" (events), "frame:complete", "frame:end".
struct Journal {
    // The callbacks hold this object's address, so it must neither move nor go away while the
    // state is being updated.
    explicit Journal(AnimationState& state) {
        state.onEvent = [this](TrackEntry&, const EventData& e) { lines.push_back(std::to_string(frame) + ":" + e.name); };
        state.onComplete = [this](TrackEntry&) { lines.push_back(std::to_string(frame) + ":complete"); };
        state.onEnd = [this](TrackEntry& entry) {
            lines.push_back(std::to_string(frame) + ":end " + entry.animation()->name());
        };
    }
    void Run(AnimationState& state, int frames, float delta) {
        // The counter goes up after each update, so notices carry the zero-based number of the
        // frame that caused them. It continues over later runs: a notice raised between two runs
        // gets the number of the next frame.
        for (int i = 0; i < frames; ++i, ++frame) state.Update(delta);
    }
    int frame = 0;
    std::vector<std::string> lines;
};

// A clip setting, a step size and the exact notices expected in order.
struct EventCase {
    std::string title;
    bool loop;
    float delta;
    int frames;
    std::vector<std::string> expected;
};

class EventTiming : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventTiming, EventsFireOnceInTheFrameThatReachesThem) {
    const EventCase& c = GetParam();
    auto data = ReadRig();
    AnimationState state(*data);
    Journal journal(state);
    state.SetAnimation(0, "fire", c.loop);
    journal.Run(state, c.frames, c.delta);
    EXPECT_EQ(journal.lines, c.expected) << c.title;
}

// A frame fires events from its start time up to, but not including, its end time; the clip's own
// end is the exception. With 0.125 s steps, frame 3 stops exactly on 0.5, so "shoot" waits for
// frame 4, yet "end" at 1.0 already fires in frame 7. The 2.25 s frame passes two whole loops and
// stops before the third "shoot" at 2.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventTiming,
    ::testing::Values(
        // 0.125 s frames land exactly on 0.5 and on the end time 1.0
        EventCase{"once through", false, 0.125f, 12, {"0:begin", "4:shoot", "7:end", "7:complete"}},
        EventCase{"looping, frames landing on the loop time",
                  true,
                  0.125f,
                  17,
                  {"0:begin", "4:shoot", "7:end", "7:complete", "8:begin", "12:shoot", "15:end", "15:complete", "16:begin"}},
        // 0.3 s frames: frame 3 covers 0.9..1.2, the loop time falls inside it
        EventCase{"looping, a frame spanning the loop time",
                  true,
                  0.3f,
                  4,
                  {"0:begin", "1:shoot", "3:end", "3:complete", "3:begin"}},
        EventCase{"a long frame over two loops", true, 2.25f, 1,
                  {"0:begin", "0:shoot", "0:end", "0:complete", "0:begin", "0:shoot", "0:end", "0:complete", "0:begin"}}));

TEST(AnimationStateTest, AnEntryReplacedBeforeItsEventNeverFiresIt) {
    auto data = ReadRig();
    AnimationState state(*data);
    state.defaultMix = 0.5f;  // the replaced entry keeps mixing out past its event's time
    Journal journal(state);
    auto fire = state.SetAnimation(0, "fire", false);
    journal.Run(state, 2, 0.125f);
    state.SetAnimation(0, "swing", true);
    journal.Run(state, 8, 0.125f);
    // "fire" stops at 0.25 s, and its "shoot" at 0.5 would have fallen in frame 4 had it kept
    // firing while mixing out. Its end is reported at the replacement, not when the mix is over.
    // "swing" lasts 0.5 s, four frames, so it completes in frames 5 and 9.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"0:begin", "2:end fire", "5:complete", "9:complete"}));
    EXPECT_EQ(state.GetCurrent(0)->animation()->name(), "swing");
}

TEST(AnimationStateTest, AListenerReplacingTheEntryStopsItsLaterEvents) {
    auto data = ReadRig();
    AnimationState state(*data);
    std::vector<std::string> fired;
    state.onEvent = [&](TrackEntry&, const EventData& e) {
        fired.push_back(e.name);
        // Replaces the entry from inside the update that is still handing out its events, so
        // "shoot" and "end" must be dropped although the frame has passed their times. "swing" has
        // no events, so this does not call itself again.
        if (e.name == "begin") state.SetAnimation(0, "swing", false);
    };
    state.SetAnimation(0, "fire", false);
    state.Update(2.0f);  // reaches every event of "fire" in one frame
    EXPECT_EQ(fired, std::vector<std::string>{"begin"});
}

// A 0.5 s clip at speed 2.5 lasts 0.2 s; queued with a 0.1 s mix it starts fading
// 0.1 s (of mix time) before its end, at 0.16 s, and is gone at 0.26 s.
TEST(AnimationStateTest, MixOutStartsBeforeTheEndAndLastsTheMixDuration) {
    auto data = ReadRig();
    engine::Skeleton skeleton(*data);
    AnimationState state(*data);
    auto swing = state.SetAnimation(0, "swing", false);
    swing->timeScale = 2.5f;
    // A delay of zero asks for the start to be worked out from the clip's end. The mix is taken
    // off in the clip's own time: (0.5 - 0.1) / 2.5 = 0.16 s.
    state.AddEmptyAnimation(0, 0.1f, 0.0f);
    // Indexed by frame number, so entry n holds the angle at n hundredths of a second and entry 0
    // stays unused.
    float rotationAt[28] = {};
    for (int frame = 1; frame <= 27; ++frame) {
        state.Update(0.01f);
        state.Apply(skeleton);
        rotationAt[frame] = skeleton.FindBone("upper")->rotation;
    }
    // Keyed angles add to the setup pose: 45 from the rig plus 90 from "swing".
    const float setup = 45.0f, keyed = 135.0f;
    EXPECT_NEAR(rotationAt[15], keyed, 1e-3f);
    EXPECT_LT(rotationAt[18], keyed - 1.0f);
    // At 0.21 s the mix is half done. It turns the bone 9 degrees a frame, so a tolerance of 3
    // still catches a start that is one frame off.
    EXPECT_NEAR(rotationAt[21], (setup + keyed) / 2.0f, 3.0f);
    EXPECT_GT(rotationAt[25], setup + 1.0f);
    EXPECT_NEAR(rotationAt[27], setup, 1e-3f);
    // The empty entry stays current after the fade; the track is not cleared by it.
    EXPECT_TRUE(state.GetCurrent(0)->isEmptyAnimation());
}

TEST(AnimationStateTest, QueuedEntryWaitsForItsDelayAndTrackEndClearsTheTrack) {
    auto data = ReadRig();
    AnimationState state(*data);
    Journal journal(state);
    state.SetAnimation(0, "fire", true);
    // The delay counts from the start of "fire": 1.5 s is twelve frames, so the change comes in
    // frame 11.
    auto next = state.AddAnimation(0, "swing", false, 1.5f);
    // Four more frames reach 0.5 s, so the track empties in frame 15 and has no current entry
    // afterwards.
    next->trackEnd = 0.5f;
    journal.Run(state, 12, 0.125f);
    EXPECT_EQ(state.GetCurrent(0)->animation()->name(), "swing");
    EXPECT_EQ(journal.lines.back(), "11:end fire");
    journal.Run(state, 4, 0.125f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(journal.lines.back(), "15:end swing");
}

TEST(AnimationStateTest, StateTimeScaleScalesEveryTrackAndZeroPauses) {
    auto data = ReadRig();
    AnimationState state(*data);
    auto low = state.SetAnimation(0, "fire", true);
    auto high = state.SetAnimation(1, "swing", true);
    high->timeScale = 2.0f;
    state.timeScale = 0.5f;
    // The scales multiply: 0.2 * 0.5 gives 0.1 for the first track, and the second track's own
    // factor of 2 brings it back to 0.2.
    state.Update(0.2f);
    EXPECT_FLOAT_EQ(low->trackTime, 0.1f);
    EXPECT_FLOAT_EQ(high->trackTime, 0.2f);
    state.timeScale = 0.0f;
    state.Update(0.2f);
    EXPECT_FLOAT_EQ(low->trackTime, 0.1f);
}

TEST(AnimationStateTest, AnUnknownAnimationIsRefusedAndTheTrackKeepsPlaying) {
    auto data = ReadRig();
    AnimationState state(*data);
    state.SetAnimation(0, "fire", true);
    // The refusal is a null entry, and it must come before the playing entry is touched.
    EXPECT_EQ(state.SetAnimation(0, "no-such-clip", true), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animation()->name(), "fire");
}

}  // namespace
}  // namespace skeleton_test
