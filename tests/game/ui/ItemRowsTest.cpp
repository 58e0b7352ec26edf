// The small item rows over fixture tables: the stat level-up row and its points, the
// equipment cell's looks, badges, language rows, the result marker's pop, the job card and
// rows given nothing to show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameCtrl.h"
#include "core/STRING.h"
#include "data/DataParserError.h"
#include "data/ITEM_INFO.h"
#include "data/SPRITE_INFO.h"
#include "data/records/AbilityInfo.h"
#include "data/records/CharStatUpInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/SpriteInfo.h"
#include "data/records/UpgradeJobInfo.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "game/data/DataTestSupport.h"
#include "game/ui/WindowFixture.h"
#include "profile/USER.h"
#include "support/TempFolder.h"
#include "engine/object/Objects.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemCharStat.h"
#include "ui/GunIcon.h"
#include "ui/UIItemEquipment.h"
#include "ui/UIItemLanguage.h"
#include "ui/UIItemNotification.h"
#include "ui/UIItemResultStage.h"
#include "ui/UIItemSelectWeapon.h"
#include "ui/UIItemUnlockCollection.h"
#include "ui/UIItemUpgradeJob.h"
#include "ui/UIWindowNotice.h"
#include "world/GameColor.h"
#include "world/PlayData.h"

