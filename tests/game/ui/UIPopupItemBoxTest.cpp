// The item-box pick-up popup over fixture tables, with boxes and a player character that
// stand in for the battle world: which box it describes, how it compares stats, its width,
// and what picking up does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Pool_World.h"
#include "core/ProjectLayers.h"
#include "data/DataParserError.h"
#include "data/ITEM_INFO.h"
#include "data/SPRITE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/AbilityInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/SpriteInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/object/Objects.h"
#include "game/data/DataTestSupport.h"
#include "game/ui/ItemBoxTestSupport.h"
#include "game/ui/WindowFixture.h"
#include "ui/UIItemAbility.h"
#include "ui/UIPopupItemBox.h"
#include "world/BaseObject.h"
#include "world/DropItemBoxData.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"
#include "world/ObjectPool.h"
#include "world/PlayData.h"
#include "world/PoolTemplates.h"
#include "world/SortingLayerUtil.h"
#include "world/TM_TextEffect.h"

namespace {

using data_test::Row;

using item_box_test::FakeBox;

// Runs the item-box popup against small hand-written tables, with fake boxes and a fake player in
// place of the battle. SetUp points the popup's hooks at the fixture, so what a pick-up does lands
// in plain lists: drops_ for boxes put down, slots_ for special items, chat_ for grades, and the
// player's own equipped. A test shows one or more boxes, reads the single popup's rows, texts and
// width, then picks up or leaves. The fake player records and does not react: a pick-up changes
// neither its worn nor its held item, so a test sets those by hand.
class PlayerBody final : public BaseObject {};

// the player character: what it wears and holds, and what it was given
class FakePlayer final : public IItemBoxPlayer {
public:
    std::string helmet, body;
    const WeaponInfo* held = nullptr;
    int ammo = 0, magazine = 0;
    std::vector<std::string> equipped;
    PlayerBody* self = nullptr;

