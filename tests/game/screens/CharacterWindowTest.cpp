// The lobby's character window: it opens on the lobby's choice and only over the lobby,
// browses with wrap-around while selecting in the lobby, fills its information tabs, greys
// the skin without one, and shows the button that fits the character. The skin window: the
// worn skin first, the button of each skin's state, a purchase for mana dust, wearing and
// taking off. Their look is kept as build/shop-character.png, shop-character-locked.png,
// shop-skin.png, shop-confirm.png and shop-skin-worn.png.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/STRING.h"
#include "data/ABILITY_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/CHAR_INFO.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIRenderer.h"
#include "game/screens/ScreensFixture.h"
#include "profile/USER.h"
#include "profile/UserChar.h"
#include "screens/LobbyManager.h"
#include "screens/UIWindowChallenge.h"
#include "screens/UIWindowCharacter.h"
#include "screens/UIWindowCharacterSkin.h"
#include "screens/UIWindowShopConfirm.h"
#include "screens/UIWindowIntroMain.h"
#include "support/WorldScene.h"
#include "ui/GunIcon.h"
#include "ui/UIItemAbility.h"

namespace {

using screens_test::DrawnScreensFixture;

// Plays the windows in the game's own scenes: enter the lobby, choose a character on LobbyManager,
// show the window, then call its handlers and read back which objects are active and what the
// labels say. The skin tests reach their window through the character window's OnChangeSkin.
// Ownership, equipment and currencies live in USER, which both windows read, so a test that
// changes them directly makes the window load its character again before checking it. Shots are
// taken after two more frames, so the picture shows the state just checked.
class CharacterWindowTest : public DrawnScreensFixture {
protected:
    static UIWindowCharacter* Open() { return UIWindowManager::Show<UIWindowCharacter>(); }
    static std::string Selected() { return LobbyManager::Inst()->SelectedCharID().value_or(""); }
    // Looks at the button's own active flag, not at its parents, and counts a missing button as
    // not shown.
    static bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject()->activeSelf(); }
    // The window keeps its four rows and hides those it does not need, so the active ones are
    // counted and not the size of the list.
    static int ShownRows(const UIWindowCharacter& window) {
        int shown = 0;
        for (const auto& row : window.AbilityItems) shown += row->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(CharacterWindowTest, ItOpensOnlyOverTheLobbyAndOnTheLobbysChoice) {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }));
    UIWindowManager::Show("UIWindowCharacter");
    EXPECT_FALSE(UIWindowManager::IsShow<UIWindowCharacter>()) << "no lobby scene: nothing opens";

    ASSERT_TRUE(ReenterLobby());
    // The choice is made before the window opens, because the window takes its character from the
    // lobby at that moment.
    LobbyManager::Inst()->SetSelectChar("3");
    UIWindowCharacter* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(UIWindowManager::IsShow<UIWindowCharacter>());
    EXPECT_EQ(window->CharID(), "3");
    EXPECT_EQ(window->CharList, CHAR_INFO::GetAllCharIDs());
    // Tabs follow the order of CharList, so index 2 belongs to character "3".
    EXPECT_TRUE(window->Tabs[2]->isOn());
    EXPECT_EQ(window->CharName->text(), STRING::Get(CHAR_INFO::Get("3")->Name()));
}

TEST_F(CharacterWindowTest, PreviousAndNextWrapAroundAndSelectInTheLobby) {
    ASSERT_TRUE(EnterLobby());
    LobbyManager::Inst()->SetSelectChar("1");
    UIWindowCharacter* window = Open();
    ASSERT_NE(window, nullptr);
    const std::string last = window->CharList.back();
    // Character "1" is at index 0, so one step back has to wrap to the end instead of leaving the
    // list.
    window->OnPrev();
    EXPECT_EQ(window->CharID(), last) << "before the first comes the last";
    EXPECT_EQ(Selected(), last);
    EXPECT_TRUE(window->Tabs.back()->isOn());
    window->OnNext();
    EXPECT_EQ(window->CharID(), window->CharList.front()) << "after the last comes the first";
    EXPECT_EQ(Selected(), window->CharList.front());
    // a tab turned on opens its character
    window->Tabs[4]->SetIsOn(true);
    EXPECT_EQ(window->CharID(), window->CharList[4]);
    EXPECT_EQ(Selected(), window->CharList[4]);
}

