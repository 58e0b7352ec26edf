/*
 * Runs skeleton animation from bone maths up to the drawn mesh. The first tests build a Skeleton
 * straight from ReadRig's data, apply a clip or set angles, and read bones and slots back. The
 * curve and timeline tests compare floats by their bits, because a shared result has to equal the
 * one worked out alone. BadRigs spoils one spot of the kRig text per case and reads the error. The
 * SkeletonResources tests write rigs to a temporary folder and drive the SkeletonAnimation
 * component, calling Initialize before they read its skeleton, state or mesh.
 */
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/render/RenderFixture.h"
#include "support/TempFolder.h"

namespace skeleton_test {
namespace {

using engine::Skeleton;

// One bone's expected world position and rotation in degrees, for a skeleton standing at x = 10.
struct ChainCase {
    bool flip;
    const char* bone;
    float x, y, rotation;
};

class ThreeBoneChain : public ::testing::TestWithParam<ChainCase> {};

// root at the origin, "upper" 1 along it turned 45 degrees, "lower" 1 along "upper"
TEST_P(ThreeBoneChain, WorldTransformsFollowParentsAndMirrorWithFlip) {
    const ChainCase& c = GetParam();
    auto data = ReadRig();
    Skeleton skeleton(*data);
    // Standing off the origin shows what the mirror turns about: mirrored about the world's
    // origin, the flipped root would land at -10, not stay at 10.
    skeleton.x = 10.0f;
    skeleton.SetFlipX(c.flip);
    // The world values read below come out of this pass, so the position and the flip have to be
    // set before it.
    skeleton.UpdateWorldTransform();
    const engine::Bone* bone = skeleton.FindBone(c.bone);
    ASSERT_NE(bone, nullptr);
    EXPECT_NEAR(bone->worldX, c.x, 1e-4f) << c.bone;
    EXPECT_NEAR(bone->worldY, c.y, 1e-4f) << c.bone;
    EXPECT_NEAR(bone->WorldRotation(), c.rotation, 1e-3f) << c.bone;
}

// A step of 1 at 45 degrees goes about 0.7071 along both axes. Unflipped, "lower" is at x = 10 + 1
// + 0.7071 = 11.7071; mirrored about x = 10 it is at 10 - 1.7071 = 8.2929 with y unchanged. An
// angle r becomes 180 - r under the flip, so 45 turns into 135 and 0 into 180.
const float kHalfRoot2 = std::sqrt(0.5f);
INSTANTIATE_TEST_SUITE_P(Cases, ThreeBoneChain,
                         ::testing::Values(ChainCase{false, "root", 10.0f, 0.0f, 0.0f},
                                           ChainCase{false, "upper", 11.0f, 0.0f, 45.0f},
                                           ChainCase{false, "lower", 11.0f + kHalfRoot2, kHalfRoot2, 45.0f},
                                           ChainCase{true, "root", 10.0f, 0.0f, 180.0f},
                                           ChainCase{true, "upper", 9.0f, 0.0f, 135.0f},
                                           ChainCase{true, "lower", 9.0f - kHalfRoot2, kHalfRoot2, 135.0f}));

TEST(SkeletonTest, TimelinesFollowTheirCurvesAndSwitchAttachmentsAndDrawOrder) {
    auto data = ReadRig();
    Skeleton skeleton(*data);
    const engine::Animation* curves = data->FindAnimation("curves");
    // Timeline angles add to the set-up rotation: "upper" stands at 45 in the rig and has gained
    // 25 at this time.
    curves->Apply(skeleton, 0.25f, 1.0f, true);
    EXPECT_NEAR(skeleton.FindBone("upper")->rotation, 45.0f + 25.0f, 1e-3f);  // linear
    EXPECT_NEAR(skeleton.FindBone("lower")->rotation, 0.0f, 1e-3f);           // stepped holds
    // The bound is half of the 25 the linear timeline has gained by now, so a curve treated as
    // linear over the same range would fail.
    EXPECT_LT(skeleton.FindBone("root")->rotation, 25.0f * 0.5f);             // eases in
    // "none" is the name of a real attachment in the slot, not a null pointer, so reading its name
    // is valid here.
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->name, "none");
    EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{0, 1, 2}));
    curves->Apply(skeleton, 0.75f, 1.0f, true);
    EXPECT_NEAR(skeleton.FindSlot("hand")->color.a, 0.25f, 1e-3f);
    EXPECT_EQ(skeleton.FindSlot("hand")->attachment->name, "fist");
    // The order holds slot indices, first drawn to last. Slot 2, the hand, moves from the end to
    // the start and so lies beneath the other two.
    EXPECT_EQ(skeleton.drawOrder(), (std::vector<int>{2, 0, 1}));
    curves->Apply(skeleton, 1.0f, 1.0f, true);
    EXPECT_NEAR(skeleton.FindBone("lower")->rotation, 100.0f, 1e-3f);
}

