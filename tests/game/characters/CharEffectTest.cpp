// The character effect table: a kind's template copied at a point, turned along a direction
// (the angle table), scaled, on the "ObjectOver" layer and gone after its play time; a kind
// without an entry plays nothing; the battle's table from "AnimEffects/CharEffect". And the
// health holder with its callback and its gauge fill.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/CharEffect.h"
#include "characters/HPComp.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "support/RuntimeFixture.h"
#include "ui/EffectUtil.h"
#include "world/EffectTemplates.h"
#include "world/SortingLayerUtil.h"
#include "core/ProjectLayers.h"

namespace {

using engine::Vector3;

// fmod keeps the sign of its dividend, so -45 stays -45 and needs the added 360 to become 315.
// With every angle brought to 0 up to 360, a test need not care which of the equal forms the
// engine returns.
float Wrapped(float degrees) {
    const float w = std::fmod(degrees, 360.0f);
    return w < 0.0f ? w + 360.0f : w;
}

class CharEffectTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        ProjectLayers::Define();
        SortingLayerUtil::Init();
        // The two templates differ in one component: the spark carries an EffectUtil with a play
        // time and the mark carries none. Looking for EffectUtil on a copy therefore tells which
        // template it came from, and whether it should time out.
        engine::Resources::RegisterTemplate("TEST_SPARK", [](engine::GameObject& root) {
            root.AddComponent<EffectUtil>()->PlayTime = 0.5f;
        });
        engine::Resources::RegisterTemplate("TEST_MARK", [](engine::GameObject&) {});
    }
};

TEST_F(CharEffectTest, TheTurnFollowsTheDirectionOnEitherSide) {
    struct Case {
        Vector3 dir;
        float turn;  // degrees, modulo 360
    };
    // The angle runs counter-clockwise from +x, so (1, -1) lies at -45, which is 315. The last
    // case has length 4 and y/x = sqrt(3), giving 60, which shows that the length does not matter.
    // The zero direction has no angle of its own and is pinned to 180.
    for (const Case& c : {Case{{1, 1, 0}, 45}, Case{{1, -1, 0}, 315}, Case{{-1, 1, 0}, 135}, Case{{-1, -1, 0}, 225},
                          Case{{1, 0, 0}, 0}, Case{{-1, 0, 0}, 180}, Case{{0, 1, 0}, 90}, Case{{0, 0, 0}, 180},
                          Case{{2, 2 * std::sqrt(3.0f), 0}, 60}}) {
        SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y);
        EXPECT_NEAR(Wrapped(CharEffect::TurnAngle(c.dir)), c.turn, 1e-3f);
    }
}