TEST_F(CharacterWindowTest, TheInformationTabsShowTheCharacterItsWeaponAndItsSkin) {
    ASSERT_TRUE(EnterLobby());
    LobbyManager::Inst()->SetSelectChar("1");
    UIWindowCharacter* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->AbilityItems.size(), 4u);
    // the character: damage, health, mobility and its special stat
    EXPECT_EQ(window->InfoTitle->text(), STRING::Get(CHAR_INFO::Get("1")->Name()));
    EXPECT_EQ(ShownRows(*window), 4);
    // The fourth row is the one that differs between characters: its ability is looked up through
    // SpecialStatus.
    EXPECT_EQ(window->AbilityItems[3]->Data, ABILITY_INFO::Get(CHAR_INFO::Get("1")->SpecialStatus));

    // without a skin the skin tab is shut and its icon is the greyed default
    EXPECT_FALSE(window->CharTabs[static_cast<int>(eCharTab::Skin)]->interactable());
    // The tab is shut, but the icon still needs a sprite to draw, so a default one must be there.
    EXPECT_EQ(window->CharSkinIcon->sprite().empty(), false);
    EXPECT_EQ(window->SkinData, nullptr);

    // a ranged sub-weapon lists its magazine; a melee one (Beorn's blade) does not
    window->CharTabs[static_cast<int>(eCharTab::SubWeapon)]->SetIsOn(true);
    EXPECT_TRUE(window->InfoGun->gameObject()->activeSelf());
    EXPECT_EQ(ShownRows(*window), 4);
    window->SetChar(4);  // "5", Beorn
    // Called directly because the sub-weapon tab may already be on from the step above, and the
    // rows must be filled for the new character. Without a magazine row, three of the four stay
    // visible.
    window->OnCharTab(eCharTab::SubWeapon);
    EXPECT_EQ(ShownRows(*window), 3);

    // a skin equipped on the character opens its tab with the skin's own options
    const UserItem* skin = USER::Inventory().AddItem("40001");
    ASSERT_NE(skin, nullptr);
    // Equipping goes by the key of the owned copy, not by the item id, so the skin has to be in
    // the inventory first.
    USER::Equip("1", skin->Key);
    // The equipment was changed in the profile and not through the window, so the character is set
    // again before SkinData is read.
    window->SetChar(0);
    ASSERT_NE(window->SkinData, nullptr);
    EXPECT_TRUE(window->CharTabs[static_cast<int>(eCharTab::Skin)]->interactable());
    window->OnCharTab(eCharTab::Skin);
    EXPECT_EQ(window->InfoTitle->text(), STRING::Get(window->SkinData->Name()));
    // The number of rows comes from the skin's own options and is not fixed at four.
    EXPECT_EQ(ShownRows(*window), static_cast<int>(ITEM_INFO::GetOptions(*window->SkinData).size()));
}

TEST_F(CharacterWindowTest, TheButtonsFollowTheLockAndTheBoughtCharacterPlays) {
    ASSERT_TRUE(EnterLobby());
    LobbyManager::Inst()->SetSelectChar("1");
    UIWindowCharacter* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->PlayBtn));
    EXPECT_TRUE(Shown(window->ChangeSkinBtn));
    EXPECT_FALSE(Shown(window->GoldBtn));
    Frames(2);
    engine::Texture2D frame(1, 1);
    testing_support::SaveShot("shop-character.png", frame);

    window->OnNext();  // "2", Anariel: 3,000 gold
    EXPECT_FALSE(Shown(window->PlayBtn));
    EXPECT_FALSE(Shown(window->ChangeSkinBtn)) << "a locked character has no skin to change";
    ASSERT_TRUE(Shown(window->GoldBtn));
    EXPECT_EQ(window->GoldText->text(), "3,000");
    Frames(2);
    testing_support::SaveShot("shop-character-locked.png", frame);

    // Unlocks in the profile without going through a purchase, so OnEnabled is called to make the
    // open window read the lock again.
    USER::GetChar("2")->Unlock();
    window->OnEnabled();
    EXPECT_TRUE(Shown(window->PlayBtn));
    EXPECT_FALSE(Shown(window->GoldBtn));

    // a challenge's reward leads to that challenge, lit on everyone's list
    LobbyManager::Inst()->SetSelectChar("7");
    // The window took its character when it was opened, so it is closed and, a frame later, opened
    // again to start on "7".
    window->Close();
    Frames(1);
    window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(window->ChallengeRewardBtn));
    ASSERT_TRUE(window->ChallengeRewardBtn->Click());
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowChallenge>());
    const LayoutItemChallenge* lit = nullptr;
    // The reward button should lead to one particular challenge, so the lit cell is searched for
    // by its active Blink and then identified by its challenge id.
    for (const auto& cell : UIWindowManager::Find<UIWindowChallenge>()->LayoutItemList) {
        if (cell && cell->Blink && cell->Blink->gameObject()->activeSelf()) lit = cell.get();
    }
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->Data->ChallengeID(), "CH_ALL_08");
}

