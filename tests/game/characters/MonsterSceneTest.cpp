// Monsters fighting the player on the forest field, drawn off-screen from the shipped rows and
// made as the game makes them (GameUtil::CreateMob through the registry and their behaviour's
// template). Each scene waits for its group's special in action and keeps that moment in
// build/: monsters-melee.png (a boar's charge and an ogre's slam), monsters-ranged.png
// (volleys and a supply soldier's grenades), monsters-sniper.png (the warning line before the
// heavy shot), monsters-radio.png (the radio call and its reinforcements) and
// monsters-elite.png (the elites with their buff effects, a tank's stomps and barrage).

#include <gtest/gtest.h>

#include "game/characters/MonsterFieldSupport.h"

namespace {

using engine::Vector3;

class MonsterSceneTest : public monster_field::MonsterField {};

TEST_F(MonsterSceneTest, MeleeMonstersChargeAndSlam) {
    data_test::ShippedTables tables;
    ASSERT_TRUE(OpenField());
    AddPlayer({-1.0f, -0.4f, 0});
    EnemyChar* boar = AddMonster("10001", {2.2f, 0.9f, 0});
    EnemyChar* ogre = AddMonster("10016", {2.6f, -1.6f, 0});
    AddMonster("10013", {4.6f, 0.0f, 0});
    EXPECT_TRUE(Capture("monsters-melee.png", [&] {
        return Playing(boar, eAnimClipType::Action_1) || Playing(ogre, eAnimClipType::Action_4) ||
               Playing(ogre, eAnimClipType::Atk_2, 1.0f);
    }, 2400));
}

TEST_F(MonsterSceneTest, RangedMonstersKeepTheirBandAndFireVolleys) {
    data_test::ShippedTables tables;
    ASSERT_TRUE(OpenField());
    AddPlayer({-2.0f, -0.4f, 0});
    AddMonster("10006", {3.4f, 1.2f, 0});
    AddMonster("10014", {4.0f, -1.2f, 0});
    EnemyChar* supply = AddMonster("10011", {5.2f, 0.2f, 0});
    EXPECT_TRUE(Capture("monsters-ranged.png", [&] { return Playing(supply, eAnimClipType::Action_1, 0.3f); }, 2400));
}

TEST_F(MonsterSceneTest, ASniperWarnsBeforeItsHeavyShot) {
    data_test::ShippedTables tables;
    ASSERT_TRUE(OpenField());
    AddPlayer({-2.0f, -0.4f, 0});
    EnemyChar* sniper = AddMonster("10015", {4.2f, 0.8f, 0});
    AddMonster("10021", {4.6f, -1.4f, 0});
    EXPECT_TRUE(Capture("monsters-sniper.png", [&] {
        return sniper && !sniper->PlayFireDatas.empty() && sniper->PlayFireDatas.front().ClipType == eAnimClipType::None &&
               sniper->PlayFireDatas.front().LineDuration > 0.0f && sniper->PlayFireDatas.front().IsStart;
    }, 1200, 20));
}

TEST_F(MonsterSceneTest, ARadioCallsInReinforcements) {
    data_test::ShippedTables tables;
    ASSERT_TRUE(OpenField());
    AddPlayer({-2.0f, -0.4f, 0});
    EnemyChar* radio = AddMonster("10012", {3.6f, 0.4f, 0});
    const int before = CharManager::Inst()->Count();
    EXPECT_TRUE(Capture("monsters-radio.png", [&] { return CharManager::Inst()->Count() > before; }, 3600, 20));
    EXPECT_TRUE(radio && radio->IsLive());
}

TEST_F(MonsterSceneTest, ElitesWearTheirBuffAndFightWithTheirSpecials) {
    data_test::ShippedTables tables;
    ASSERT_TRUE(OpenField());
    AddPlayer({-2.0f, -0.4f, 0});
    EnemyChar* tank = AddMonster("30061", {3.2f, 1.0f, 0});
    AddMonster("30031", {4.4f, -1.4f, 0});
    AddMonster("30051", {1.4f, -2.0f, 0});
    ASSERT_NE(tank, nullptr);
    EXPECT_NE(tank->EliteEffect(), nullptr) << "the elite's buff effect";
    EXPECT_TRUE(Capture("monsters-elite.png", [&] { return Playing(tank, eAnimClipType::Fall_End, 0.1f); }, 2400, 4));
}

}  // namespace