namespace {

using data_test::Row;

// Health levels 1..10 cost 1 each but level 10, which costs 2; Damage has rows for levels
// 1 and 2 only.
std::string StatRows() {
    // Each row joins its cells with a bar: a running index, the stat, the level, the cost and the
    // value. Level 4 becomes "4|Health|4|1|40", which is where the "+40" checked further down
    // comes from.
    std::string rows;
    int index = 0;
    for (int lv = 1; lv <= 10; ++lv) {
        rows += std::to_string(++index) + "|Health|" + std::to_string(lv) + "|" + (lv == 10 ? "2" : "1") + "|" +
                std::to_string(lv * 10) + "\n";
    }
    // The loop leaves index at 10, so the two Damage rows take 11 and 12 and no index is used
    // twice.
    rows += std::to_string(index + 1) + "|Damage|1|1|3\n" + std::to_string(index + 2) + "|Damage|2|1|6\n";
    return rows;
}

// Fills only the cells these tests read, by column number. The icon cell is in capitals while the
// sprite rows and the expected sprite name are in small letters, so the lookup in between has to
// bridge the two spellings.
std::string ItemRow(const std::string& id, const std::string& grade, const std::string& type, bool open) {
    return Row(35, {{0, id}, {1, "item_" + id}, {2, grade}, {3, type}, {5, open ? "True" : "False"}, {8, "ICON_" + id}});
}

// Gives each test its own small tables, preferences file and run data, so that expected numbers
// can be read off the rows in SetUp and no shipped table can shift them.
class ItemRowsTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        DataParserError::ResetForTests();
        // The store points into this test's temporary folder before the inventory is initialised.
        // TearDown resets it while folder_ still exists.
        engine::PreferenceStore::ResetShared(folder_.path() / "prefs.json");
        // The stat row raises a notice when points are short, so its template has to be registered
        // before a press.
        UIWindowNotice::RegisterTemplate();
        SPRITE_INFO::SetAtlasLoader({});  // sprites are shown at once
        // The gaps are part of the fixture: abilities exist for Health and Damage only, a job for
        // AR only, and just item 10001 is open. Adding rows here can break the tests that count on
        // a missing one.
        tables_ = std::make_unique<data_test::ScopedTables>(data_test::Tables(
            data_test::TableFromRows<AbilityInfoTable>("Health|ability_health|ICON_STAT_HEALTH\nDamage|ability_damage|ICON_STAT_DAMAGE\n"),
            data_test::TableFromRows<CharStatUpInfoTable>(StatRows()),
            data_test::TableFromRows<UpgradeJobInfoTable>(Row(13, {{0, "j_ar"}, {1, "job_ar"}, {2, "AR"}, {3, "job_img"}})),
            data_test::TableFromRows<ItemInfoTable>(ItemRow("10001", "Rare", "Weapon", true) + "\n" +
                                                    ItemRow("20001", "Epic", "Helmet", false) + "\n" +
                                                    ItemRow("31001", "Legendary", "Dragon", false)),
            data_test::TableFromRows<SpriteInfoTable>("icon_10001|ItemIcon\nicon_20001|ItemIcon\nicon_31001|ItemIcon\n"
                                                      "ui_item_bg_grade_rare|UIItem\nplay_wave_bg_yellow|UIResult\n"
                                                      "play_wave_bg_blue|UIResult\nICON_STAT_HEALTH|UIIcon\n")));
        USER::Inventory().Init();
        PlayData::Inst()->ResetData();
        // The hook is static and captures this fixture, so it must not outlive the test.
        UIItemCharStat::OpenCharStatUp = [this](bool show) { prompts_.push_back(show); };
        canvas_ = Manager()->UINode->gameObject();
    }
    void TearDown() override {
        // Cleared first, so that nothing torn down afterwards can call into prompts_ through it.
        UIItemCharStat::OpenCharStatUp = nullptr;
        tables_.reset();
        engine::PreferenceStore::ResetShared();
        WindowFixture::TearDown();
    }

    static PlayData::MainCharInfo& Run() { return PlayData::Inst()->MainCharData; }
    // Looks at the object's own switch, not at its parents', so a part under a hidden parent still
    // counts as shown. A null component counts as not shown, so an EXPECT_FALSE on it also passes
    // when the part is missing.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }

    testing_support::TempFolder folder_{"item-rows"};
    std::unique_ptr<data_test::ScopedTables> tables_;
    std::vector<bool> prompts_;
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(ItemRowsTest, AStatRowSpendsPointsLevelByLevelUpToTheMax) {
    // One press on a fresh row: the state before it, then the state wanted after it. cost2 is
    // compared only when the row is not at its max, so the zeros in the max cases are fillers.
    struct Case {
        eOptionType stat;
        int level, points;
        // after one press
        int level2, points2, cost2;
        bool max, promptAway, notice;
    };
    // In the first case level 10 costs 2, so 2 points fall to 0 and the prompt is closed. In the
    // second the same step is refused with 1 point: level and points stay, and the cost still
    // reads 2.
    const Case cases[] = {
        {eOptionType::Health, 9, 2, 10, 0, 0, true, true, false},   // level 10 costs 2: max, nothing left
        {eOptionType::Health, 9, 1, 9, 1, 2, false, false, true},   // one point short: a notice only
        {eOptionType::Health, 3, 5, 4, 4, 1, false, false, false},  // points left: the prompt stays
        {eOptionType::Health, 10, 5, 10, 5, 0, true, false, false}, // at the max a press does nothing
        {eOptionType::Damage, 2, 3, 3, 2, 1, false, false, false},  // level 3 has no row: costs 1
    };
    for (const Case& c : cases) {
        UIItemCharStat* row = UIItemCharStat::Create(*canvas_, "stat", {0.5f, 0.5f}, {});
        Run().SetPoint(c.points);
        // Emptied after SetPoint, so that only calls made by SetData and the press are compared
        // below.
        prompts_.clear();
        int callbacks = 0;
        row->SetData(c.stat, c.level, [&callbacks] { ++callbacks; });
        EXPECT_EQ(row->Title->text(), c.stat == eOptionType::Health ? "ability_health" : "ability_damage");
        row->OnUpgrade();
        const std::string at = std::to_string(c.level) + " with " + std::to_string(c.points);
        EXPECT_EQ(row->CurLevel, c.level2) << at;
        EXPECT_EQ(Run().Point(), c.points2) << at;
        EXPECT_EQ(row->IsMax(), c.max) << at;
        EXPECT_EQ(Shown(row->RectMax.get()), c.max) << at;
        EXPECT_EQ(Shown(row->RectUpgrade.get()), !c.max) << at;
        if (!c.max) {
            EXPECT_EQ(row->CurCost, c.cost2) << at;
            EXPECT_EQ(row->Point->text(), std::to_string(c.cost2)) << at;
        }
        EXPECT_EQ(callbacks, c.level2 != c.level ? 1 : 0) << at;
        // Compares the whole list: either exactly one call with false, or no call at all. A
        // repeated call fails as well.
        EXPECT_EQ(prompts_, c.promptAway ? std::vector<bool>{false} : std::vector<bool>{}) << at;
        EXPECT_EQ(NOTICE::IsShow(), c.notice) << at;
        // The starting level reaches the row through SetData and is never stored in the run by
        // this test, so the run's level is compared only when the press changed it.
        if (c.level2 != c.level) EXPECT_EQ(Run().GetCharStatLevel(c.stat), c.level2) << at;
        EXPECT_EQ(row->Level->text(), STRING::Get("txt_lv") + "." + std::to_string(c.level2)) << at;
        engine::Destroy(row->gameObject());
        Frames(1);
        // 60 frames of 0.05 make 3 seconds, time for the notice to go. Still open, it would fail
        // the next case, which expects none.
        if (NOTICE::IsShow()) Frames(60, 0.05f);
    }
}

