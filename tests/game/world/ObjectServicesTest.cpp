// The object manager's skills over the test's rows: a skill refused while its duration or its
// cool-down runs and used again after, whichever is longer; a heal that tops health up to its
// maximum; the refusals that change nothing. Its scan of the targetable map objects in view,
// with the queries over them. And the shipped summon skills: a pet that appears beside its
// owner and leaves at its time, and summons that end with their stage.

#include <gtest/gtest.h>

#include "MapStageSupport.h"
#include "characters/PetChar.h"
#include "characters/monsters/AllyBehaviours.h"
#include "engine/object/Objects.h"
#include "game/characters/MainCharTestSupport.h"
#include "game/world/DropTestSupport.h"
#include "ShotTestSupport.h"
#include "data/records/MapItemInfo.h"
#include "data/records/SkillInfo.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "support/MainCamera.h"
#include "world/BgItem.h"
#include "world/BgManager.h"
#include "engine/runtime/Time.h"
#include "world/ObjectManager.h"

namespace {

using shot_test::Row;

std::string Skill(const char* id, const char* cool, const char* duration, const char* heal = "0") {
    return Row("SkillInfo", {{"SkillID", id}, {"CoolTime", cool}, {"Duration", duration}, {"RecoveryHP", heal}});
}

class ObjectSkillsTest : public shot_test::ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        skills_.emplace(data_test::Tables(data_test::TableFromRows<SkillInfoTable>(
            Skill("long_cool", "20", "5") + Skill("long_buff", "3", "10") + Skill("heal", "30", "0", "50"))));
        owner_ = Spawn("medic", 1, {0, 0, 0});
        manager_ = ObjectManager::Inst();
        ASSERT_NE(manager_, nullptr);
    }
    void TearDown() override {
        skills_.reset();
        ShotFixture::TearDown();
    }
    // steps until the game clock passes t
    static void Until(float t) {
        while (engine::Time::time() <= t) Steps(1);
    }

    std::optional<data_test::ScopedTables> skills_;
    shot_test::Fighter* owner_ = nullptr;
    ObjectManager* manager_ = nullptr;
};

TEST_F(ObjectSkillsTest, ASkillComesBackOnlyWhenItsCoolDownHasEnded) {
    const struct {
        const char* skill;
        float refusedAt, usedAgainAfter;
    } cases[] = {
        {"long_cool", 19.9f, 20.0f},  // duration 5, cool-down 20
        {"long_buff", 2.9f, 3.0f},    // duration 10, cool-down 3: only a recorded use refuses
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        const float start = engine::Time::time();
        ASSERT_TRUE(manager_->PlaySkill(owner_, c.skill));
        Until(start + c.refusedAt);
        EXPECT_FALSE(manager_->PlaySkill(owner_, c.skill));
        Until(start + c.usedAgainAfter);
        Steps(1);  // the bookkeeping runs each frame
        EXPECT_TRUE(manager_->PlaySkill(owner_, c.skill));
        Until(engine::Time::time() + 25.0f);
    }
}

TEST_F(ObjectSkillsTest, AHealTopsHealthUpToItsMaximum) {
    owner_->MaxHP = 100;
    owner_->HP = 80;
    ASSERT_TRUE(manager_->PlaySkill(owner_, "heal"));
    EXPECT_EQ(owner_->HP, 100);
    EXPECT_FALSE(manager_->PlaySkill(owner_, "heal")) << "cooling down";
}

TEST_F(ObjectSkillsTest, NoOwnerOrNoRowUsesNothing) {
    EXPECT_FALSE(manager_->PlaySkill(nullptr, "heal"));
    EXPECT_FALSE(manager_->PlaySkill(owner_, "no-such-skill"));
    owner_->Removing = true;
    EXPECT_FALSE(manager_->PlaySkill(owner_, "heal"));
    owner_->Removing = false;
    EXPECT_TRUE(manager_->PlaySkill(owner_, "heal")) << "a refusal records nothing";
}

}  // namespace

