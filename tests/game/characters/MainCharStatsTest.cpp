// The player character's numbers: the option sum over its six sources, the capped stat
// getters, whole-number sums rounded half to even and stat-up points truncated, health,
// mastery and the job, and what it answers to the run state, the weapon table and the popup.

#include <gtest/gtest.h>

#include "data/ITEM_INFO.h"
#include "data/records/CharStatUpInfo.h"
#include "data/records/CommonInfo.h"
#include "data/records/UpgradeJobInfo.h"
#include "data/records/WeaponMasteryInfo.h"
#include "data/records/WeaponInfo.h"
#include "data/records/SkillInfo.h"
#include "game/characters/MainCharTestSupport.h"

namespace {

// the caps of the examples: fire rate at most 0.4 off, reload 0.6, defence 0.75
constexpr const char* kConstants =
    "FIRERATE_MAX|0.4\nRELOADSPEED_MAX|0.6\nDEFENSE_MAX|0.75\nINVINCIBLE_TIME|0.6\nPROJECTILE_GRENADE|1001\n"
    "XTOS_DURATION|12";

// Checks how the character's getters combine their sources. Most tests build a character through
// Make, change one input at a time (a buff, the stat block, an item slot, a collection entry or a
// stat-up level) and read a getter straight afterwards. No frame passes in these tests, so buffs
// don't run out and a result reflects just what was set. Where a value is held rather than
// computed on reading, such as the mastery row, the job or the maximum health, the matching Update
// call has to come between the change and the check.
class MainCharStatsTest : public main_char_test::MainCharFixture {
protected:
    // Leo with the pistol 15002 (fire rate 0.2 s) as the run's weapon, the example caps, and
    // a stat-up Damage level of 3.9 and Health level of 25.5
    MainChar* Make() {
        // The tables have to be in place before MakePlayer, which loads the shipped ones when none
        // are set. Each With replaces a whole table, so these rows are the only ones of their
        // kind.
        Use(main_char_test::Tables()
                .With<CommonInfoTable>(kConstants)
                .With<CharStatUpInfoTable>("1|Damage|1|1|3.9\n2|Health|1|1|25.5"));
        MainChar* c = MakePlayer("1", "15002");
        EXPECT_NE(c, nullptr);
        return c;
    }
    // the stat block of the character with one change
    template <typename F>
    static void EditStats(MainChar* c, F edit) {
        ::CharStatData stat = *c->CharStatData();
        // The edit works on a copy that is then handed back whole, so the block behind the getter
        // isn't changed in place.
        edit(stat);
        c->SetCharStatData(stat);
    }
    // Replaces the whole buff list, so the cases of a loop don't add up. It writes the list
    // directly instead of going through AddBuff, which is why held values such as the mastery row
    // stay as they were.
    static void Buff(MainChar* c, eOptionType type, float value) {
        c->Buffs.clear();
        c->Buffs.push_back(BuffData::Create("BUFF_TEST", 60.0f, {{type, value}}));
    }
};

TEST_F(MainCharStatsTest, TheFireRateReductionIsCappedNotTheInterval) {
    MainChar* c = Make();
    EditStats(c, [](::CharStatData& s) { s.FireRate = 0.1f; });
    struct Case {
        float option, interval;
    };
    // The character's own 0.1 counts towards the cap: 0.5 + 0.1 = 0.6 is cut to 0.4 and leaves 0.2
    // * 0.6 = 0.12 s, while 0.2 + 0.1 = 0.3 stays below it and leaves 0.14 s.
    for (const Case& k : {Case{0.5f, 0.2f * 0.6f}, Case{0.2f, 0.2f * 0.7f}, Case{0.0f, 0.2f * 0.9f}}) {
        Buff(c, eOptionType::FireRate, k.option);
        EXPECT_NEAR(c->GetFireRate(), k.interval, 1e-6f) << k.option;
    }
    EXPECT_NEAR(c->GetFireRate(), 0.18f, 1e-6f);
    Buff(c, eOptionType::ReloadSpeed, 0.9f);
    // The base of 1.1 s keeps at least 0.4 of its length: an option of 0.9 is cut to 0.6, giving
    // 0.44 s.
    EXPECT_NEAR(c->GetReloadTime(), 1.1f * 0.4f, 1e-6f) << "reload at most 0.6 off";
}

TEST_F(MainCharStatsTest, WholeNumberSumsRoundHalfToEvenAndStatUpPointsTruncate) {
    MainChar* c = Make();
    // The two halves go to different sides, 2.5 down to 2 and 3.5 up to 4, which rounding half up
    // or plain truncation would not both give. 2.6 rules out truncation on its own.
    for (const auto& [value, whole] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}, std::pair{2.6f, 3}, std::pair{-0.5f, 0}}) {
        Buff(c, eOptionType::MaxMagazine, value);
        EXPECT_EQ(c->GetValue<int>(eOptionType::MaxMagazine, true, true, true, true, true, true), whole) << value;
        EXPECT_EQ(c->GetMaxMagazine(), c->CharStatData()->MaxMagazine + whole) << value;
    }
    c->Buffs.clear();
    // Read with the buffs cleared, so the stat-up level is the only difference between the two
    // damage readings.
    const int without = c->GetDamage();
    PlayData::Inst()->MainCharData.SetCharStatLevel(eOptionType::Damage, 1);
    EXPECT_EQ(c->GetDamage(), without + 3) << "a stat-up of 3.9 adds 3";
    EXPECT_EQ(c->GetValue<float>(eOptionType::None, true, true, true, true, true, true), 0.0f);
}