// Two different rows are read for one level: at Health 4 the value comes from the row of level 4
// (40) and the cost from the row of level 5 (1).
TEST_F(ItemRowsTest, AStatValueIsTheCurrentLevelsRowAndItsCostTheNextOnes) {
    UIItemCharStat* row = UIItemCharStat::Create(*canvas_, "stat", {0.5f, 0.5f}, {});
    row->SetData(eOptionType::Health, 4, nullptr);
    EXPECT_EQ(row->Value->text(), "+40");
    EXPECT_EQ(row->CurCost, 1);
    // The table starts at level 1, so the value falls back to 0 instead of keeping the "+40" shown
    // before.
    row->SetData(eOptionType::Health, 0, nullptr);
    EXPECT_EQ(row->Value->text(), "+0") << "level 0 has no row";
    row->SetData(eOptionType::Damage, 2, nullptr);
    EXPECT_EQ(row->CurCost, 1) << "no row for level 3: one point";
}

TEST_F(ItemRowsTest, BadgesShowPositiveCountsOnly) {
    UIItemNotification* badge = UIItemNotification::Create(*canvas_, "badge", {0.5f, 0.5f}, {});
    // Zero and a negative count both hide the badge. The same badge is then given 12, which shows
    // that hiding it is not final.
    for (int count : {0, -3}) {
        badge->SetCount(count);
        EXPECT_FALSE(badge->gameObject()->activeSelf()) << count;
    }
    badge->SetCount(12);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    EXPECT_EQ(badge->Text->text(), "12");
}

TEST_F(ItemRowsTest, TheLanguageInUseIsCheckedAndCannotBePressedAgain) {
    UIItemLanguage* row = UIItemLanguage::Create(*canvas_, "lang", {0.5f, 0.5f}, {});
    // The mark and the button move in opposite directions: checked means marked and not pressable.
    // Both directions are tried, as a row loses its mark when another language is chosen.
    row->Check(true);
    EXPECT_TRUE(Shown(row->Checked.get()));
    EXPECT_FALSE(row->Btn->interactable());
    row->Check(false);
    EXPECT_FALSE(Shown(row->Checked.get()));
    EXPECT_TRUE(row->Btn->interactable());
}