// A Bezier made through Curve::Bezier looks its first bisection steps up; near and on the
// looked-up nodes, and between them, it must ease to the very bits of one that works them out.
TEST(SkeletonTest, ABezierEasesToTheSameBitsWithItsSharedStepsOrWithout) {
    // A row is x1, y1, x2, y2 of the two inner control points. The last row crosses its x controls
    // and has y controls outside 0..1, so its eased value dips below 0 near the start and rises
    // above 1 near the end.
    const std::array<std::array<float, 4>, 4> shapes = {{{0.3f, 0.0f, 0.7f, 1.0f},
                                                         {0.1f, 0.4f, 0.5f, 1.0f},
                                                         {0.0f, 0.0f, 1.0f, 1.0f},
                                                         {1.0f, -0.2f, 0.0f, 1.3f}}};
    for (const auto& c : shapes) {
        const engine::Curve shared = engine::Curve::Bezier(c[0], c[1], c[2], c[3]);
        // Without shared steps the loop below would compare two plain curves and prove nothing.
        ASSERT_NE(shared.steps, nullptr);
        // Filling the struct by hand leaves steps null, which makes this curve the reference that
        // looks nothing up.
        const engine::Curve plain{engine::Curve::Kind::Bezier, c[0], c[1], c[2], c[3], nullptr};
        std::vector<float> fractions;
        for (int i = 0; i <= 10000; ++i) fractions.push_back(static_cast<float>(i) / 10000.0f);
        // the x the bisection meets at the shared steps' nodes, and their neighbours
        const engine::Curve xOfU{engine::Curve::Kind::Bezier, 0.0f, c[0], 0.0f, c[2], nullptr};
        // At depth d the midpoints a bisection can meet are the odd multiples of 1 / 2^(d + 1):
        // 1/2 at depth 0, 1/4 and 3/4 at depth 1, 1/8 to 7/8 at depth 2.
        for (int depth = 0; depth < 12; ++depth) {
            // The growing stride keeps the number of samples down: through depth 5 just the
            // leftmost node is taken, while depth 11 takes every 78th of its 2048 nodes, 27 in
            // total.
            for (int j = 0; j < (1 << depth); j += 1 + depth * 7) {
                // The x controls sit in the y places of xOfU, so its BezierValue at u is the x of
                // the tested curve there. ldexp scales by a power of two, which keeps u exact:
                // depth 2 and j = 0 give 1/8.
                float x = xOfU.BezierValue(std::ldexp(static_cast<float>(2 * j + 1), -(depth + 1)));
                // At a node's x the test "x < t" changes its answer from one float to the next, so
                // the neighbours send the search down different halves.
                fractions.insert(fractions.end(), {x, std::nextafter(x, 0.0f), std::nextafter(x, 1.0f)});
            }
        }
        for (float t : fractions) {
            // Comparing bits also tells -0 from 0, which == would take as equal.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(shared.Evaluate(t)), std::bit_cast<std::uint32_t>(plain.Evaluate(t)))
                << "curve " << c[0] << " " << c[1] << " " << c[2] << " " << c[3] << " at " << t;
        }
    }
}