    // An empty id means nothing is worn, and it is also the answer for types other than helmet and
    // body.
    std::string GetItemID(eItemType type) const override { return type == eItemType::Helmet ? helmet : type == eItemType::Body ? body : ""; }
    const WeaponInfo* HeldWeapon() const override { return held; }
    int Ammo() const override { return ammo; }
    int Magazine() const override { return magazine; }
    void SetItem(const DropItemBoxData& data) override { equipped.push_back(data.ItemID); }
    BaseObject* Body() override { return self; }
    engine::Vector3 Position() const override { return {3.0f, 1.0f, 0.0f}; }
};

std::string Item(const std::string& id, const std::string& type, std::vector<std::pair<std::string, std::string>> options = {}) {
    std::vector<std::pair<std::size_t, std::string>> cells{{0, id}, {1, "name_" + id}, {2, "Rare"}, {3, type}, {6, "desc_" + id}, {8, "icon_" + id}};
    // Options are pairs of name and value side by side from column 17 on: the first takes 17 and
    // 18, the second 19 and 20, so the five of b5 end at column 26.
    for (std::size_t i = 0; i < options.size(); ++i) {
        cells.push_back({17 + 2 * i, options[i].first});
        cells.push_back({18 + 2 * i, options[i].second});
    }
    return Row(35, cells) + "\n";
}

std::string Weapon(const std::string& id, int damage, const std::string& fireRate, int range, int magazine) {
    // The fire rate comes in as text so that the table holds exactly what the test writes;
    // std::to_string would turn 0.1 into "0.100000".
    return Row(42, {{0, id}, {1, "AR"}, {14, std::to_string(damage)}, {15, fireRate}, {17, std::to_string(range)}, {21, std::to_string(magazine)}}) + "\n";
}

class UIPopupItemBoxTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        DataParserError::ResetForTests();
        ProjectLayers::Define();
        SortingLayerUtil::Init();
        TM_TextEffect::RegisterTemplate();
        UIPopupItemBox::RegisterTemplate();
        SPRITE_INFO::SetAtlasLoader({});  // sprites are shown at once
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        // Two weapons stand for missing stats: w9 has an item row but no weapon row, and w0 has a
        // fire rate of 0.
        tables_ = std::make_unique<data_test::ScopedTables>(data_test::Tables(
            data_test::TableFromRows<AbilityInfoTable>("Damage|ab_damage|I_D\nGunFireRate|ab_rate|I_R\nRange|ab_range|I_G\n"
                                                       "Magazine|ab_mag|I_M\nDefense|ab_def|I_F\nHealth|ab_hp|I_H\nMobility|ab_mob|I_B\n"),
            data_test::TableFromRows<ItemInfoTable>(
                Item("w1", "Weapon") + Item("w2", "Weapon") + Item("w0", "Weapon") + Item("w9", "Weapon") +
                Item("h1", "Helmet", {{"Defense", "0.05"}, {"Health", "20"}}) + Item("h2", "Helmet", {{"Defense", "0.08"}}) +
                Item("h3", "Helmet", {{"Defense", "0.05"}, {"Mobility", "0.1"}}) +
                Item("b5", "Body", {{"Defense", "0.1"}, {"Health", "10"}, {"Mobility", "0.1"}, {"Damage", "2"}, {"Range", "20"}}) +
                Item("sp1", "SpecialUse") + Item("food", "Food")),
            data_test::TableFromRows<WeaponInfoTable>(Weapon("w1", 10, "0.1", 500, 30) + Weapon("w2", 14, "0.08", 450, 30) +
                                                      Weapon("w0", 10, "0", 500, 30)),
            data_test::TableFromRows<SpriteInfoTable>("icon_h1|ItemIcon\nicon_h2|ItemIcon\nicon_h3|ItemIcon\nicon_b5|ItemIcon\n"
                                                      "icon_w1|ItemIcon\nicon_w2|ItemIcon\nicon_sp1|ItemIcon\n")));
        player_.self = engine::GameObject::Create("player")->AddComponent<PlayerBody>();
        // withPlayer_ is read on each call, so a test can take the player away halfway through.
        UIPopupItemBoxHooks::MainChar = [this]() -> IItemBoxPlayer* { return withPlayer_ ? &player_ : nullptr; };
        // One line of text per box put down: "w1 17/2 at 3" with ammunition, "h2 at 3" without.
        // The place is the x coordinate cut to a whole number.
        UIPopupItemBoxHooks::DropBox = [this](const std::string& id, bool withAmmo, int ammo, int magazine, const engine::Vector3& at) {
            drops_.push_back(id + (withAmmo ? " " + std::to_string(ammo) + "/" + std::to_string(magazine) : "") + " at " +
                             std::to_string(static_cast<int>(at.x)));
        };
        UIPopupItemBoxHooks::AddSPUseItem = [this](const std::string& id) {
            // Two slots and no more: the false answer is how the popup learns that the item was
            // refused.
            if (slots_.size() >= 2) return false;
            slots_.push_back(id);
            return true;
        };
        UIPopupItemBoxHooks::GradeItem = [this](const std::string& grade) { chat_.push_back(grade); };
        PlayData::Inst()->ResetData();
    }
    void TearDown() override {
        // The popup is closed first, while the hooks and tables still stand. The hooks must then
        // be cleared because they hold a pointer to this fixture.
        UIPopupItemBox::Close();
        UIPopupItemBoxHooks::Clear();
        tables_.reset();
        WindowFixture::TearDown();
    }

    FakeBox* Box(const std::string& id) {
        auto* box = engine::GameObject::Create("box " + id)->AddComponent<FakeBox>();
        box->data = std::make_unique<DropItemBoxData>(id);
        return box;
    }
    // Hides data_test::Row inside the fixture; Item and Weapon stand outside it and still use the
    // table helper. The popup must be open, since Inst() is used unchecked.
    static UIItemAbility* Row(int i) { return UIPopupItemBox::Inst()->Abilitys()[static_cast<std::size_t>(i)].get(); }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    // a row's comparison as the player reads it: its text, "new", or "" when hidden
    static std::string Compare(int i) {
        UIItemAbility* row = Row(i);
        // The "new" mark is looked at first, so it wins should both be shown.
        if (Shown(row->CompareNew.get())) return "new";
        return Shown(row->CompareValue.get()) ? row->CompareValue->text() : "";
    }
    static float Width() { return UIPopupItemBox::Inst()->MyRect()->rect().width; }
    static int ShownRows() {
        int shown = 0;
        for (const auto& row : UIPopupItemBox::Inst()->Abilitys()) shown += Shown(row.get());
        return shown;
    }

    std::unique_ptr<data_test::ScopedTables> tables_;
    FakePlayer player_;
    bool withPlayer_ = true;
    std::vector<std::string> drops_, slots_, chat_;
};