namespace {

class ObjectScanTest : public testing_support::RuntimeFixture {};

TEST_F(ObjectScanTest, TheScanRunsThreeTimesASecondAndKeepsTheTargetableMapObjectsInView) {
    EXPECT_EQ(ObjectManager::ScanInterval(60), 20);
    EXPECT_EQ(ObjectManager::ScanInterval(30), 10);
    EXPECT_EQ(ObjectManager::ScanInterval(2), 1) << "never a division by nothing";

    map_test::RegisterStageTemplates();
    engine::Camera* camera = testing_support::MakeMainCamera(2.0f);
    camera->SetOrthographicSize(5.0f / camera->aspect());  // ten units wide
    MapItemInfo crate;
    crate.TargetAble = true;
    MapItemInfo decal;
    const auto item = [](const MapItemInfo& row, const engine::Vector3& at) {
        auto* bg = engine::GameObject::Create("item")->AddComponent<BgItem>();
        bg->Data = &row;
        bg->SetPos(at);
        return bg;
    };
    BgItem* near = item(crate, {1.0f, 0.5f, 0.0f});
    BgItem* far = item(crate, {3.0f, -1.0f, 0.0f});
    BgManager* map = BgManager::Inst();
    for (BgItem* i : {near, far, item(crate, {9.0f, 0.0f, 0.0f}) /* out of view */,
                      item(decal, {0.5f, 0.0f, 0.0f}) /* not a target */}) {
        map->BgObjs.emplace_back(i);
    }
    ObjectManager* manager = ObjectManager::Inst();
    manager->RecordInCameraObjs();
    EXPECT_EQ(manager->InCameraObjs.size(), 2u);
    EXPECT_EQ(manager->FindObjs({0, 0, 0}, 2.0f), std::vector<BaseObject*>{near});
    EXPECT_TRUE(manager->FindObjs({0, 0, 0}, 1.0f).empty()) << "only closer than the radius";
    near->Remove();
    EXPECT_EQ(manager->FindObjs({0, 0, 0}, 10.0f), std::vector<BaseObject*>{far}) << "a removed object is left out";
}

}  // namespace


namespace {

// The shipped summon skills with the player: Tia's bird and Dolin's stronghold barrier.
class SummonTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        UseShipped();
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        drop_test::OpenDropWorld();
        AllyBehaviours::Register();
        player_ = MakePlayer();
        ASSERT_NE(player_, nullptr);
        player_->gameObject()->SetActive(true);
        CharManager::Inst()->SetMain(player_);
    }
    void TearDown() override {
        drop_test::CloseDropWorld();
        MainCharFixture::TearDown();
    }
    // the characters of that class made since the test began, active or not
    template <typename T>
    static std::vector<T*> Made() {
        return engine::FindObjectsOfType<T>(true);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }

    MainChar* player_ = nullptr;
};

TEST_F(SummonTest, ASummonedPetAppearsBesideItsOwnerAndLeavesAtItsTime) {
    ObjectManager* manager = ObjectManager::Inst();
    ASSERT_TRUE(manager->PlaySkill(player_, "SK_TIA"));  // the bird for 20 s
    ASSERT_EQ(Made<PetChar>().size(), 1u);
    PetChar* bird = Made<PetChar>().front();
    const engine::PoolRef<PetChar> held(bird);
    EXPECT_FALSE(bird->gameObject()->activeSelf()) << "hidden while its spawn effect plays";
    Seconds(0.35f);
    EXPECT_TRUE(bird->gameObject()->activeSelf());
    EXPECT_EQ(bird->Owner(), player_);
    Seconds(19.0f);
    EXPECT_TRUE(held) << "still there before its time";
    Seconds(1.0f);
    EXPECT_FALSE(held) << "gone 20 s after the use";
}

TEST_F(SummonTest, TheStageChangeTakesTheSummonsAway) {
    ObjectManager* manager = ObjectManager::Inst();
    ASSERT_TRUE(manager->PlaySkill(player_, "SK_DOLIN"));  // the barrier for 15 s
    Seconds(1.0f);
    std::vector<BaseChar*> summons;
    for (BaseChar* c : Made<BaseChar>()) {
        if (c != player_ && c->gameObject()->activeInHierarchy()) summons.push_back(c);
    }
    ASSERT_EQ(summons.size(), 1u);
    const engine::PoolRef<BaseChar> barrier(summons.front());
    ObjectManager::ClearObj();
    EXPECT_FALSE(barrier) << "no barrier outlives its stage";
}

}  // namespace