// ---- the skin window

struct SkinWindowTest : CharacterWindowTest {
    // the character window's skin change, on the character at index
    static UIWindowCharacterSkin* OpenSkins(const std::string& charID) {
        // Gives null if either window fails to open, so a caller's ASSERT stops the test before
        // the pointer is used.
        LobbyManager::Inst()->SetSelectChar(charID);
        UIWindowCharacter* window = Open();
        if (!window) return nullptr;
        window->OnChangeSkin();
        return UIWindowManager::IsShow<UIWindowCharacterSkin>() ? UIWindowManager::Find<UIWindowCharacterSkin>() : nullptr;
    }
    // Keeps the order of DataList, so comparing two results also compares the display order.
    static std::vector<std::string> Listed(const UIWindowCharacterSkin& skins) {
        std::vector<std::string> ids;
        for (const ItemInfo* row : skins.DataList) ids.push_back(row->ItemID());
        return ids;
    }
    // Skips cells that are empty or carry no item. The tests look a cell up again at each use,
    // because changing the tab or the state can fill the cells anew.
    static LayoutItemCharacterSkin* CellOf(UIWindowCharacterSkin& skins, const std::string& id) {
        for (const auto& cell : skins.LayoutItemList) {
            if (cell && cell->ItemData && cell->ItemData->ItemID() == id) return cell.get();
        }
        return nullptr;
    }
    // Joins the names of all active buttons, so two shown at once give "gold+mana" and fail a
    // comparison with a single name. An empty result means that none is shown.
    static std::string ShownButton(const UIWindowCharacterSkin& skins) {
        std::string which;
        for (const auto& [name, button] : {std::pair{"equip", skins.EquipBtn.get()}, {"unequip", skins.UnequipBtn.get()},
                                           {"gold", skins.GoldBtn.get()}, {"mana", skins.ManaBtn.get()}, {"buy", skins.BuyBtn.get()},
                                           {"sale", skins.BuyDiscountBtn.get()}, {"challenge", skins.ChallengeRewardBtn.get()}}) {
            if (button->gameObject()->activeSelf()) which += which.empty() ? name : std::string("+") + name;
        }
        return which;
    }
};

