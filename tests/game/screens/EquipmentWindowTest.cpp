// The equipment window, opened as the hub opens it: every tab groups its open items by sub
// type in the order the sub types first appear and never lists side arms; the chosen item's
// buttons by owned, challenge and price (the first price of a kind wins); each price pays only
// its own currency after the question; a dragon or pet is worn by everyone and stands in the
// lobby; the ways to the collections and to the rewarding challenge. Its look is kept as
// build/meta-equipment*.png.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ITEM_INFO.h"
#include "data/MONSTER_INFO.h"
#include "engine/render/Texture.h"
#include "game/screens/ScreensFixture.h"
#include "profile/USER.h"
#include "screens/LobbyManager.h"
#include "screens/LobbyPet.h"
#include "screens/UIWindowChallenge.h"
#include "screens/UIWindowCollection.h"
#include "screens/UIWindowEquipment.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowUnlockItem.h"
#include "support/WorldScene.h"
#include "ui/GunIcon.h"
#include "ui/UIItemEquipment.h"
#include "ui/UIWindowNotice.h"
#include "world/GameUtil.h"

namespace {

using Tab = UIWindowEquipment::eTab;

class EquipmentWindowTest : public screens_test::DrawnScreensFixture {
protected:
    // the window as the hub's gear button opens it
    static UIWindowEquipment* Open() {
        UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>();
        if (!hub) return nullptr;
        hub->OnEquipment();
        return UIWindowManager::IsShow<UIWindowEquipment>() ? UIWindowManager::Find<UIWindowEquipment>() : nullptr;
    }
    static UIItemEquipment* IconOf(const UIWindowEquipment& window, const std::string& id) { return window.FindIcon(id); }
    // taps the item's icon on the window's current tab
    static bool Choose(UIWindowEquipment& window, const std::string& id) {
        UIItemEquipment* icon = IconOf(window, id);
        if (!icon) return false;
        icon->OnSelectItem();
        return window.SelectedData && window.SelectedData->ItemID() == id;
    }
    static void OpenTab(UIWindowEquipment& window, Tab tab) { window.Tabs[static_cast<std::size_t>(tab)]->SetIsOn(true); }
    // which of the item's buttons show, in a fixed order
    static std::string Buttons(const UIWindowEquipment& window) {
        std::string shown;
        const auto add = [&shown](const engine::Component* part, const char* name) {
            if (Shown(part)) shown += shown.empty() ? name : std::string(" ") + name;
        };
        add(window.GoldBtn.get(), "gold");
        add(window.ManaBtn.get(), "mana");
        add(window.EquipBtn.get(), "equip");
        add(window.UnequipBtn.get(), "unequip");
        add(window.ChallengeRewardBtn.get(), "challenge");
        add(window.InfoUnlock.get(), "unlocked");
        return shown;
    }
    static std::vector<std::string> Titles(const UIWindowEquipment& window) {
        std::vector<std::string> titles;
        for (const EquipmentGroupData& group : window.DataList) titles.push_back(group.Title);
        return titles;
    }
    static std::string SubTypeText(eItemSubType type) { return GameUtil::GetItemSubTypeText(type).value_or("?"); }
};

TEST_F(EquipmentWindowTest, EachTabGroupsItsItemsBySubTypeInFirstMetOrderAndChoosesTheFirst) {
    ASSERT_TRUE(EnterLobby());
    UIWindowEquipment* window = Open();
    ASSERT_NE(window, nullptr);

    // the weapon tab opens first: one group per gun type, each in table order
    EXPECT_EQ(window->CurTab, Tab::Weapon);
    EXPECT_EQ(Titles(*window), (std::vector<std::string>{SubTypeText(eItemSubType::SMG), SubTypeText(eItemSubType::AR),
                                                         SubTypeText(eItemSubType::SR), SubTypeText(eItemSubType::MG),
                                                         SubTypeText(eItemSubType::SG)}));
    ASSERT_EQ(window->LayoutItemList.size(), 5u);
    EXPECT_EQ(window->DataList[0].ItemIDs, (std::vector<std::string>{"10001", "10002", "10003", "10004", "10005"}));
    EXPECT_EQ(window->LayoutItemList[0]->Title->text(), SubTypeText(eItemSubType::SMG));
    EXPECT_EQ(window->LayoutItemList[0]->Items.size(), 5u);
    ASSERT_NE(window->SelectedData, nullptr);
    EXPECT_EQ(window->SelectedData->ItemID(), "10001") << "the first icon of the first group is chosen";
    EXPECT_TRUE(Shown(window->SelectedItem->Selected.get()));
    EXPECT_TRUE(Shown(window->ItemInfo.get()));
    EXPECT_TRUE(Shown(window->Gun.get()));
    EXPECT_FALSE(Shown(window->ItemImg.get()));

    // helmets and armour alternate in the table; each tab keeps only its own, the shared kind
    // first because it is met first, then the typed ones in the order they appear
    OpenTab(*window, Tab::Helmet);
    EXPECT_EQ(Titles(*window),
              (std::vector<std::string>{SubTypeText(eItemSubType::Helmet), SubTypeText(eItemSubType::Helmet_SMG),
                                        SubTypeText(eItemSubType::Helmet_AR), SubTypeText(eItemSubType::Helmet_SR),
                                        SubTypeText(eItemSubType::Helmet_MG), SubTypeText(eItemSubType::Helmet_SG)}));
    EXPECT_EQ(window->DataList[0].ItemIDs, (std::vector<std::string>{"20001", "20002", "20003", "20004", "20005"}));
    EXPECT_EQ(window->DataList[1].ItemIDs, (std::vector<std::string>{"20011"}));
    EXPECT_EQ(window->SelectedData->ItemID(), "20001");
    EXPECT_TRUE(Shown(window->ItemImg.get()));
    EXPECT_FALSE(Shown(window->Gun.get()));

    // every dragon is its own kind; the chosen one shows its picture and a monster's stats
    OpenTab(*window, Tab::Dragon);
    ASSERT_EQ(window->DataList.size(), 7u);
    EXPECT_EQ(window->DataList[0].Title, SubTypeText(eItemSubType::GREEN));
    ASSERT_TRUE(Choose(*window, "31003"));
    EXPECT_TRUE(Shown(window->ItemImg.get()));
    EXPECT_TRUE(Shown(window->AbilityItems[0].get())) << "damage";
    EXPECT_TRUE(Shown(window->AbilityItems[1].get())) << "fire rate";
    EXPECT_FALSE(Shown(window->AbilityItems[2].get()));
    Shot("meta-equipment-dragon.png");

    // the tab and the chosen item survive closing
    window->Close();
    Frames(1);
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurTab, Tab::Dragon);
    EXPECT_EQ(window->SelectedData->ItemID(), "31003");

