// The object manager's skills over the test's rows: a skill refused while its duration or its
// cool-down runs and used again after, whichever is longer; a heal that tops health up to its
// maximum; the refusals that change nothing.

#include <gtest/gtest.h>

#include "ShotTestSupport.h"
#include "data/records/SkillInfo.h"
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
