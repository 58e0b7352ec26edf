// Floating numbers over world objects (what each shows, at what size, colour, place and
// motion) and the pooled effect holder.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Pool_World.h"
#include "core/ProjectLayers.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "support/RuntimeFixture.h"
#include "ui/EffectUtil.h"
#include "world/BaseObject.h"
#include "world/CameraFollow.h"
#include "world/EffectCtrl.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"
#include "world/PlayDataHooks.h"
#include "world/PlayEffect.h"
#include "world/PoolTemplates.h"
#include "world/SortingLayerUtil.h"
#include "world/TM_TextEffect.h"
#include "world/TextEffect.h"

namespace {

using eStyle = FloatingTextEffect::eStyle;
using engine::Color;
using engine::Vector3;

// Adds nothing to BaseObject; the fixture sets its feet, centre and top by hand, so the expected
// heights can be worked out.
class Dummy final : public BaseObject {};

class EffectTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // A fixed seed makes the draws from this generator repeat from run to run.
        engine::Random::InitState(7);
        ProjectLayers::Define();
        SortingLayerUtil::Init();
        TM_TextEffect::RegisterTemplate();
        TextEffect::RegisterTemplate();
        PlayEffect::RegisterTemplate();
        RegisterPoolTemplates({}, {});
        // A fatal failure here leaves SetUp early, and googletest then skips the test body, so no
        // test runs with a null owner.
        ASSERT_NE(Pool_World::Inst(), nullptr);
        // an owner standing at (5, 2), its centre 0.6 and its top 1.4 above its feet
        auto* object = engine::GameObject::Create("owner");
        owner = object->AddComponent<Dummy>();
        // Offsets from the feet, not world points: with the feet at y 2, the centre lies at 2 +
        // 0.6 = 2.6 and the top at 2 + 1.4 = 3.4.
        owner->LocalCenter = {0, 0.6f, 0};
        owner->LocalTop = {0, 1.4f, 0};
        owner->SetPos({5, 2, 0});
    }
    void TearDown() override {
        // The hooks don't belong to a fixture object. A listener left by one test would still be
        // there in the next and upset the listener count checked below.
        PlayDataHooks::Clear();
        RuntimeFixture::TearDown();
    }

    Dummy* owner = nullptr;
};

// The mean of two colours, channel by channel: what a hit halfway between the weakest and
// strongest colour must show.
Color Mid(const Color& a, const Color& b) { return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2}; }