    // a language changed meanwhile writes the titles and the item again, on the same item
    window->Close();
    Frames(1);
    USER::Option().Language = eLanguage::DEU;
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LayoutItemList[0]->Title->text(), SubTypeText(eItemSubType::GREEN));
    EXPECT_EQ(window->SelectedData->ItemID(), "31003");
    EXPECT_NE(window->ItemName->text().find(ITEM_INFO::GetName("31003").value_or("?")), std::string::npos);
}

TEST_F(EquipmentWindowTest, TheWeaponTabNeverListsPistols) {
    ASSERT_TRUE(EnterLobby());
    // a gun row filed as a pistol: the weapon tab leaves it out, its group and all
    const_cast<ItemInfo*>(ITEM_INFO::Get("12001"))->ItemSubType = eItemSubType::Pistol;
    const_cast<ItemInfo*>(ITEM_INFO::Get("12002"))->ItemSubType = eItemSubType::Pistol;
    UIWindowEquipment* window = Open();
    ASSERT_NE(window, nullptr);
    for (const EquipmentGroupData& group : window->DataList) {
        EXPECT_NE(group.Title, SubTypeText(eItemSubType::Pistol));
        for (const std::string& id : group.ItemIDs) {
            EXPECT_EQ(ITEM_INFO::GetItemType(id), eItemType::Weapon) << id;
            EXPECT_NE(ITEM_INFO::GetItemSubType(id), eItemSubType::Pistol) << id;
        }
    }
    EXPECT_EQ(IconOf(*window, "12001"), nullptr);
    EXPECT_EQ(window->DataList[2].ItemIDs, (std::vector<std::string>{"12003", "12004", "12005"}));
}

