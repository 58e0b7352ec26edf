// The save record: its JSON layout, how JSON is laid over it, the masking of the
// currencies and the repair of values no build writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/STRING.h"
#include "engine/storage/JsonRecord.h"
#include "profile/UserData.h"
#include "support/RuntimeFixture.h"
#include "support/ScriptedRandom.h"

namespace {

using engine::JsonRecord;

// Takes UserData through JsonRecord in both directions: ToText and ToValue write a record, Overlay
// reads text into a record that already holds values. Repair is a separate, later step, since
// Overlay judges only whether the text fits the fields, and it reports whether it changed
// anything. Tests whose code draws random numbers first put a ScriptedRandom in place of the
// shared one, so armed counters come out as known numbers. The language name test at the end is
// the one that needs the runtime fixture, because it reads the text table.
TEST(UserData, AFreshRecordWritesEveryFieldInOrderWithItsDefault) {
    // The whole text is compared, so key order, number form (0.0 against 0) and every default are
    // pinned together. Adding, moving or renaming a field changes what is saved and has to be
    // matched here.
    const std::string golden =
        R"({"Gold":0,"ManaDust":0,"TotalPlayTime":0.0,"TotalPlayCount":0,"ServerSavedTime":"","ServerLoadedTime":"",)"
        R"("AdviceReviewCount":0,"Option":{"Language":1,"Spec":2,"ChooseSpec":false,"IsSound":true,"IsMusic":true,)"
        R"("IsFixJoystick":false,"IsSleep":true,"ShowHelmet":true,"ShowSkin":true},"CashItems":[],"BuyedItems":[],)"
        R"("ShopLimits":[],"LastLoginDayTime":"","TotalLoginDayCount":0,"Opening":false,"TutorialID":0,)"
        R"("LastSelectedCharId":"1","CharList":[],"StageList":[],"TrainingList":[],)"
        R"("Inventory":{"Items":[],"LastItemKey":0},"MissionCounter":{"AllMissions":[],"CharMissions":[]},)"
        R"("RewardChallenges":[],"CompleteChallenges":[],"LiveCounter":{"List":[]},)"
        R"("ScoreRecoder":{"Viewer":0,"Like":0,"Mission":0,"LiveTime":0.0,"ClearTime":0.0,"ClearStage":0,"Level":0,)"
        R"("Kill":0,"Gold":0},"RestoreDatas":[],"Val1":-1,"Val2":-1})";
    EXPECT_EQ(JsonRecord::ToText(UserData()), golden);
}

TEST(UserData, NestedRecordsWriteTheirBaseFieldsFirstAndEnumerationsAsIntegers) {
    UserData data;
    data.Option.Language = eLanguage::KOR;
    data.Option.Spec = eSpec::Low;
    UserChar c;
    c.CharID = "2";
    c.EquipedItems = {4, 9};
    data.CharList.push_back(c);
    UserItem item;
    item.Id = "50001";
    item.Owner = "ALL";
    item.Key = 7;
    item.Date = "1700000000000";
    data.Inventory.Items.push_back(item);
    // The third argument becomes Max (3), while Count starts at 0 and LastUpdateTime empty, as the
    // expected text below shows.
    data.ShopLimits.emplace_back("3001", eLimitedType::Daily, 3);
    // Setting a count for a character that has no entry yet creates both its CharMissions entry
    // and the mission inside it.
    data.MissionCounter.SetCount("1", eMissionType::KillChain, "10", 2);

    const auto json = JsonRecord::ToValue(data);
    EXPECT_EQ(json["Option"]["Language"], 0);
    EXPECT_EQ(json["Option"]["Spec"], 1);
    // Locked was not set above, so the true written here is the field's default.
    EXPECT_EQ(json["CharList"][0].dump(), R"({"CharID":"2","EquipedItems":[4,9],"Locked":true})");
    EXPECT_EQ(json["Inventory"]["Items"][0].dump(),
              R"({"Id":"50001","Owner":"ALL","Key":7,"Date":"1700000000000"})");
    EXPECT_EQ(json["ShopLimits"][0].dump(),
              R"({"Key":"3001","LimitedType":1,"Count":0,"Max":3,"LastUpdateTime":""})");
    EXPECT_EQ(json["MissionCounter"]["CharMissions"][0].dump(),
              R"({"CharID":"1","Missions":[{"Type":9,"Value":"10","Count":2}]})");
}

TEST(UserData, JsonIsLaidOverTheDefaults) {
    struct Case {
        const char* name;
        const char* json;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*check)(const UserData&);
    };
    const Case cases[] = {
        {"missing keys keep their defaults", R"({"Gold":5})",
         [](const UserData& d) {
             EXPECT_EQ(d.Gold, 5);
             EXPECT_EQ(d.Val1, -1);
             EXPECT_EQ(d.LastSelectedCharId, "1");
             EXPECT_TRUE(d.Option.IsSound);
         }},
        {"unknown keys are ignored", R"({"Future":{"x":[1,2]},"TutorialID":4})",
         [](const UserData& d) { EXPECT_EQ(d.TutorialID, 4); }},
        {"a nested record keeps the fields its JSON lacks", R"({"Option":{"IsMusic":false}})",
         [](const UserData& d) {
             EXPECT_FALSE(d.Option.IsMusic);
             EXPECT_TRUE(d.Option.IsSound);
             EXPECT_EQ(d.Option.Spec, eSpec::High);
         }},
        {"lists are replaced whole", R"({"RewardChallenges":["b"]})",
         [](const UserData& d) { EXPECT_EQ(d.RewardChallenges, std::vector<std::string>{"b"}); }},
        {"list elements start from their defaults", R"({"CharList":[{"CharID":"3"}]})",
         [](const UserData& d) {
             ASSERT_EQ(d.CharList.size(), 1u);
             EXPECT_TRUE(d.CharList[0].Locked);
         }},
        {"64-bit amounts are exact", R"({"Gold":9007199254740993,"Inventory":{"LastItemKey":9007199254740995}})",
         [](const UserData& d) {
             // 9007199254740993 is 2^53 + 1, which a double cannot hold: read through one it would
             // become 9007199254740992. The key counter, 2^53 + 3, would be rounded in the same
             // way.
             EXPECT_EQ(d.Gold, 9007199254740993LL);
             EXPECT_EQ(d.Inventory.LastItemKey, 9007199254740995LL);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData data;
        // Filled beforehand so that the list case can tell replacing from merging: {"a", "c"} must
        // end as {"b"}, with nothing of the old list left.
        data.RewardChallenges = {"a", "c"};
        ASSERT_TRUE(JsonRecord::Overlay(std::string_view(c.json), data).Ok());
        c.check(data);
    }
}

TEST(UserData, CurrenciesAreMaskedInMemoryAndPlainInTheCopyToWrite) {
    testing_support::ScriptedRandom random;
    random.Ints({1234, 20, 3});
    testing_support::ScopedSharedRandom shared(random);
    UserData data;
    data.Gold = 1234;
    data.ManaDust = 56;
    data.InitSecure();
    // After InitSecure the plain fields hold 0 and the amounts are reached through the getters.
    // Writing the live record would therefore save a Gold of 0, as the last check of this block
    // shows.
    EXPECT_EQ(data.Gold, 0);
    EXPECT_EQ(data.ManaDust, 0);
    EXPECT_EQ(data.GetGold(), 1234);
    EXPECT_EQ(data.GetMana(), 56);
    EXPECT_EQ(JsonRecord::ToValue(data)["Gold"], 0);

    // A negative amount has to survive masking too, so the sign is checked as well as the size.
    data.SetGold(-7);
    EXPECT_EQ(data.GetGold(), -7);
    UserData copy;
    // Decrypt fills the plain fields of another record from the masked one; that copy is the form
    // that can be written.
    copy.Decrypt(data);
    EXPECT_EQ(copy.Gold, -7);
    EXPECT_EQ(copy.ManaDust, 56);
}

TEST(UserData, PityCountersArmOnceAndReArmWhenSpent) {
    testing_support::ScriptedRandom random;
    // InitVal1 takes the first number and InitVal2 the second. Both counters start at their
    // default of -1, which counts as not armed yet.
    random.Ints({7, 60});
    testing_support::ScopedSharedRandom shared(random);
    UserData data;
    data.InitVal1(false);
    data.InitVal2(false);
    EXPECT_EQ(data.Val1, 7);
    EXPECT_EQ(data.Val2, 60);
    // Without the force argument an armed counter is left alone, so calling this at every start
    // does not change the 7.
    data.InitVal1(false);
    EXPECT_EQ(data.Val1, 7);
    // The two counters are spent at different values, 0 for Val1 and 10000 for Val2. Arming them
    // again gives the fixed values 10020 and 10200, not another draw from the first range.
    data.Val1 = 0;
    data.Val2 = 10000;
    data.InitVal1(false);
    data.InitVal2(false);
    EXPECT_EQ(data.Val1, 10020);
    EXPECT_EQ(data.Val2, 10200);
    data.Val1 = 3;
    // With true the counter is armed again although it still stands at 3.
    data.InitVal1(true);
    EXPECT_EQ(data.Val1, 10020);
}

TEST(UserData, RepairPutsSafeValuesWhereTheSaveHoldsWhatNoBuildWrites) {
    UserData data;
    // A record of defaults needs no repair, so the result is false; a true here would report
    // damage on every new profile.
    EXPECT_FALSE(data.Repair(eLanguage::DEU));
    // Overlay accepts this text because each value has the right JSON type. Range and enumeration
    // checks are left to Repair.
    ASSERT_TRUE(JsonRecord::Overlay(std::string_view(
                    R"({"Gold":-5,"ManaDust":-1,"Option":{"Language":99,"Spec":7},)"
                    R"("ShopLimits":[{"Key":"3001","LimitedType":9},{"Key":"3002","LimitedType":1}],)"
                    R"("MissionCounter":{"AllMissions":[{"Type":77},{"Type":19,"Value":"0","Count":2}]}})"),
                                    data)
                    .Ok());
    EXPECT_TRUE(data.Repair(eLanguage::DEU));
    EXPECT_EQ(data.Gold, 0);
    EXPECT_EQ(data.ManaDust, 0);
    // The two enumerations fall back differently: the language to the one passed to Repair, the
    // quality to its default, High.
    EXPECT_EQ(data.Option.Language, eLanguage::DEU);
    EXPECT_EQ(data.Option.Spec, eSpec::High);
    // A list entry with an unknown type is removed rather than given another type: LimitedType 9
    // goes and 1 stays, and below it mission type 77 goes and 19 keeps its count of 2.
    ASSERT_EQ(data.ShopLimits.size(), 1u);
    EXPECT_EQ(data.ShopLimits[0].Key, "3002");
    ASSERT_EQ(data.MissionCounter.AllMissions.size(), 1u);
    EXPECT_EQ(data.MissionCounter.AllMissions[0].Count, 2);
}

}  // namespace

namespace {

class UserOptionText : public testing_support::RuntimeFixture {};

TEST_F(UserOptionText, TheLanguageNameFallsBackToEnglish) {
    UserOption option;
    option.Language = eLanguage::THA;
    EXPECT_EQ(option.CurLanguageString(), STRING::Get("txt_tha"));
    // Makes the check above meaningful: if both texts were equal, a fallback to English would pass
    // for Thai.
    EXPECT_NE(STRING::Get("txt_tha"), STRING::Get("txt_eng"));
    option.Language = eLanguage::ENG;
    EXPECT_EQ(option.CurLanguageString(), STRING::Get("txt_eng"));
    // A value outside the enumeration, as an unrepaired record could hold, must still give a name.
    option.Language = static_cast<eLanguage>(42);
    EXPECT_EQ(option.CurLanguageString(), STRING::Get("txt_eng"));
}

}  // namespace