TEST_F(SkinWindowTest, TheCharactersOwnSkinComesFirstAndEveryCharacterListsTheSameSkins) {
    ASSERT_TRUE(EnterLobby());
    UIWindowCharacterSkin* skins = OpenSkins("1");
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(skins->CharID(), "1");
    const std::vector<std::string> byOrder = Listed(*skins);
    ASSERT_GE(byOrder.size(), 5u);
    EXPECT_EQ(byOrder.front(), "40001") << "display order";
    ASSERT_NE(skins->SelectedData, nullptr);
    EXPECT_EQ(skins->SelectedData->ItemID(), byOrder.front()) << "the first cell is chosen";

    // a skin worn by Dolin comes first in his list; Leo's list keeps the display order
    const UserItem* skin = USER::Inventory().AddItem("40004");
    ASSERT_NE(skin, nullptr);
    // Worn by "3" before its tab is opened, since the list is ordered by what that character wears
    // at that moment.
    USER::Equip("3", skin->Key);
    skins->OnTab(2, true);
    EXPECT_EQ(skins->CharID(), "3");
    const std::vector<std::string> dolins = Listed(*skins);
    EXPECT_EQ(dolins.front(), "40004");
    // Compared without regard to order but with duplicates counted: the worn skin was moved to the
    // front, not added a second time, and no other skin went missing.
    EXPECT_EQ(std::multiset<std::string>(dolins.begin(), dolins.end()), std::multiset<std::string>(byOrder.begin(), byOrder.end()));
    EXPECT_TRUE(CellOf(*skins, "40004")->Equiped->gameObject()->activeSelf());
    EXPECT_TRUE(CellOf(*skins, "40003")->Lock->gameObject()->activeSelf()) << "not owned";
    skins->OnTab(0, true);
    EXPECT_EQ(Listed(*skins), byOrder);
    EXPECT_FALSE(CellOf(*skins, "40004")->Equiped->gameObject()->activeSelf()) << "worn by another character";

    // a locked character's tab is shut and shows its lock
    EXPECT_FALSE(skins->Tabs[1]->interactable());
    EXPECT_TRUE(skins->TabLocks[1]->gameObject()->activeSelf());
    EXPECT_TRUE(skins->Tabs[0]->interactable());
}

TEST_F(SkinWindowTest, EachSkinShowsTheButtonOfItsStateAndManaDustBuysOne) {
    ASSERT_TRUE(EnterLobby());
    UIWindowCharacterSkin* skins = OpenSkins("1");
    ASSERT_NE(skins, nullptr);
    struct Case {
        const char* id;
        const char* button;
        const char* price;
    };
    // One skin for each way to pay: mana dust, gold and a store purchase. Each must show its own
    // button alone, with the price in that button's label.
    for (const Case& c : {Case{"40002", "mana", "800"}, Case{"40003", "gold", "30,000"}, Case{"40005", "buy", "2,900"}}) {
        SCOPED_TRACE(c.id);
        LayoutItemCharacterSkin* cell = CellOf(*skins, c.id);
        ASSERT_NE(cell, nullptr);
        cell->Click();
        EXPECT_EQ(skins->SelectedData, cell->ItemData);
        EXPECT_FALSE(cell->Btn->interactable()) << "the chosen cell is not tapped again";
        EXPECT_EQ(ShownButton(*skins), c.button);
        const engine::Label* price = std::string(c.button) == "mana" ? skins->ManaText.get()
                                     : std::string(c.button) == "gold" ? skins->GoldText.get()
                                                                       : skins->BuyText.get();
        EXPECT_EQ(price->text(), c.price);
    }
    Frames(2);
    engine::Texture2D frame(1, 1);
    testing_support::SaveShot("shop-skin.png", frame);

    // 800 mana dust buy the moonlight skin, which is then worn and taken off again
    USER::Data().SetMana(800);
    CellOf(*skins, "40002")->Click();
    // This only opens the question. The mana dust is spent and the skin handed over when OnOK
    // answers it.
    skins->OnBuySkin();
    auto* confirm = UIWindowManager::Find<UIWindowShopConfirm>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->IsAsking());
    EXPECT_TRUE(confirm->Mana->gameObject()->activeSelf());
    EXPECT_EQ(confirm->PriceMana->text(), "800");
    Frames(2);
    testing_support::SaveShot("shop-confirm.png", frame);
    confirm->OnOK();
    EXPECT_EQ(USER::Data().GetMana(), 0);
    EXPECT_TRUE(USER::Inventory().HasItem("40002"));
    // The skin window was not reopened, so the purchase itself has to refresh its buttons, from
    // the price to "equip".
    EXPECT_EQ(ShownButton(*skins), "equip");
    skins->OnEquip();
    EXPECT_TRUE(USER::IsCharEquiped("1", "40002"));
    EXPECT_EQ(ShownButton(*skins), "unequip");
    EXPECT_TRUE(CellOf(*skins, "40002")->Equiped->gameObject()->activeSelf());
    Frames(2);
    testing_support::SaveShot("shop-skin-worn.png", frame);
    // Taking the skin off does not give it up: the button returns to "equip" and not to a price.
    skins->OnUnequip();
    EXPECT_FALSE(USER::IsCharEquiped("1", "40002"));
    EXPECT_EQ(ShownButton(*skins), "equip");
}

}  // namespace