// The bisection of a Bezier's parameter, one step at a time and each x worked out alone: a
// solved parameter, with shared steps or without, must have exactly its bits.
TEST(SkeletonTest, ABezierSolvesItsParameterToTheBitsOfAPlainBisection) {
    // Halves 0..1 24 times and returns the last midpoint, not an end of the interval, so t = 0
    // gives 2^-24 instead of 0. With controls 0.3 and 0.7 and t = 0.25, u = 0.5 has x = 0.5 and
    // becomes the upper end, then u = 0.25 has x = 0.240625 and becomes the lower end, and 0.375
    // is next. The order of the products and sums matters: regrouping them can change the last bit
    // of x, and with it a turn of the search.
    auto plainParameter = [](float cx1, float cx2, float t) {
        float low = 0.0f, high = 1.0f, u = t;
        for (int step = 0; step < 24; ++step) {
            u = (low + high) * 0.5f;
            float v = 1.0f - u;
            float x = 3.0f * v * v * u * cx1 + 3.0f * v * u * u * cx2 + u * u * u;
            if (x < t) low = u;
            else high = u;
        }
        return u;
    };
    // Pairs of x controls; the y controls play no part in solving for the parameter. For {1, 0}, x
    // = 3u - 6u^2 + 4u^3 is level at u = 0.5, where neighbouring parameters give almost the same x
    // and rounding decides which half is kept.
    const std::array<std::array<float, 2>, 6> shapes = {
        {{0.3f, 0.7f}, {0.1f, 0.5f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.25f, 0.25f}, {0.999f, 0.001f}}};
    // The ends of the range, both zeros, and the floats next to 0 and 1, where a rounding slip or
    // a wrong table index would show first.
    std::vector<float> fractions = {0.0f, 1.0f, -0.0f, 1e-30f, std::nextafter(1.0f, 0.0f), std::nextafter(0.0f, 1.0f)};
    for (int i = 0; i <= 20000; ++i) fractions.push_back(static_cast<float>(i) / 20000.0f);
    // The even steps are 0.00005 apart and leave the ends thinly covered, so these grow by a
    // factor from 1e-7, and 1 - t mirrors them towards 1.
    for (float t = 1e-7f; t < 1.0f; t *= 1.37f) fractions.insert(fractions.end(), {t, 1.0f - t});
    for (const auto& c : shapes) {
        const engine::Curve shared = engine::Curve::Bezier(c[0], 0.0f, c[1], 1.0f);
        const engine::Curve plain{engine::Curve::Kind::Bezier, c[0], 0.0f, c[1], 1.0f, nullptr};
        for (float t : fractions) {
            const std::uint32_t expected = std::bit_cast<std::uint32_t>(plainParameter(c[0], c[1], t));
            // The plain curve is checked first: if it fails, the engine's own bisection differs
            // from the one above, and if just the shared curve fails, its looked-up steps do.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(plain.BezierParameter(t)), expected) << c[0] << " " << c[1] << " at " << t;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(shared.BezierParameter(t)), expected) << c[0] << " " << c[1] << " at " << t;
        }
    }
}

// The bits of a bone's local pose and world placement, so two poses compare exactly.
std::vector<std::uint32_t> PoseBits(const Skeleton& skeleton) {
    std::vector<std::uint32_t> bits;
    for (const engine::Bone& bone : skeleton.bones()) {
        for (float value : {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY, bone.a, bone.b, bone.c, bone.d,
                            bone.worldX, bone.worldY}) {
            // A bone adds eleven values, in bone order, so a mismatch can be traced from its
            // index: element 25 is 2 * 11 + 3, the scaleX of bone 2.
            bits.push_back(std::bit_cast<std::uint32_t>(value));
        }
    }
    return bits;
}