TEST_F(CharEffectTest, PlayCopiesTheKindsTemplateTurnedScaledOverObjectsForItsPlayTime) {
    auto* effect = engine::GameObject::Create("effects")->AddComponent<CharEffect>();
    // Hit_Bullet is entered twice on purpose, spark before mark. Finding an EffectUtil on the copy
    // below proves that the first match wins; swapping the two rows would break that check.
    effect->Datas = {{eCharEffectType::Hit_Bullet, engine::Resources::Load<engine::Template>("TEST_SPARK")},
                     {eCharEffectType::Hit_Bullet, engine::Resources::Load<engine::Template>("TEST_MARK")},
                     {eCharEffectType::Attack, engine::Resources::Load<engine::Template>("TEST_MARK")}};
    EXPECT_EQ(effect->Play(eCharEffectType::Hit_Melee, {}, {1, 0, 0}, 1.0f), nullptr) << "no entry";
    EXPECT_EQ(effect->Play(eCharEffectType::None, {}, {1, 0, 0}, 1.0f), nullptr);

    engine::GameObject* spark = effect->Play(eCharEffectType::Hit_Bullet, {2, 3, 0}, {-1, 1, 0}, 1.5f);
    ASSERT_NE(spark, nullptr);
    EXPECT_NE(spark->GetComponent<EffectUtil>(), nullptr) << "the first entry of the kind";
    EXPECT_EQ(spark->transform()->position(), Vector3(2, 3, 0));
    EXPECT_NEAR(Wrapped(spark->transform()->localEulerAngles().z), 135.0f, 1e-3f);
    EXPECT_EQ(spark->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    const auto* group = spark->GetComponent<engine::SortingGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->sortingLayerName(), "ObjectOver");

    engine::GameObject* mark = effect->Play(eCharEffectType::Attack, {}, {}, 1.0f);
    ASSERT_NE(mark, nullptr);
    // Refs are taken while both copies exist, because they turn false once their object is
    // destroyed. The raw pointers give no such sign and must not be read after the spark has gone.
    engine::Ref<engine::GameObject> sparkRef(spark), markRef(mark);
    // The loops go by engine time, not by a number of frames, so they hold at any frame length
    // short enough to land between the limits. 0.45 and 0.55 bracket the 0.5 play time from both
    // sides.
    const float start = engine::Time::time();
    while (engine::Time::time() - start < 0.45f) engine::Headless::StepFrames(1);
    EXPECT_TRUE(sparkRef);
    while (engine::Time::time() - start < 0.55f) engine::Headless::StepFrames(1);
    EXPECT_FALSE(sparkRef) << "gone after its play time";
    EXPECT_TRUE(markRef) << "a copy without a timer stays";

    engine::Ref<CharEffect> ref(effect);
    effect->Remove();
    engine::Headless::StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(CharEffectTest, TheBattlesTableComesFromItsAnimEffectsTemplate) {
    RegisterEffectTemplates();
    CharEffect::RegisterTemplates();
    auto* parent = engine::GameObject::Create("char")->transform();
    // The parent is moved off the origin so that the local position means something: a child left
    // at the world's origin would read (-5, -5, 0) here, not zero.
    parent->SetPosition({5, 5, 0});
    CharEffect* effect = CharEffect::Create("CharEffect", parent);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), parent);
    EXPECT_EQ(effect->transform()->localPosition(), Vector3::zero());
    ASSERT_FALSE(effect->Datas.empty());
    // A row whose template could not be found would hold null, and its kind would fail without a
    // sign in play. The message names the kind of such a row.
    for (const CharEffect::Data& data : effect->Datas) EXPECT_NE(data.Template, nullptr) << EnumName(data.Type);
    EXPECT_NE(effect->Play(eCharEffectType::Hit_Bullet, {1, 0, 0}, {1, 0, 0}, 1.0f), nullptr);
    EXPECT_EQ(CharEffect::Create("NoSuchEffect", parent), nullptr);
}

TEST_F(CharEffectTest, TheHealthHolderCountsHitsDownToZeroTellsItsCallbackAndFillsTheGauge) {
    HPComp& hp = *engine::GameObject::Create("prop")->AddComponent<HPComp>();
    EXPECT_EQ(hp.HP, 100);
    EXPECT_EQ(hp.MaxHP, 100);
    std::vector<bool> told;
    // The callback holds a reference to the vector, so the vector must outlive every hit made on
    // this holder.
    hp.Init(40, [&told](bool alive) { told.push_back(alive); });
    EXPECT_EQ(hp.MaxHP, 40);
    EXPECT_FLOAT_EQ(hp.Rate(), 1.0f);
    // The argument of SetHP is the damage, not the new value: 40 - 10 leaves 30, and 30 / 40 gives
    // the rate 0.75.
    EXPECT_TRUE(hp.SetHP(10));
    EXPECT_EQ(hp.HP, 30);
    EXPECT_FLOAT_EQ(hp.Rate(), 0.75f);
    // A hit of 100 on the 30 left stops at 0 instead of going to -70. It still returns true, since
    // the holder was alive when it landed.
    EXPECT_TRUE(hp.SetHP(100)) << "more than is left";
    EXPECT_EQ(hp.HP, 0);
    EXPECT_FALSE(hp.IsLive());
    EXPECT_FLOAT_EQ(hp.Rate(), 0.0f);
    EXPECT_FALSE(hp.SetHP(5)) << "already at 0";
    EXPECT_EQ(hp.HP, 0);
    // Init makes no call by itself. The first hit reports true with 30 left, the second reports
    // false at 0, and the refused third adds nothing, so a death is told once.
    EXPECT_EQ(told, (std::vector<bool>{true, false})) << "no call at 0";

    HPComp& empty = *engine::GameObject::Create("empty")->AddComponent<HPComp>();
    // A maximum of 0 starts out dead, so the hit is refused and the null callback is not needed.
    // The rate must come out as 0 here, where a plain 0 / 0 would give no number.
    empty.Init(0, nullptr);
    EXPECT_FALSE(empty.SetHP(1));
    EXPECT_FLOAT_EQ(empty.Rate(), 0.0f) << "no fill for a zero maximum";
}

}  // namespace