TEST_F(MainCharStatsTest, DefenceIsCutToTheCapAndNeverRaised) {
    MainChar* c = Make();
    EditStats(c, [](::CharStatData& s) { s.Defense = 0.05f; });
    // With the character's own 0.05 the sums are 0.95, cut to 0.75, then 0.25, left as it is, and
    // 0.75, which meets the cap exactly.
    for (const auto& [option, defence] : {std::pair{0.9f, 0.75f}, std::pair{0.2f, 0.25f}, std::pair{0.7f, 0.75f}}) {
        Buff(c, eOptionType::Defense, option);
        EXPECT_NEAR(c->GetDefense(), defence, 1e-6f) << option;
    }
}

TEST_F(MainCharStatsTest, CollectionAndTrainingTermsAddInTheAskedType) {
    MainChar* c = Make();
    CollectionManager* bonuses = CollectionManager::Inst();
    bonuses->CollectionDic[eOptionType::Damage] = 2.5f;
    // The flags switch the sources one by one: the first is the items, the fourth the buffs, the
    // fifth the collection and the sixth the pet.
    EXPECT_FLOAT_EQ(c->GetValue<float>(eOptionType::Damage, false, false, false, false, true, false), 2.5f);
    EXPECT_EQ(c->GetValue<int>(eOptionType::Damage, false, false, false, false, true, false), 2);
    // the tables' sum is taken as a whole number first, then the other sources are added
    Buff(c, eOptionType::Damage, 0.5f);
    // Each source is rounded before adding: 2.5 gives 2 and 0.5 gives 0, so 2. Adding first would
    // give 3.0 and so 3, which is what the float form on the next line returns.
    EXPECT_EQ(c->GetValue<int>(eOptionType::Damage, false, false, false, true, true, false), 2);
    EXPECT_FLOAT_EQ(c->GetValue<float>(eOptionType::Damage, false, false, false, true, true, false), 3.0f);
    bonuses->TrainingDic[eOptionType::Damage] = 1.0f;
    EXPECT_FLOAT_EQ(c->GetValue<float>(eOptionType::Damage, true, true, true, true, true, true), 4.0f);
    // The fifth flag covers the training term as well as the collection one: without it both 2.5
    // and 1.0 drop out of the 4.0 and the buff's 0.5 remains.
    EXPECT_FLOAT_EQ(c->GetValue<float>(eOptionType::Damage, true, true, true, true, false, true), 0.5f)
        << "without the collection source";
}

TEST_F(MainCharStatsTest, EachSourceCountsOnlyWhenAsked) {
    MainChar* c = Make();
    // a row of every item source with a Damage option: items, the pet
    const ItemInfo* withDamage = nullptr;
    // Takes the first row that has the option instead of a fixed id, so the test holds for
    // whatever rows the shipped table carries.
    for (const ItemInfo& row : ITEM_INFO::Table()->DataList()) {
        if (ITEM_INFO::GetValue<float>(&row, eOptionType::Damage) > 0.0f) {
            withDamage = &row;
            break;
        }
    }
    ASSERT_NE(withDamage, nullptr);
    const float one = ITEM_INFO::GetValue<float>(withDamage, eOptionType::Damage);
    // One row fills three slots, so the sum counts slots: the item flag covers helmet and body
    // (twice the value), the pet flag the third. The fields are set directly, so the row's own
    // item type plays no part.
    c->HelmetData = withDamage;
    c->BodyData = withDamage;
    c->PetData = withDamage;
    struct Case {
        bool item, pet;
        float sum;
    };
    for (const Case& k : {Case{true, true, one * 3}, Case{true, false, one * 2}, Case{false, true, one}, Case{false, false, 0}}) {
        EXPECT_FLOAT_EQ(c->GetValue<float>(eOptionType::Damage, k.item, true, true, true, true, k.pet), k.sum);
    }
}