// Timelines of one clip share their key times; some share a curve, some only its control x
// (so the same bisection but another eased value), some only its control y.
TEST(SkeletonTest, TimelinesSharingKeyTimesPoseAsEachDoesOnItsOwn) {
    using Kind = engine::Animation::BoneProperty;
    struct Line {
        Kind property;
        engine::Curve curve;
        float from, to;
    };
    const engine::Curve easeInOut = engine::Curve::Bezier(0.3f, 0.0f, 0.7f, 1.0f);
    const engine::Curve sameXOtherY = engine::Curve::Bezier(0.3f, 0.6f, 0.7f, -0.4f);
    // Built by hand with null steps, so the clip mixes curves that have shared steps with one that
    // has none.
    const engine::Curve otherXSameY{engine::Curve::Kind::Bezier, 0.1f, 0.0f, 0.7f, 1.0f, nullptr};
    const std::vector<Line> lines = {
        {Kind::Rotate, easeInOut, -170.0f, 170.0f},    {Kind::Rotate, sameXOtherY, 20.0f, 400.0f},
        {Kind::Rotate, otherXSameY, 0.0f, -500.0f},    {Kind::Translate, easeInOut, 0.5f, -1.5f},
        {Kind::Translate, sameXOtherY, 0.0f, 2.0f},    {Kind::Scale, otherXSameY, 1.0f, -0.5f},
        {Kind::Rotate, engine::Curve{}, 10.0f, 30.0f}, {Kind::Scale, easeInOut, 2.0f, 2.0f},
    };
    engine::SkeletonData data;
    data.AddBone("root", -1);
    // This clip belongs to data, while those in alone stand by themselves and reach a skeleton
    // just as the object Apply is called on.
    engine::Animation& whole = data.AddAnimation("whole");
    std::vector<engine::Animation> alone;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Root is bone 0, so "b0" is bone 1 hanging from 0, "b1" is bone 2 hanging from 1, and so
        // on: a chain, in which a wrong pose high up also moves the bones below it.
        engine::BoneData& bone = data.AddBone("b" + std::to_string(i), static_cast<int>(i));
        bone.x = 0.25f;
        bone.rotation = 15.0f;
        engine::Animation::BoneTimeline timeline{static_cast<int>(i) + 1, lines[i].property, {}};
        for (int k = 0; k < 4; ++k) {
            float value = k % 2 ? lines[i].to : lines[i].from;
            // Values alternate between from and to at the times 0, 0.3, 0.6 and 0.9. The second
            // component is negated so that x and y differ: the first translate line runs (0.5,
            // -0.5), (-1.5, 1.5) and back.
            timeline.keys.push_back({k * 0.3f, value, -value, lines[i].curve});
        }
        whole.boneTimelines().push_back(timeline);
        alone.emplace_back("alone");
        alone.back().boneTimelines().push_back(timeline);
    }
    // Made once data holds its nine bones, since the skeletons are built from it.
    Skeleton together(data), apart(data);
    together.SetFlipX(true);
    apart.SetFlipX(true);
    // Multiples of 0.0237 miss the keys after 0, so the samples fall between keys, and the last,
    // 0.948, lies past the final key at 0.9.
    for (int step = 0; step <= 40; ++step) {
        float time = step * 0.0237f;
        // Starting both from the set-up pose keeps one time's result out of the next, so a
        // mismatch belongs to the time printed.
        together.SetBonesToSetupPose();
        apart.SetBonesToSetupPose();
        whole.Apply(together, time, 0.75f, true);
        // A clip in alone moves one bone that no other in the list touches, so the order of these
        // calls does not affect the pose.
        for (const engine::Animation& one : alone) one.Apply(apart, time, 0.75f, true);
        together.UpdateWorldTransform();
        apart.UpdateWorldTransform();
        ASSERT_EQ(PoseBits(together), PoseBits(apart)) << "at " << time;
    }
}

// A skeleton posed many times places its bones as a new one given the same local pose does,
// the sign of a zero angle included.
TEST(SkeletonTest, WorldPlacementFollowsEveryChangeOfAngle) {
    auto data = ReadRig();
    Skeleton posed(*data);
    // The repeated 30 covers an unchanged angle and the last one a return to an earlier angle. 0
    // and -0 compare equal, so a kept result that was checked with == would miss that change and
    // carry the wrong sign into the world values.
    for (float angle : {30.0f, 30.0f, -0.0f, 0.0f, -0.0f, 45.0f, 30.0f}) {
        posed.FindBone("root")->rotation = angle;
        posed.FindBone("lower")->rotation = -angle;
        posed.UpdateWorldTransform();
        Skeleton fresh(*data);
        // Rotation is the one local value this test changes; the others are still as the set-up
        // pose gave them in both skeletons.
        for (std::size_t b = 0; b < fresh.bones().size(); ++b) fresh.bones()[b].rotation = posed.bones()[b].rotation;
        fresh.UpdateWorldTransform();
        EXPECT_EQ(PoseBits(posed), PoseBits(fresh)) << "at angle " << angle << (std::signbit(angle) ? " (negative)" : "");
    }
}