TEST_F(EquipmentWindowTest, TheButtonsFollowOwnedChallengeAndPrices) {
    ASSERT_TRUE(EnterLobby());
    UIWindowEquipment* window = Open();
    ASSERT_NE(window, nullptr);
    USER::Inventory().AddItem("30001");
    struct Case {
        Tab tab;
        const char* id;
        const char* buttons;
        const char* gold;
        const char* mana;
    };
    const Case cases[] = {
        {Tab::Weapon, "10001", "unlocked", "", ""},           // owned from the start
        {Tab::Weapon, "10002", "gold", "2000", ""},           // one gold price
        {Tab::Weapon, "10004", "gold mana", "15000", "300"},  // a price in each currency
        {Tab::Weapon, "10005", "mana", "", "800"},
        {Tab::Pet, "30002", "challenge", "", ""},  // a challenge's reward
        {Tab::Pet, "30001", "equip", "", ""},      // owned and worn by nobody
    };
    for (const Case& c : cases) {
        OpenTab(*window, c.tab);
        ASSERT_TRUE(Choose(*window, c.id)) << c.id;
        EXPECT_EQ(Buttons(*window), c.buttons) << c.id;
        if (*c.gold) EXPECT_EQ(window->GoldValue->text(), c.gold) << c.id;
        if (*c.mana) EXPECT_EQ(window->ManaValue->text(), c.mana) << c.id;
    }

    // two gold prices: only the first shows
    OpenTab(*window, Tab::Weapon);
    const_cast<ItemInfo*>(ITEM_INFO::Get("10004"))->Unlock2CostType = eUnlockCostType::Gold;
    ASSERT_TRUE(Choose(*window, "10004"));
    EXPECT_EQ(Buttons(*window), "gold");
    EXPECT_EQ(window->GoldValue->text(), "15000");
    EXPECT_EQ(window->UnlockCostData.size(), 1u);
}

TEST_F(EquipmentWindowTest, EachPricePaysOnlyItsOwnCurrencyAfterTheQuestion) {
    ASSERT_TRUE(EnterLobby());
    UIWindowEquipment* window = Open();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* id;
        bool gold;  // else mana dust
        std::int64_t goldAfter, manaAfter;
    };
    const Case cases[] = {{"10004", false, 20000, 200}, {"11004", true, 5000, 200}};
    USER::Data().SetGold(20000);
    USER::Data().SetMana(500);
    for (const Case& c : cases) {
        ASSERT_TRUE(Choose(*window, c.id)) << c.id;
        ASSERT_EQ(Buttons(*window), "gold mana") << c.id;
        engine::Button* buy = c.gold ? window->GoldBtn.get() : window->ManaBtn.get();

        // Cancel changes nothing
        buy->Click();
        ASSERT_NE(Box(), nullptr) << c.id;
        Box()->Close();
        Frames(1);
        EXPECT_FALSE(USER::Inventory().HasItem(c.id));

        buy->Click();
        ASSERT_NE(Box(), nullptr) << c.id;
        if (c.gold) Shot("meta-equipment-ask.png");
        Box()->OnOK();
        Frames(1);
        EXPECT_EQ(USER::Data().GetGold(), c.goldAfter) << c.id;
        EXPECT_EQ(USER::Data().GetMana(), c.manaAfter) << c.id;
        EXPECT_TRUE(USER::Inventory().HasItem(c.id));
        // the reveal shows the one new item; the window now marks it unlocked
        ASSERT_TRUE(UIWindowManager::IsShow<UIWindowUnlockItem>()) << c.id;
        auto* reveal = UIWindowManager::Find<UIWindowUnlockItem>();
        ASSERT_EQ(reveal->MyData.Items.size(), 1u);
        EXPECT_EQ(reveal->MyData.Items[0].ItemID, c.id);
        EXPECT_TRUE(reveal->MyData.Items[0].IsNew);
        EXPECT_EQ(Buttons(*window), "unlocked");
        EXPECT_EQ(IconOf(*window, c.id)->ItemImg->color(), engine::Color::white()) << "no longer dark";
        reveal->Close();
        Frames(1);
        ASSERT_TRUE(UIWindowManager::IsShow<UIWindowEquipment>());
    }

    // too little of the currency: the toast, no question, nothing paid
    ASSERT_TRUE(Choose(*window, "12004"));
    window->GoldBtn->Click();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(NOTICE::IsShow());
    EXPECT_EQ(USER::Data().GetGold(), 5000);
    EXPECT_FALSE(USER::Inventory().HasItem("12004"));
}