TEST_F(EffectTest, EachTextShowsItsWordsSizeColourPlaceAndMotion) {
    // Damage starts at 3, which is 1 above the feet and between the centre (2.6) and the top
    // (3.4). Heals, gold, ammo and MAX start at the centre, level-ups at the top.
    const Vector3 feet(5, 2, 0), centre(5, 2.6f, 0), top(5, 3.4f, 0), above(5, 3, 0);
    struct Case {
        const char* name;
        std::function<TM_TextEffect*(const BaseObject*)> show;
        std::string text;
        // In points; the label holds pixels, so the check multiplies by kPixelsPerPoint and
        // rounds.
        int size;
        Color color;
        // The check below compares the height alone.
        Vector3 start;
        eStyle style;
    };
    // The damage colour runs from DmgMin at a share of 0 to DmgMax at a fifth of the health: 10 of
    // 100 is half of that fifth, hence the mean colour. A crit takes DmgMax whatever its share,
    // and so does a hit when the maximum health is 0 or negative. For heals and ammo -1 means full
    // and reads MAX; other gains of gold and ammo carry a plus sign, zero has none, and a loss of
    // ammo keeps its minus.
    const Case cases[] = {
        {"damage of a fifth", [](auto* o) { return EffectCtrl::Damage(o, 20, 100, false); }, "20", 8, GameColor::DmgMax, above, eStyle::FallingDown},
        {"damage of a tenth", [](auto* o) { return EffectCtrl::Damage(o, 10, 100, false); }, "10", 8, Mid(GameColor::DmgMin, GameColor::DmgMax), above, eStyle::FallingDown},
        {"damage of nothing", [](auto* o) { return EffectCtrl::Damage(o, 0, 100, false); }, "0", 8, GameColor::DmgMin, above, eStyle::FallingDown},
        {"crit", [](auto* o) { return EffectCtrl::Damage(o, 1, 100, true); }, "1", 12, GameColor::DmgMax, above, eStyle::FallingDown},
        {"damage on no health", [](auto* o) { return EffectCtrl::Damage(o, 3, 0, false); }, "3", 8, GameColor::DmgMax, above, eStyle::FallingDown},
        {"damage on negative health", [](auto* o) { return EffectCtrl::Damage(o, 3, -5, false); }, "3", 8, GameColor::DmgMax, above, eStyle::FallingDown},
        {"heal full", [](auto* o) { return EffectCtrl::Heal(o, -1); }, "MAX", 5, GameColor::Heal, centre, eStyle::Up},
        {"heal", [](auto* o) { return EffectCtrl::Heal(o, 25); }, "25", 5, GameColor::Heal, centre, eStyle::Up},
        {"gold", [](auto* o) { return EffectCtrl::GetGold(o, 15); }, "+15", 5, GameColor::Orange, centre, eStyle::Up},
        {"no gold", [](auto* o) { return EffectCtrl::GetGold(o, 0); }, "0", 5, GameColor::Orange, centre, eStyle::Up},
        {"ammo full", [](auto* o) { return EffectCtrl::GetAmmo(o, -1); }, "MAX", 5, GameColor::Gray, centre, eStyle::Up},
        {"ammo", [](auto* o) { return EffectCtrl::GetAmmo(o, 30); }, "+30", 5, GameColor::Gray, centre, eStyle::Up},
        {"no ammo", [](auto* o) { return EffectCtrl::GetAmmo(o, 0); }, "0", 5, GameColor::Gray, centre, eStyle::Up},
        {"ammo lost", [](auto* o) { return EffectCtrl::GetAmmo(o, -5); }, "-5", 5, GameColor::Gray, centre, eStyle::Up},
        {"MAX", [](auto* o) { return EffectCtrl::MAX(o, GameColor::Buff); }, "MAX", 5, GameColor::Buff, centre, eStyle::Up},
        {"level", [](auto* o) { return EffectCtrl::LevelUp(o, 12); }, "LV.12", 5, GameColor::LvUp, top, eStyle::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TM_TextEffect* text = c.show(owner);
        // Stops the test on null, since the lines below read through the pointer.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Label->text(), c.text);
        EXPECT_EQ(text->Label->fontSize(), engine::Mathf::RoundToInt(c.size * TM_TextEffect::kPixelsPerPoint));
        const Color shown = text->GetColor();
        // Compared with a tolerance because the halfway colour is the result of float arithmetic.
        EXPECT_NEAR(shown.r, c.color.r, 1e-5f);
        EXPECT_NEAR(shown.g, c.color.g, 1e-5f);
        EXPECT_NEAR(shown.b, c.color.b, 1e-5f);
        EXPECT_EQ(text->Style, c.style);
        // The text remembers the feet, not the point where it starts; the sorting check below
        // rests on the same point.
        EXPECT_EQ(text->OwnerPos, feet);
        EXPECT_NEAR(text->transform()->position().y, c.start.y, 1e-5f);
        EXPECT_EQ(text->SG->sortingOrder(), GameUtil::CalSortingOrder(feet) + 1) << "sorted by the owner's feet";
        // Gives the text back before the next row, so texts of earlier cases don't pile up.
        text->Remove();
    }
    EXPECT_EQ(EffectCtrl::LevelUp(nullptr, 3), nullptr);
}

TEST_F(EffectTest, TheOlderDamageTextGrowsWithTheShareOfHealthTaken) {
    struct Case {
        int damage, maxHP, size;
    };
    // 10 % -> 30; at least 24 and at most 34; ties round to even (8.5 % -> 25.5 -> 26);
    // no health counts as the biggest hit
    const Case cases[] = {{10, 100, 30}, {1, 100, 24}, {50, 100, 34}, {17, 200, 26}, {5, 0, 34}, {0, 100, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.damage << "/" << c.maxHP);
        // The sizes fit 300 times the share, held between 24 and 34: 17 of 200 is 0.085, giving
        // 25.5 and so 26; 1 of 100 gives 3, raised to 24; 50 of 100 gives 150, cut to 34.
        EXPECT_EQ(EffectCtrl::DamageUpSize(c.damage, c.maxHP), c.size);
    }
    // Here the caller picks the colour, unlike Damage, which derives it from the share. The text
    // rises from the owner's centre at 2.6 instead of falling from 3.
    TextEffect* text = EffectCtrl::DamageUp(owner, 10, 100, GameColor::Red);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Label->text(), "10");
    EXPECT_EQ(text->GetColor(), GameColor::Red);
    EXPECT_EQ(text->Style, eStyle::Up);
    EXPECT_NEAR(text->transform()->position().y, 2.6f, 1e-5f);
}