TEST(SkeletonTest, SkinsAndAttachmentsByName) {
    auto data = ReadRig();
    Skeleton skeleton(*data);
    EXPECT_FLOAT_EQ(skeleton.FindSlot("arm")->attachment->height, 0.25f);
    // Changing the skin also swaps the picture in a slot that is already showing one: the arm goes
    // from height 0.25 to 0.4 with no SetAttachment call.
    EXPECT_TRUE(skeleton.SetSkin("red"));
    EXPECT_FLOAT_EQ(skeleton.FindSlot("arm")->attachment->height, 0.4f);
    EXPECT_TRUE(skeleton.SetAttachment("arm", "glove"));  // falls back to the default skin
    EXPECT_EQ(skeleton.FindSlot("arm")->attachment->name, "glove");
    engine::LogCapture log;
    // An unknown skin, attachment and slot are refused in turn. A refusal changes nothing, so the
    // skin is still "red" and the arm still has its glove afterwards.
    EXPECT_FALSE(skeleton.SetSkin("blue"));
    EXPECT_FALSE(skeleton.SetAttachment("arm", "cape"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "glove"));
    EXPECT_EQ(skeleton.skin()->name(), "red");
    EXPECT_EQ(skeleton.FindSlot("arm")->attachment->name, "glove");
    EXPECT_TRUE(skeleton.SetAttachment("arm", ""));
    EXPECT_EQ(skeleton.FindSlot("arm")->attachment, nullptr);
    // A slot can hold an attachment that has no image: the hand, slot 2, has a non-null "none"
    // with nothing to draw.
    EXPECT_FALSE(skeleton.FindSlot("hand")->attachment == nullptr);
    EXPECT_FALSE(data->FindSkin("default")->Find(2, "none")->hasImage());
}

// One change to the good rig. The first match of from is what gets replaced, so it must be text
// that first occurs at the spot meant; named is matched as a part of the message.
struct BadRig {
    std::string title;
    std::string from;  // replaced in the good rig
    std::string to;
    std::string named;  // the error names this element
};

class BadRigs : public ::testing::TestWithParam<BadRig> {};

TEST_P(BadRigs, AreRefusedNamingTheElement) {
    const BadRig& c = GetParam();
    std::string text = kRig;
    std::size_t at = text.find(c.from);
    // If from is no longer in kRig, replace would be given npos and throw out_of_range instead of
    // naming the case.
    ASSERT_NE(at, std::string::npos) << c.title;
    text.replace(at, c.from.size(), c.to);
    std::string error;
    EXPECT_EQ(engine::SkeletonJson::Read(text, "Anims/bad", &error), nullptr) << c.title;
    EXPECT_NE(error.find("Anims/bad"), std::string::npos) << error;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.title << ": " << error;
}

// Indices in the messages count from 0. In the out-of-order case the second key gets the time -1,
// before the first, so the error points at rotate[1]; its expected text begins inside the quoted
// clip name, which a search for a part allows.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRigs,
    ::testing::Values(BadRig{"not JSON", "\"bones\": [", "\"bones\" [", "not JSON"},
                      BadRig{"slot on a missing bone", R"("bone": "lower")", R"("bone": "hand_R")", "slots[2] 'hand': unknown bone 'hand_R'"},
                      BadRig{"set-up attachment missing", R"("attachment": "sleeve")", R"("attachment": "coat")", "unknown attachment 'coat'"},
                      BadRig{"skin of a missing slot", R"("red": {"arm")", R"("red": {"leg")", "unknown slot 'leg'"},
                      BadRig{"event never declared", R"("name": "shoot", "int")", R"("name": "reload", "int")", "unknown event 'reload'"},
                      BadRig{"keys out of order", R"({"time": 0.5, "angle": 90})", R"({"time": -1, "angle": 90})", "swing' bones 'upper' rotate[1]"},
                      BadRig{"a bad colour", "ff000080", "red", "colour 'red'"},
                      BadRig{"a bad curve", "\"stepped\"", "\"bouncy\"", "curve"}));

