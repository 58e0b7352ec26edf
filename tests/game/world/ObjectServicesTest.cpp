// The object manager's skills over the test's rows: a skill refused while its duration or its
// cool-down runs and used again after, whichever is longer; a heal that tops health up to its
// maximum; the refusals that change nothing. And its scan of the targetable map objects in
// view, with the queries over them.

#include <gtest/gtest.h>

#include "MapStageSupport.h"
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