TEST_F(EffectTest, PickedGoldRisesOverTheCharacterTheCameraFollows) {
    EffectCtrl::InstallPlayDataHooks();
    // Installing again must not add a listener, or one pick-up would show two texts.
    EffectCtrl::InstallPlayDataHooks();
    ASSERT_EQ(PlayDataHooks::GoldPicked.Count(), 1u) << "installed twice, one listener";
    PlayDataHooks::GoldPicked.Call(7);  // no stage camera: nothing, no crash
    EXPECT_EQ(ObjectPool::Inst()->SpawnedCount(), 0);
    // The camera is made after the hooks were installed, so the listener has to find it when gold
    // is picked, not when it is installed.
    auto* camera = engine::GameObject::Create("camera")->AddComponent<CameraFollow>();
    camera->SetPlayer(owner->transform(), false);
    PlayDataHooks::GoldPicked.Call(7);
    ASSERT_EQ(ObjectPool::Inst()->SpawnedCount(), 1);
    // The hook hands nothing back, so the text is looked up by type; the count of 1 above rules
    // out a second spawned object.
    auto* text = engine::FindObjectOfType<TM_TextEffect>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Label->text(), "+7");
    EXPECT_NEAR(text->transform()->position().y, 2.6f, 1e-5f);
}

// ---- the effect holder ----

class PlayEffectTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        // The template with everything set: a play time, an offset on its own root, and a particle
        // system on a child, so the holder has to search below the root to find it.
        engine::Resources::RegisterTemplate("FX_TIMED", [](engine::GameObject& root) {
            root.AddComponent<EffectUtil>()->PlayTime = 0.5f;
            root.transform()->SetLocalPosition({0, 0.25f, 0});
            auto* sparks = engine::GameObject::Create("sparks");
            sparks->transform()->SetParent(root.transform(), false);
            sparks->AddComponent<engine::ParticleSystem>();
        });
        // No EffectUtil and no particles: the case where the holder must fall back on its own
        // defaults.
        engine::Resources::RegisterTemplate("FX_BARE", [](engine::GameObject&) {});
        // Two child groups on different layers, each child named after its layer so that a test
        // can find it by name. Their sorting order is left as created.
        engine::Resources::RegisterTemplate("FX_GROUPED", [](engine::GameObject& root) {
            for (const char* layer : {"Object", "Sky"}) {
                auto* part = engine::GameObject::Create(layer);
                part->transform()->SetParent(root.transform(), false);
                part->AddComponent<engine::SortingGroup>()->SetSortingLayerName(layer);
            }
        });
    }

    // A returned holder goes back to the pool and is switched off rather than destroyed, so its
    // pointer can still be asked after it has left.
    static bool Out(const PlayEffect* holder) { return holder->gameObject()->activeSelf(); }
};