// Serves one good and one broken rig from a temporary resource folder. A name such as "rig" given
// to Initialize is looked up under Anims.
class SkeletonResources : public render_test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        std::filesystem::create_directories(temp / "Anims");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test loads it.
        std::ofstream(temp / "Anims" / "rig.json") << kRig;
        std::ofstream(temp / "Anims" / "broken.json") << R"({"bones": [{"name": "root"}], "slots": [{"name": "gun", "bone": "hand"}]})";
        engine::Resources::SetRootFolder(temp.path());
    }
    void TearDown() override {
        // The temp member is destroyed after TearDown, so the root stops pointing into it first.
        engine::Resources::SetRootFolder({});
        RenderFixture::TearDown();
    }
    testing_support::TempFolder temp{"skeletons"};
};

TEST_F(SkeletonResources, EveryRequestGetsItsOwnSkeletonOverOnePrototype) {
    auto* a = engine::GameObject::Create("a")->AddComponent<engine::SkeletonAnimation>();
    auto* b = engine::GameObject::Create("b")->AddComponent<engine::SkeletonAnimation>();
    a->Initialize("rig");
    b->Initialize("rig");
    // Same address, not merely equal content: both components pose their own bones over one shared
    // set of data.
    EXPECT_EQ(&a->skeleton().data(), &b->skeleton().data());
    a->state().SetAnimation(0, "swing", true);
    a->UpdateAnimation(0.1f);
    b->UpdateAnimation(0.1f);
    // "swing" adds 90 to the set-up 45 of "upper". The other rig plays nothing and stays at 45, so
    // the pose was not written into the shared data.
    EXPECT_NEAR(a->skeleton().FindBone("upper")->rotation, 135.0f, 1e-3f);
    EXPECT_NEAR(b->skeleton().FindBone("upper")->rotation, 45.0f, 1e-3f);
}

// A listener of the rig's own state may initialise the rig again: the new state plays what the
// listener sets on it at once, and the old one, still inside its Update (on track 1, which
// the new state does not have), delivers nothing more.
TEST_F(SkeletonResources, InitializingFromAnEventOrCompleteHandlerTakesOverAtOnce) {
    struct Case {
        const char* notice;
        bool swings;  // the listener starts "swing" on the new state
    };
    for (const Case& c : {Case{"shoot", true}, Case{"complete", true}, Case{"shoot", false}, Case{"complete", false}}) {
        SCOPED_TRACE(std::string(c.notice) + (c.swings ? " then swing" : " alone"));
        auto* anim = engine::GameObject::Create("rig")->AddComponent<engine::SkeletonAnimation>();
        anim->Initialize("rig");
        std::vector<std::string> heard;
        // Initialize replaces the state whose callback is still running, so state() called after
        // it is the new one, and "swing" starts there on track 0.
        auto restart = [anim, c] {
            anim->Initialize("rig");
            if (c.swings) anim->state().SetAnimation(0, "swing", true);
        };
        // These handlers are set on the first state and the new one gets none, so whatever lands
        // in heard was delivered by the old state.
        anim->state().onEvent = [&](engine::TrackEntry&, const engine::EventData& event) {
            heard.push_back(event.name);
            if (event.name == c.notice) restart();
        };
        anim->state().onComplete = [&](engine::TrackEntry&) {
            heard.push_back("complete");
            if (std::string(c.notice) == "complete") restart();
        };
        // "ended" is in neither expected list: being replaced must not fire the end notice of the
        // entry that was playing.
        anim->state().SetAnimation(1, "fire", false)->onEnd = [&](engine::TrackEntry&) { heard.push_back("ended"); };
        anim->UpdateAnimation(0.7f);
        anim->UpdateAnimation(0.7f);
        // A restart at "shoot" cuts off the "end" and "complete" that the same clip goes on to
        // deliver when the restart waits for "complete".
        const std::vector<std::string> expected = std::string(c.notice) == "shoot"
                                                      ? std::vector<std::string>{"begin", "shoot"}
                                                      : std::vector<std::string>{"begin", "shoot", "end", "complete"};
        EXPECT_EQ(heard, expected) << "nothing from the old state after it was replaced";
        EXPECT_EQ(anim->state().GetCurrent(1), nullptr);
        if (c.swings) {
            ASSERT_NE(anim->state().GetCurrent(0), nullptr);
            EXPECT_EQ(anim->state().GetCurrent(0)->animation()->name(), "swing");
        }
        const float upper = c.swings ? 135.0f : 45.0f;  // swung, or the set-up pose
        EXPECT_NEAR(anim->skeleton().FindBone("upper")->rotation, upper, 1e-3f) << "the new state poses the rig";
        anim->UpdateAnimation(0.1f);
        EXPECT_NEAR(anim->skeleton().FindBone("upper")->rotation, upper, 1e-3f);
    }
}