TEST_F(ItemRowsTest, AnEquipmentCellShowsItsPictureDarkWhenNotOwnedAndMarksWhatIsWorn) {
    // One cell is set four times in a row, so each Set must also undo the previous item's look:
    // the gun picture has to go when the dragon comes, and the body when there is no item.
    UIItemEquipment* cell = UIItemEquipment::Create(*canvas_, "cell", {0.5f, 0.5f}, 110.0f);
    std::vector<UIItemEquipment*> clicked;
    cell->Set(ITEM_INFO::Get("10001"), [&clicked](UIItemEquipment* c) { clicked.push_back(c); });
    EXPECT_TRUE(Shown(cell->Body.get()));
    EXPECT_EQ(cell->Grade->color(), GameColor::GetGrade(eItemGrade::Rare));
    EXPECT_TRUE(Shown(cell->Gun.get())) << "a weapon shows its gun picture";
    EXPECT_FALSE(Shown(cell->ItemImg.get()));
    EXPECT_EQ(cell->Gun->Gun->sprite(), "icon_10001") << "the gun icon of the item: its icon, having no gun picture";
    // Nothing was added to the inventory yet; the white colour rests on the "True" in the item's
    // open cell.
    EXPECT_EQ(cell->Gun->Gun->color(), engine::Color::white()) << "an open weapon every player has";
    EXPECT_FALSE(Shown(cell->Equiped.get()));

    cell->Set(ITEM_INFO::Get("31001"), nullptr);
    EXPECT_TRUE(Shown(cell->DragonImg.get()));
    EXPECT_FALSE(Shown(cell->Gun.get()));
    EXPECT_EQ(cell->DragonImg->color(), GameColor::DisableItem) << "not owned: dark";

    // Added before it is equipped, since the item is not open and the player has to own it first.
    // Owning it turns the picture white, wearing it shows the mark.
    USER::Inventory().AddItem("20001");
    USER::Inventory().Equip("20001", "1");
    cell->Set(ITEM_INFO::Get("20001"), [&clicked](UIItemEquipment* c) { clicked.push_back(c); });
    EXPECT_TRUE(Shown(cell->ItemImg.get()));
    EXPECT_EQ(cell->ItemImg->color(), engine::Color::white());
    EXPECT_TRUE(Shown(cell->Equiped.get())) << "worn by someone";

    // Both weapon and helmet callbacks push into the same list, so a single entry shows that only
    // the latest one ran, and once.
    cell->OnSelectItem();
    EXPECT_EQ(clicked, std::vector<UIItemEquipment*>{cell});
    EXPECT_TRUE(Shown(cell->Selected.get()));
    EXPECT_FALSE(cell->Btn->interactable()) << "a selected cell is not pressed again";
    cell->Select(false);
    EXPECT_TRUE(cell->Btn->interactable());

    cell->Set(nullptr, nullptr);
    EXPECT_FALSE(Shown(cell->Body.get())) << "no item: an empty cell";
}

TEST_F(ItemRowsTest, RowsGivenNothingToShowKeepWhatTheyShowed) {
    UIItemSelectWeapon* card = UIItemSelectWeapon::Create(*canvas_, "card", {0.5f, 0.5f}, {});
    int picked = 0;
    card->SetData("10001", [&picked] { ++picked; });
    EXPECT_EQ(card->Name->text(), "item_10001");
    EXPECT_EQ(card->ItemGrade->sprite(), "ui_item_bg_grade_rare");
    // An unknown id is dropped as a whole: the name stays, and the null callback that came with it
    // does not replace the first one, which the press below proves.
    card->SetData("nothing", nullptr);
    EXPECT_EQ(card->Name->text(), "item_10001");
    card->OnSelectItem();
    EXPECT_EQ(picked, 1) << "the earlier callback stays";

    UIItemUnlockCollection::RegisterTemplate();
    auto* line = engine::Instantiate(engine::Resources::Load<engine::Template>("UIItemUnlockCollection"))
                     ->GetComponent<UIItemUnlockCollection>();
    line->Set(eOptionType::Health, 25.0f);
    EXPECT_EQ(line->Value->text(), "ability_health + 25");
    // Range has no row in the fixture's ability table, so the line keeps its whole text, the
    // number included, rather than mixing an old name with a new value.
    line->Set(eOptionType::Range, 3.0f);
    EXPECT_EQ(line->Value->text(), "ability_health + 25") << "no ability row";
}