TEST_F(UIPopupItemBoxTest, ThePopupDescribesTheLastBoxTouchedAndClosesWhenTheLastIsLeft) {
    FakeBox* a = Box("h1");
    FakeBox* b = Box("w1");
    EXPECT_FALSE(UIPopupItemBox::IsValid());
    UIPopupItemBox* popup = UIPopupItemBox::Show(a);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), Manager()->UIDialog.get());
    EXPECT_EQ(popup->MyRect()->anchoredPosition(), UIPopupItemBox::kPlace);
    EXPECT_EQ(popup->MyRect()->pivot(), engine::Vector2(0.0f, 1.0f)) << "placed by its top-left corner";
    EXPECT_EQ(UIPopupItemBox::Show(b), popup) << "one popup";
    EXPECT_EQ(popup->LinkedBox(), b);
    EXPECT_EQ(popup->Name->text(), "name_w1");
    UIPopupItemBox::Show(b);
    EXPECT_EQ(popup->Triggered(), (std::vector<IItemBox*>{a, b})) << "a box is listed once";

    // Leaving the described box brings back the one touched before it, which is still in the list.
    UIPopupItemBox::Exit(b);
    EXPECT_EQ(popup->LinkedBox(), a);
    EXPECT_EQ(popup->Name->text(), "name_h1");
    UIPopupItemBox::Exit(a);
    EXPECT_FALSE(UIPopupItemBox::IsValid());
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_TRUE(popup->Removed);
    // These calls come after closing and must do nothing. popup may still be used because its
    // object went back to the pool and was not destroyed.
    UIPopupItemBox::Exit(a);
    UIPopupItemBox::Close();
    popup->OnGetItem();
    EXPECT_TRUE(drops_.empty()) << "closed: nothing to do";

    // the dialog layer's clearing at a scene change gives it back with its stat rows in it
    UIPopupItemBox::Show(a);
    Manager()->ClearDialog();
    EXPECT_FALSE(UIPopupItemBox::IsValid());
    // All six rows must still hang under the popup, because the pool hands the same copy out again
    // for the next box.
    EXPECT_EQ(popup->Abilitys().size(), 6u);
    for (const auto& row : popup->Abilitys()) EXPECT_TRUE(row->transform()->IsChildOf(popup->transform()));

    // a box that went away while touched is forgotten
    EXPECT_EQ(UIPopupItemBox::Show(a), popup) << "the pool's copy again";
    EXPECT_FALSE(popup->Removed) << "in use again";
    UIPopupItemBox::Show(b);
    // b is destroyed without an Exit of its own. Exit(nullptr) names no box, yet after it the
    // popup has dropped the dead one and gone back to a.
    engine::DestroyImmediate(b->gameObject());
    UIPopupItemBox::Exit(nullptr);
    EXPECT_EQ(UIPopupItemBox::Inst()->LinkedBox(), a);
}