TEST_F(PlayEffectTest, NonLoopingHoldersLeaveAfterTheirPlayTimeAndLoopingOnesStay) {
    struct Case {
        const char* name;
        std::function<PlayEffect*()> create;
        float life;  // 0: stays
    };
    // A time passed to Create wins over the template's 0.5 s. Without an EffectUtil, or with a
    // name no template has, the holder still comes out and stays 10 s.
    const Case cases[] = {
        {"template time", [] { return PlayEffect::Create("FX_TIMED", nullptr, false); }, 0.5f},
        {"no settings", [] { return PlayEffect::Create("FX_BARE", nullptr, false); }, 10.0f},
        {"unknown name", [] { return PlayEffect::Create("FX_NOWHERE", nullptr, false); }, 10.0f},
        {"given time", [] { return PlayEffect::Create("FX_TIMED", 2.0f, nullptr); }, 2.0f},
        {"looping", [] { return PlayEffect::Create("FX_TIMED", nullptr, true); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayEffect* holder = c.create();
        ASSERT_NE(holder, nullptr);
        // Looping holders are watched for 20 s, twice the default of 10 s, so one that wrongly
        // fell back on the default would be noticed.
        const float wait = c.life > 0.0f ? c.life : 20.0f;
        // At 60 frames a second a life of 0.5 s is 30 frames: the holder must still be out after
        // 27 and gone after 33. The margin of three frames each way allows for rounding in the
        // timer.
        Frames(static_cast<int>(wait * 60.0f) - 3);
        EXPECT_TRUE(Out(holder));
        Frames(6);
        EXPECT_EQ(Out(holder), c.life == 0.0f);
        // A looping holder never leaves by itself, so it is returned by hand before the count is
        // checked.
        if (Out(holder)) holder->Remove();
        EXPECT_EQ(ObjectPool::Inst()->SpawnedCount(), 0) << "holder and copy both back";
    }
    // An empty name gives no holder at all, whereas an unknown name gives an empty one.
    EXPECT_EQ(PlayEffect::Create("", nullptr, false), nullptr);
    EXPECT_EQ(ObjectPool::Inst()->SpawnedCount(), 0);
}

TEST_F(PlayEffectTest, SetTakesTheCopysSettingsParticlesAndPlacement) {
    auto* parent = engine::GameObject::Create("char");
    parent->transform()->SetPosition({3, 1, 0});
    PlayEffect* holder = PlayEffect::Create("FX_TIMED", parent->transform(), true);
    ASSERT_TRUE(holder->Eff);
    EXPECT_EQ(holder->transform()->position(), Vector3(3, 1, 0));
    EXPECT_EQ(holder->Eff->localPosition(), Vector3(0, 0.25f, 0)) << "placed as the template places itself";
    EXPECT_FLOAT_EQ(holder->PlayTime, 0.5f);
    ASSERT_EQ(holder->Particles.size(), 1u);
    holder->SetSpeed(2.0f);
    EXPECT_FLOAT_EQ(holder->Particles[0]->main().simulationSpeed, 2.0f);
    EXPECT_EQ(holder->FollowFireBone(), eFireBone::None);
    // Changed after the holder was filled: the new value must show, so the holder has to read the
    // setting when asked and not keep an early copy.
    holder->Util->FollowFireBone = eFireBone::BoneGun1;
    EXPECT_EQ(holder->FollowFireBone(), eFireBone::BoneGun1);

    // Kept because Set replaces Eff. The old copy returns to the pool and lives on, so the pointer
    // stays usable.
    engine::Transform* copy = holder->Eff.get();
    holder->Set("FX_BARE");
    EXPECT_EQ(copy->parent(), ObjectPool::Inst()->transform()) << "filled again, the old copy goes back";
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    // The list must be rebuilt on each fill; otherwise SetSpeed would reach into a copy that
    // already went back.
    EXPECT_TRUE(holder->Particles.empty());

    copy = holder->Eff.get();
    holder->Remove();
    EXPECT_EQ(copy->parent(), ObjectPool::Inst()->transform()) << "the copy goes back too";
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(ObjectPool::Inst()->SpawnedCount(), 0);
}

TEST_F(PlayEffectTest, SortingGoesOneAboveOnTheObjectLayerWholeOrThroughItsObjectGroups) {
    PlayEffect* whole = PlayEffect::Create("FX_TIMED", nullptr, true);
    whole->SetSortingOrder(500);
    // Without child groups the holder's own group sorts the effect as one piece, at 500 + 1.
    EXPECT_FALSE(whole->HasChildSG);
    EXPECT_TRUE(whole->SG->enabled());
    EXPECT_EQ(whole->SG->sortingLayerID(), SortingLayerUtil::OBJECT_ID());
    EXPECT_EQ(whole->SG->sortingOrder(), 501);

    PlayEffect* grouped = PlayEffect::Create("FX_GROUPED", nullptr, true);
    grouped->SetSortingOrder(500);
    EXPECT_TRUE(grouped->HasChildSG);
    // With child groups on the object layer the holder's own group is switched off, and the order
    // goes to those children instead.
    EXPECT_FALSE(grouped->SG->enabled());
    ASSERT_EQ(grouped->ChildSGList.size(), 1u);
    EXPECT_EQ(grouped->ChildSGList[0]->sortingOrder(), 501);
    auto* sky = grouped->Eff->Find("Sky")->GetComponent<engine::SortingGroup>();
    EXPECT_EQ(sky->sortingOrder(), 0) << "a group on another layer keeps its template's order";
}

TEST_F(PlayEffectTest, FollowsItsTargetAndTurnsWithItEveryFrame) {
    auto* target = engine::GameObject::Create("gun");
    target->transform()->SetPosition({1, 1, 0});
    Vector3 dir(1, 0, 0);
    PlayEffect* holder = PlayEffect::Create("FX_TIMED", nullptr, true);
    // The direction is asked for through a function that captures dir by reference, so changing
    // dir below turns the holder on its next frame without another SetFollow.
    holder->SetFollow(target->transform(), [&dir] { return dir; });
    Frames(1);
    EXPECT_EQ(holder->transform()->position(), Vector3(1, 1, 0));
    EXPECT_LT(holder->transform()->localScale().x, 0.0f) << "mirrored to face right";
    target->transform()->SetPosition({2, 0.5f, 0});
    dir = {-1, 0, 0};
    Frames(1);
    EXPECT_EQ(holder->transform()->position(), Vector3(2, 0.5f, 0));
    EXPECT_GT(holder->transform()->localScale().x, 0.0f);

    // The holder outlives its target and must notice that it is gone: it keeps its last place.
    engine::DestroyImmediate(target);
    Frames(1);
    EXPECT_EQ(holder->transform()->position(), Vector3(2, 0.5f, 0)) << "a gone target is left alone";
    // Filling again drops the target and the direction function, so a reused holder doesn't trail
    // the previous one.
    holder->Set("FX_BARE");
    EXPECT_FALSE(holder->Follow);
    EXPECT_FALSE(holder->CalDir);
}

TEST_F(PlayEffectTest, PlayAtAPointGivesTheCopyBackAfterItsTime) {
    EffectCtrl::Play("FX_TIMED", {4, 4, 0}, nullptr);
    EffectCtrl::Play("", {0, 0, 0}, nullptr);
    EffectCtrl::Play("FX_NOWHERE", {0, 0, 0}, nullptr);
    // Three calls, one object: here an unknown name spawns nothing, unlike PlayEffect::Create.
    EXPECT_EQ(ObjectPool::Inst()->SpawnedCount(), 1);
    // 27 frames are 0.45 s and 33 are 0.55 s, on either side of the template's 0.5 s.
    Frames(27);
    EXPECT_EQ(ObjectPool::Inst()->SpawnedCount(), 1);
    Frames(6);
    EXPECT_EQ(ObjectPool::Inst()->SpawnedCount(), 0);
}

}  // namespace