TEST_F(ItemRowsTest, AJobCardHandsItsJobOverWhenItsToggleTurnsOn) {
    UIItemUpgradeJob* card = UIItemUpgradeJob::Create(*canvas_, "job", {0.5f, 0.5f}, {});
    std::vector<const UpgradeJobInfo*> chosen;
    // The second argument is the lock: true shows every lock part, and SetLock(false) later hides
    // them all without another Show.
    card->Show(eWeaponType::AR, true, [&chosen](const UpgradeJobInfo* job) { chosen.push_back(job); });
    ASSERT_NE(card->Data, nullptr);
    EXPECT_EQ(card->Title->text(), "job_ar");
    for (const auto& lock : card->Lock) EXPECT_TRUE(Shown(lock.get()));
    card->SetLock(false);
    for (const auto& lock : card->Lock) EXPECT_FALSE(Shown(lock.get()));
    auto* toggle = card->GetComponent<engine::Toggle>();
    // Turned on and off again, the card must call back once. A callback on every change would
    // leave two entries in the list.
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_EQ(chosen, std::vector<const UpgradeJobInfo*>{card->Data}) << "only turning on chooses";
}

TEST_F(ItemRowsTest, TheLastStageMarkerPopsInThenLightsItsRingWhilePaused) {
    engine::GameObject* strip = UIBuilder::Rect(*canvas_, "strip", {0.5f, 0.5f}, {600.0f, 60.0f})->gameObject();
    UIItemResultStage* first = UIItemResultStage::Create(*strip, "s1", {0.0f, 0.5f}, {});
    UIItemResultStage* last = UIItemResultStage::Create(*strip, "s2", {0.0f, 0.5f}, {70.0f, 0.0f});
    // A third sibling is needed for the order check: the marker under test is created second, at
    // index 1, and has to move to index 2.
    UIItemResultStage::Create(*strip, "s3", {0.0f, 0.5f}, {140.0f, 0.0f});
    first->Set(true);
    last->Set(false);
    EXPECT_EQ(first->Bg->sprite(), "play_wave_bg_yellow");
    EXPECT_EQ(last->Bg->sprite(), "play_wave_bg_blue");
    first->SetLast(false, 1.0f);
    EXPECT_EQ(first->transform()->localScale(), engine::Vector3::one()) << "not the last: nothing";

    GameCtrl::SetPause(true);
    // With the time scale at 0 the pop can only advance on unscaled time, so an animation moved to
    // scaled time would stay at 5 and fail here.
    engine::Time::SetTimeScale(0.0f);
    last->SetLast(true, 1.0f);
    EXPECT_EQ(last->transform()->GetSiblingIndex(), 2) << "in front of its neighbours";
    EXPECT_FLOAT_EQ(last->transform()->localScale().x, 5.0f);
    Frames(3, 0.05f);
    // The pop from 5 to 1 is over within 7 frames, 0.35 seconds. A steady one would be at about
    // 3.3 or less after these 0.15 seconds, so a scale above 4 means a slow start.
    EXPECT_GT(last->transform()->localScale().x, 4.0f) << "an ease-in: slow at first";
    Frames(4, 0.05f);
    EXPECT_FLOAT_EQ(last->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(Shown(last->Focus.get()));
    EXPECT_LT(last->Focus->color().a, 0.2f);
    // 22 frames add 1.1 seconds, a little more than the 1.0 given to SetLast, after which the ring
    // must be fully opaque.
    Frames(22, 0.05f);
    EXPECT_FLOAT_EQ(last->Focus->color().a, 1.0f);
}

}  // namespace