TEST_F(UIPopupItemBoxTest, AHelmetComparesItsOptionsWithTheWornOneTypeByType) {
    struct Case {
        std::string box, worn;
        std::vector<std::string> compares;  // rows 0.. as shown
        float width;
    };
    // With six rows the width is 524, and each hidden row takes 74 off. Two options would give 524
    // - 4 * 74 = 228 and one would give 154, yet both are expected at 300, so 300 acts as the
    // smallest width here.
    const Case cases[] = {
        // Defense 5% against 8%: lower; Health is new
        {"h1", "h2", {"▼3%", "new"}, 300.0f},
        // the same helmet: equal, and the worn one's Health adds nothing to the shown rows
        {"h1", "h1", {"=", "="}, 300.0f},
        // nothing worn: every option is new
        {"h3", "", {"new", "new"}, 300.0f},
        {"h2", "h1", {"▲3%"}, 300.0f},
        // five options of six rows: one hidden, 524 - 74
        {"b5", "", {"new", "new", "new", "new", "new"}, 450.0f},
    };
    for (const Case& c : cases) {
        // Only the helmet is ever set, so b5, a body item, finds nothing worn and all five of its
        // options are new.
        player_.helmet = c.worn;
        UIPopupItemBox::Show(Box(c.box));
        const std::string at = c.box + " over " + c.worn;
        // Stops the test on a wrong row count before the rows are read one by one.
        ASSERT_EQ(ShownRows(), static_cast<int>(c.compares.size())) << at;
        for (std::size_t i = 0; i < c.compares.size(); ++i) EXPECT_EQ(Compare(static_cast<int>(i)), c.compares[i]) << at << " row " << i;
        EXPECT_FLOAT_EQ(Width(), c.width) << at;
        EXPECT_TRUE(Shown(UIPopupItemBox::Inst()->Item.get()));
        EXPECT_FALSE(Shown(UIPopupItemBox::Inst()->AreaGun.get()));
        UIPopupItemBox::Close();
    }
    UIPopupItemBox::Show(Box("h1"));
    EXPECT_EQ(Row(0)->Name->text(), "ab_def");
    EXPECT_EQ(Row(0)->Value->text(), "5%");
    EXPECT_EQ(UIPopupItemBox::Inst()->Grade->text(), "[" + GameUtil::GetGradeText(eItemGrade::Rare).value_or("") + "]");
    EXPECT_EQ(UIPopupItemBox::Inst()->GradeBg->sprite(), "") << "no sprite row in the fixture: hidden";
}