TEST_F(EquipmentWindowTest, EquippingAPetReplacesTheLobbyPetForEveryone) {
    ASSERT_TRUE(EnterLobby());
    for (const char* id : {"30001", "30003"}) USER::Inventory().AddItem(id);
    UIWindowEquipment* window = Open();
    ASSERT_NE(window, nullptr);
    OpenTab(*window, Tab::Pet);
    LobbyManager* lobby = LobbyManager::Inst();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->Pet) << "no pet is worn yet";

    ASSERT_TRUE(Choose(*window, "30001"));
    window->EquipBtn->Click();
    EXPECT_EQ(Buttons(*window), "unequip") << "at once";
    EXPECT_TRUE(USER::Inventory().IsEquiped("30001", "ALL"));
    ASSERT_TRUE(lobby->Pet);
    EXPECT_EQ(lobby->Pet->MonsterData, MONSTER_INFO::Get("30001"));
    EXPECT_TRUE(Shown(IconOf(*window, "30001")->Equiped.get()));

    // another pet takes its place, in the lobby and on the icons
    ASSERT_TRUE(Choose(*window, "30003"));
    EXPECT_EQ(Buttons(*window), "equip");
    window->EquipBtn->Click();
    EXPECT_FALSE(USER::Inventory().IsEquiped("30001"));
    EXPECT_TRUE(USER::Inventory().IsEquiped("30003", "ALL"));
    ASSERT_TRUE(lobby->Pet);
    EXPECT_EQ(lobby->Pet->MonsterData, MONSTER_INFO::Get("30003"));
    EXPECT_FALSE(Shown(IconOf(*window, "30001")->Equiped.get()));
    EXPECT_TRUE(Shown(IconOf(*window, "30003")->Equiped.get()));
    Shot("meta-equipment-pet.png");

    window->UnequipBtn->Click();
    EXPECT_EQ(Buttons(*window), "equip");
    EXPECT_FALSE(USER::Inventory().IsEquiped("30003"));
    EXPECT_FALSE(lobby->Pet);
}

TEST_F(EquipmentWindowTest, LeadsToTheCollectionsAndBackAndToTheRewardingChallenge) {
    ASSERT_TRUE(EnterLobby());
    UIWindowEquipment* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Choose(*window, "10004"));
    Shot("meta-equipment.png");

    window->OnCollection();
    Frames(1);
    EXPECT_FALSE(UIWindowManager::IsShow<UIWindowEquipment>());
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowCollection>());
    UIWindowManager::Find<UIWindowCollection>()->OnEquipment();
    Frames(1);
    EXPECT_FALSE(UIWindowManager::IsShow<UIWindowCollection>());
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowEquipment>());
    EXPECT_EQ(window->SelectedData->ItemID(), "10004");

    // the pet a challenge rewards leads to that challenge
    OpenTab(*window, Tab::Pet);
    ASSERT_TRUE(Choose(*window, "30002"));
    window->ChallengeRewardBtn->Click();
    Frames(1);
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowChallenge>());
    auto* challenges = UIWindowManager::Find<UIWindowChallenge>();
    bool found = false;
    for (const auto& cell : challenges->LayoutItemList) {
        if (cell && cell->Data && cell->Data->ChallengeID() == "CH_ALL_08") found = Shown(cell->Blink.get());
    }
    EXPECT_TRUE(found) << "the rewarding challenge is lit";
}

}  // namespace