TEST_F(MainCharStatsTest, MasteryAndJobRowsChangeOnlyAtTheirRefreshes) {
    MainChar* c = Make();
    // Make left the pistol as the run's weapon, so both the run and the character are moved to the
    // SMG before the mastery is looked up.
    PlayData::Inst()->SetWeapon("10001");
    c->SetWeapon("10001", true);
    c->UpdateWeaponMastery();
    ASSERT_NE(c->WeaponMasteryData, nullptr);
    EXPECT_EQ(c->WeaponMasteryData->MasteryLv(), 1) << "Leo's SMG mastery";
    EXPECT_EQ(c->UpgradeJobData, nullptr);
    Buff(c, eOptionType::SMGMastery, 2.0f);
    EXPECT_EQ(c->WeaponMasteryData->MasteryLv(), 1) << "a buff's levels wait for the next refresh";
    c->UpdateWeaponMastery();
    // The base level 1 plus the buff's 2.
    EXPECT_EQ(c->WeaponMasteryData->MasteryLv(), 3);
    c->Buffs.clear();
    PlayData::Inst()->UpgradeJobID = "JOB_SMG";
    // No separate mastery refresh follows, so UpdateJob has to renew the mastery row itself. With
    // the buff gone the level is 1 + 1 = 2.
    c->UpdateJob();
    ASSERT_NE(c->UpgradeJobData, nullptr);
    ASSERT_NE(c->JobSkillData, nullptr);
    EXPECT_EQ(c->JobSkillData->SkillID(), "SK_JOB_SMG");
    EXPECT_EQ(c->WeaponMasteryData->MasteryLv(), 2) << "the job's mastery level";
}

TEST_F(MainCharStatsTest, HealthSumsTheRowTheTruncatedStatUpAndTheRoundedOptions) {
    MainChar* c = Make();
    EXPECT_EQ(c->MaxHP, 420);
    EXPECT_EQ(c->HP, 420);
    c->HP = 400;
    PlayData::Inst()->MainCharData.SetCharStatLevel(eOptionType::Health, 1);
    Buff(c, eOptionType::Health, 10.5f);
    c->UpdateHP(false);
    // The stat-up of 25.5 is truncated to 25 and the option of 10.5 rounds half to even to 10, so
    // the maximum is 455.
    EXPECT_EQ(c->MaxHP, 420 + 25 + 10);
    EXPECT_EQ(c->HP, 400 + 35) << "a raised maximum raises health by as much";
    // With true, health is filled up to the maximum, here from 435 to 455.
    c->UpdateHP(true);
    EXPECT_EQ(c->HP, c->MaxHP);
    EXPECT_NEAR(c->GetFoodEffect(), 1.0f + c->CharData->FoodEffect, 1e-6f);
}

TEST_F(MainCharStatsTest, TheRunStateTheWeaponTableAndThePopupReachTheCharacter) {
    MainChar* c = Make();
    Buff(c, eOptionType::EXP, 0.25f);
    // Starts empty, so a value afterwards proves that the character answered the hook.
    std::optional<float> total;
    PlayDataHooks::MainCharOption.Call(eOptionType::EXP, total);
    ASSERT_TRUE(total.has_value());
    EXPECT_FLOAT_EQ(*total, 0.25f);
    ASSERT_TRUE(WEAPON_INFO::MainCharMaxMagazine);
    // The buff in place is for another option, so this is the stat row's 4 with nothing added.
    EXPECT_EQ(WEAPON_INFO::MainCharMaxMagazine(), std::optional<int>(4));
    ASSERT_TRUE(UIPopupItemBoxHooks::MainChar);
    EXPECT_EQ(UIPopupItemBoxHooks::MainChar(), static_cast<IItemBoxPlayer*>(c));
    // Destroyed at once rather than at the end of the frame, so the hooks can be asked on the next
    // lines. They stay callable and answer with nothing. The pointer c must not be used from here
    // on.
    engine::DestroyImmediate(c->gameObject());
    EXPECT_EQ(UIPopupItemBoxHooks::MainChar(), nullptr) << "gone with the character";
    EXPECT_EQ(WEAPON_INFO::MainCharMaxMagazine(), std::nullopt);
}

}  // namespace
