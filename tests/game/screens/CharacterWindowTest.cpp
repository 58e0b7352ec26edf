// The lobby's character window: it opens on the lobby's choice and only over the lobby,
// browses with wrap-around while selecting in the lobby, fills its information tabs, greys
// the skin without one, and shows the button that fits the character. Its look is kept as
// build/shop-character.png (a playable character) and shop-character-locked.png.

#include <gtest/gtest.h>

#include <string>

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
#include "screens/UIWindowCharacter.h"
#include "screens/UIWindowIntroMain.h"
#include "support/WorldScene.h"
#include "ui/GunIcon.h"
#include "ui/UIItemAbility.h"

namespace {

using screens_test::DrawnScreensFixture;

class CharacterWindowTest : public DrawnScreensFixture {
protected:
    static UIWindowCharacter* Open() { return UIWindowManager::Show<UIWindowCharacter>(); }
    static std::string Selected() { return LobbyManager::Inst()->SelectedCharID().value_or(""); }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject()->activeSelf(); }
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
    LobbyManager::Inst()->SetSelectChar("3");
    UIWindowCharacter* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(UIWindowManager::IsShow<UIWindowCharacter>());
    EXPECT_EQ(window->CharID(), "3");
    EXPECT_EQ(window->CharList, CHAR_INFO::GetAllCharIDs());
    EXPECT_TRUE(window->Tabs[2]->isOn());
    EXPECT_EQ(window->CharName->text(), STRING::Get(CHAR_INFO::Get("3")->Name()));
}

TEST_F(CharacterWindowTest, PreviousAndNextWrapAroundAndSelectInTheLobby) {
    ASSERT_TRUE(EnterLobby());
    LobbyManager::Inst()->SetSelectChar("1");
    UIWindowCharacter* window = Open();
    ASSERT_NE(window, nullptr);
    const std::string last = window->CharList.back();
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
    EXPECT_EQ(window->AbilityItems[3]->Data, ABILITY_INFO::Get(CHAR_INFO::Get("1")->SpecialStatus));

    // without a skin the skin tab is shut and its icon is the greyed default
    EXPECT_FALSE(window->CharTabs[static_cast<int>(eCharTab::Skin)]->interactable());
    EXPECT_EQ(window->CharSkinIcon->sprite().empty(), false);
    EXPECT_EQ(window->SkinData, nullptr);

    // a ranged sub-weapon lists its magazine; a melee one (Beorn's blade) does not
    window->CharTabs[static_cast<int>(eCharTab::SubWeapon)]->SetIsOn(true);
    EXPECT_TRUE(window->InfoGun->gameObject()->activeSelf());
    EXPECT_EQ(ShownRows(*window), 4);
    window->SetChar(4);  // "5", Beorn
    window->OnCharTab(eCharTab::SubWeapon);
    EXPECT_EQ(ShownRows(*window), 3);

    // a skin equipped on the character opens its tab with the skin's own options
    const UserItem* skin = USER::Inventory().AddItem("40001");
    ASSERT_NE(skin, nullptr);
    USER::Equip("1", skin->Key);
    window->SetChar(0);
    ASSERT_NE(window->SkinData, nullptr);
    EXPECT_TRUE(window->CharTabs[static_cast<int>(eCharTab::Skin)]->interactable());
    window->OnCharTab(eCharTab::Skin);
    EXPECT_EQ(window->InfoTitle->text(), STRING::Get(window->SkinData->Name()));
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

    USER::GetChar("2")->Unlock();
    window->OnEnabled();
    EXPECT_TRUE(Shown(window->PlayBtn));
    EXPECT_FALSE(Shown(window->GoldBtn));
}

}  // namespace