TEST_F(UIPopupItemBoxTest, AWeaponComparesDamageFireRateRangeAndMagazineWithTheOneInHand) {
    player_.held = WEAPON_INFO::Get("w1");
    UIPopupItemBox* popup = UIPopupItemBox::Show(Box("w1"));
    // A weapon shows four rows, for which the row sum would give 524 - 2 * 74 = 376; the popup is
    // expected at 450 all the same.
    EXPECT_FLOAT_EQ(Width(), 450.0f);
    EXPECT_TRUE(Shown(popup->AreaGun.get()));
    EXPECT_TRUE(Shown(popup->WeaponType.get()));
    ASSERT_EQ(ShownRows(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Compare(i), "=") << "the same weapon, row " << i;
    EXPECT_EQ(Row(1)->Name->text(), "ab_rate");

    // 14 against 10, 12.5 shots a second against 10, 450 against 500, 30 against 30
    UIPopupItemBox::Show(Box("w2"));
    EXPECT_EQ(Compare(0), "▲4");
    // The table holds the seconds between shots, so the shown rate is the inverse: 1 / 0.08 is
    // 12.5 and 1 / 0.1 is 10. The shorter interval is the better weapon and gets the up arrow.
    EXPECT_EQ(Compare(1), "▲2.5");
    EXPECT_EQ(Row(1)->CompareValue->color(), GameColor::ComparePositive);
    EXPECT_EQ(Compare(2), "▼50");
    EXPECT_EQ(Row(2)->CompareValue->color(), GameColor::CompareNegative);
    EXPECT_EQ(Compare(3), "=");
    player_.held = WEAPON_INFO::Get("w2");
    UIPopupItemBox::Show(Box("w1"));
    // The weapons have changed places: 10 - 12.5 = -2.5. The fire rate keeps its minus sign after
    // the arrow, where the range above reads ▼50 without one.
    EXPECT_EQ(Compare(1), "▼-2.5") << "the arrow, then the signed number";

    // a fire rate of 0 on either side shows no fire-rate number
    UIPopupItemBox::Show(Box("w0"));
    // A rate of 0 has no inverse, so both the value and its comparison stay empty.
    EXPECT_EQ(Row(1)->Value->text(), "");
    EXPECT_EQ(Compare(1), "");
    EXPECT_EQ(Compare(0), "▼4") << "the other rows still compare";
    player_.held = WEAPON_INFO::Get("w0");
    UIPopupItemBox::Show(Box("w1"));
    // The other way round, the box's own rate is shown and only the comparison is missing.
    EXPECT_NE(Row(1)->Value->text(), "");
    EXPECT_EQ(Compare(1), "");

    // a weapon without a weapon row keeps its name and picture, no stat rows
    UIPopupItemBox::Show(Box("w9"));
    EXPECT_EQ(popup->Name->text(), "name_w9");
    // The popup was showing w1's rows just before, so they must be hidden again and not left
    // standing.
    EXPECT_EQ(ShownRows(), 0);

    // special items tell what they do
    UIPopupItemBox::Show(Box("sp1"));
    EXPECT_TRUE(Shown(popup->Desc.get()));
    EXPECT_EQ(popup->Desc->text(), "desc_sp1");
    EXPECT_FLOAT_EQ(Width(), 450.0f);
    EXPECT_EQ(ShownRows(), 0);
}

TEST_F(UIPopupItemBoxTest, PickingUpAWeaponDropsTheHeldOneWithItsAmmunitionAndEquipsTheNew) {
    PlayData::Inst()->SetWeapon("w1");
    player_.held = WEAPON_INFO::Get("w1");
    player_.ammo = 17;
    player_.magazine = 2;
    FakeBox* box = Box("w2");
    FakeBox* other = Box("h1");
    // Touched first, so that box is the one described and picked up, and other is left to fall
    // back on.
    UIPopupItemBox::Show(other);
    UIPopupItemBox::Show(box)->OnGetItem();
    EXPECT_EQ(drops_, std::vector<std::string>{"w1 17/2 at 3"}) << "at the player's feet";
    EXPECT_EQ(player_.equipped, std::vector<std::string>{"w2"});
    EXPECT_EQ(chat_, std::vector<std::string>{"Rare"});
    EXPECT_EQ(box->removed, 1);
    ASSERT_TRUE(UIPopupItemBox::IsValid());
    EXPECT_EQ(UIPopupItemBox::Inst()->LinkedBox(), other) << "the picked box is left: the other one is described";

    // a helmet: the worn one goes down without ammunition
    player_.helmet = "h2";
    UIPopupItemBox::Inst()->OnGetItem();
    EXPECT_EQ(drops_.back(), "h2 at 3");
    EXPECT_EQ(player_.equipped.back(), "h1");
    EXPECT_FALSE(UIPopupItemBox::IsValid());

    // without a player character the box is only taken away
    withPlayer_ = false;
    FakeBox* lone = Box("b5");
    UIPopupItemBox::Show(lone)->OnGetItem();
    EXPECT_EQ(lone->removed, 1);
    // Still the two entries from before, w2 and h1: with no player the box is removed but nothing
    // is equipped.
    EXPECT_EQ(player_.equipped.size(), 2u);
    EXPECT_FALSE(UIPopupItemBox::IsValid());

    // food is not picked up here
    withPlayer_ = true;
    FakeBox* food = Box("food");
    // Nothing happens to a box of this type: it is neither removed nor left, so the popup stays
    // open on it.
    UIPopupItemBox::Show(food)->OnGetItem();
    EXPECT_EQ(food->removed, 0);
    EXPECT_TRUE(UIPopupItemBox::IsValid());
}

TEST_F(UIPopupItemBoxTest, AFullQuickSlotRefusesASpecialItemWithTheMaxWord) {
    FakeBox* first = Box("sp1");
    UIPopupItemBox::Show(first)->OnGetItem();
    FakeBox* second = Box("sp1");
    UIPopupItemBox::Show(second)->OnGetItem();
    EXPECT_EQ(slots_.size(), 2u);
    EXPECT_EQ(first->removed + second->removed, 2);

    FakeBox* third = Box("sp1");
    UIPopupItemBox::Show(third);
    // Counted after Show, so the popup's own copy is already in the number and the one extra spawn
    // below is the MAX word.
    const int texts = ObjectPool::Inst()->SpawnedCount();
    UIPopupItemBox::Inst()->OnGetItem();
    // The box may only be taken away once the slot has accepted the item; otherwise a refusal
    // would lose it.
    EXPECT_EQ(third->removed, 0) << "the box stays";
    EXPECT_EQ(slots_.size(), 2u);
    ASSERT_TRUE(UIPopupItemBox::IsValid());
    EXPECT_EQ(UIPopupItemBox::Inst()->LinkedBox(), third);
    EXPECT_EQ(ObjectPool::Inst()->SpawnedCount(), texts + 1) << "the MAX word rises over the player";
}

}  // namespace