TEST_F(SkeletonResources, AMissingOrBrokenFileGivesAnEmptySkeletonAndAnErrorNamingIt) {
    struct Case {
        const char* name;
        const char* expected;
    };
    for (const Case& c : {Case{"nothing", "Anims/nothing"}, Case{"broken", "Anims/broken: slots[0] 'gun': unknown bone 'hand'"}}) {
        engine::LogCapture log;
        auto* anim = engine::GameObject::Create(c.name)->AddComponent<engine::SkeletonAnimation>();
        anim->Initialize(c.name);
        // A failed load still leaves a skeleton and a state that can be used, just without bones
        // or clips, so callers need no null check before the calls below.
        EXPECT_TRUE(anim->skeleton().bones().empty()) << c.name;
        EXPECT_EQ(anim->state().SetAnimation(0, "idle", true), nullptr);
        anim->UpdateAnimation(0.1f);
        EXPECT_EQ(anim->meshRenderer()->mesh()->vertexCount(), 0);
        bool named = false;
        // Other messages may be logged as well, so one entry containing the expected text is
        // enough.
        for (const auto& entry : log.Entries()) named = named || entry.message.find(c.expected) != std::string::npos;
        EXPECT_TRUE(named) << c.name;
    }
}

TEST_F(SkeletonResources, DrawsVisibleAttachmentsInDrawOrderThroughTheMeshRendererSorting) {
    engine::NullBackend* backend = InstallNullBackend();
    MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 5.0f);
    engine::GameObject* go = engine::GameObject::Create("hero");
    auto* anim = go->AddComponent<engine::SkeletonAnimation>();
    anim->Initialize("rig");
    // "hero" shares this layer with "under", and its order of 2 puts it later; "over" is on
    // another layer, which is drawn after both.
    anim->meshRenderer()->SetSortingLayerName("Object");
    anim->meshRenderer()->SetSortingOrder(2);
    MakeSprite("under", SolidSprite({0, 0, 255, 255}), {}, nullptr)->SetSortingLayerName("Object");
    MakeSprite("over", SolidSprite({0, 0, 255, 255}), {}, nullptr)->SetSortingLayerName("ObjectOver");

    // plate and sleeve; the hand shows "Empty"
    EXPECT_EQ(anim->meshRenderer()->mesh()->vertexCount(), 8);
    const auto& colors = anim->meshRenderer()->mesh()->colors32();
    // A quad has four vertices, so index 4 begins the second one, the sleeve. The alpha of 128 is
    // the 80 at the end of ff000080, read as hexadecimal.
    EXPECT_EQ(colors[4], engine::Color32(255, 0, 0, 128));  // the arm slot's colour
    anim->state().SetAnimation(0, "curves", false);
    anim->UpdateAnimation(0.75f);
    // At 0.75 the hand shows "fist" in place of the attachment without an image, which adds a
    // third quad: 3 * 4 = 12 vertices.
    EXPECT_EQ(anim->meshRenderer()->mesh()->vertexCount(), 12);
    const engine::Color32 fist = anim->meshRenderer()->mesh()->colors32()[0];  // drawn first now
    EXPECT_EQ(fist.r, 0);
    // A quarter of 255 is 63.75; the margin of 1 accepts it rounded either way.
    EXPECT_NEAR(fist.g, 64, 1);
    engine::Graphics::Render();
    EXPECT_EQ(DrawnNames(*backend), (std::vector<std::string>{"under", "hero", "over"}));
}

}  // namespace
}  // namespace skeleton_test
