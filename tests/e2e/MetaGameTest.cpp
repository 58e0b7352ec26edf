// The lobby's meta-game, played through the input layer only (taps on the hub's buttons, the
// windows' cells and buttons and the characters of the diorama): a chest bought in the shop
// and its reveal; a locked character bought with gold, revealed and then selected; a challenge
// claimed for its skin, which is then put on in the skin window; a training course levelled
// after its question; a pet equipped in the equipment window. Each step is read back from the
// profile the game saved. The reveal of the chest, the claimed challenge, the skin worn, the
// training bought and the pet worn are kept under build/ as e2e-meta-*.png.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShippedRunFixture.h"
#include "data/records/ChallengeInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/ShopInfo.h"
#include "data/records/TraningInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "screens/UIWindowChallenge.h"
#include "screens/UIWindowCharacter.h"
#include "screens/UIWindowCharacterSkin.h"
#include "screens/UIWindowEquipment.h"
#include "screens/UIWindowShop.h"
#include "screens/UIWindowShopConfirm.h"
#include "screens/UIWindowTraining.h"
#include "screens/UIWindowUnlockItem.h"
#include "ui/LayoutItemChallenge.h"
#include "ui/LayoutItemCharacterSkin.h"
#include "ui/LayoutItemShop.h"
#include "ui/LayoutItemTraining.h"
#include "ui/UIItemEquipment.h"
#include "ui/UIWindowMessage.h"

namespace {

using testing_support::TapUI;
using testing_support::WaitFor;

class MetaGame : public e2e_support::ShippedRunFixture {
protected:
    MetaGame() : ShippedRunFixture("metagame") {}

    static UIWindowLobbyMain* Hub() { return UIWindowManager::Find<UIWindowLobbyMain>(); }
    // the purchase question answered with its OK
    static void ConfirmPurchase() {
        auto* confirm = UIWindowManager::Find<UIWindowShopConfirm>();
        ASSERT_TRUE(confirm && confirm->IsAsking()) << "the purchase question";
        Frames(10);
        TapUI(NamedButton(*confirm, "OKBtn"));
    }
    // the reveal, played out and left with its home button
    static void Reveal(const std::string& shot) {
        auto* reveal = UIWindowManager::Find<UIWindowUnlockItem>();
        ASSERT_TRUE(reveal && reveal->IsShow()) << "the reveal";
        ASSERT_TRUE(WaitFor([reveal] { return !reveal->IsPlaying && reveal->GroupBtn->alpha() == 1.0f; }, 1200));
        while (Active(reveal->NextBtn.get())) {
            TapUI(reveal->NextBtn.get());
            ASSERT_TRUE(WaitFor([reveal] { return !reveal->IsPlaying && reveal->GroupBtn->alpha() == 1.0f; }, 1200));
        }
        Shoot(shot);
        TapUI(reveal->HomeBtn.get());
        ASSERT_TRUE(WaitFor([] { return !UIWindowManager::IsShow<UIWindowUnlockItem>(); }, 600));
    }
    // a tap on the ground below the selected character: the panel closes, the hub's buttons show
    static void Deselect() {
        const LobbyChar* selected = LobbyManager::Inst()->SelectedChar.get();
        if (!selected) return;
        testing_support::TapWorld(selected->transform()->position() + engine::Vector3(0.0f, -1.0f, 0.0f));
        ASSERT_TRUE(WaitFor([] { return !Hub()->IsOpenAreaChar && Active(Hub()->DialogShop.get()); }, 120)) << "the panel closed";
    }
    static void TapDialog(const engine::Ref<engine::RectTransform>& dialog) {
        Deselect();
        ASSERT_TRUE(Active(dialog.get()));
        TapUI(dialog.get());
        Frames(10);
    }
    static void CloseWindow(UIWindow* window) {
        engine::Input::PostKeyPress(engine::KeyCode::Escape);
        Frames(10);
        ASSERT_FALSE(window->IsShow());
    }
};

TEST_F(MetaGame, AChestACharacterAChallengeItsSkinATrainingAndAPet) {
    // a player with savings, two pets and a minute of Leo's broadcasts behind it
    EnterLobby([] {
        USER::AddGold(100000, false);
        USER::AddManaDust(5000, false);
        ASSERT_TRUE(USER::AddItem("30002", 1));  // the first pet is worn at once
        ASSERT_TRUE(USER::AddItem("30003", 1));
        USER::SetMissionCount("1", eMissionType::LiveTime, "0", 60);
    });
    Frames(30);

    // the shop's first chest, bought after its question and revealed
    const std::int64_t gold = USER::Data().GetGold();
    const std::int64_t mana = USER::Data().GetMana();
    TapDialog(Hub()->DialogShop);
    auto* shop = UIWindowManager::Find<UIWindowShop>();
    ASSERT_TRUE(shop && shop->IsShow());
    LayoutItemShop* chest = nullptr;
    for (const auto& cell : shop->LayoutItemList) {
        if (cell && cell->Data && cell->Data->ProductID() == "1001") chest = cell.get();
    }
    ASSERT_NE(chest, nullptr);
    TapUI(chest->Btn.get());
    ConfirmPurchase();
    Reveal("e2e-meta-chest.png");
    EXPECT_LT(Saved().Gold + Saved().ManaDust, gold + mana) << "the chest paid for and saved";
    CloseWindow(shop);

    // Anariel, locked, bought with gold from the hub's panel, revealed, then selected
    LobbyChar* anariel = LobbyCharacter("2");
    ASSERT_NE(anariel, nullptr);
    ASSERT_TRUE(anariel->UserCharData.Locked);
    testing_support::TapWorld(anariel->transform()->position() + engine::Vector3(0.0f, 1.4f, 0.0f));
    ASSERT_TRUE(WaitFor([] { return Active(Hub()->BtnGold.get()); }, 120)) << "the gold price on the panel";
    const std::int64_t savings = USER::Data().GetGold();
    TapUI(Hub()->BtnGold.get());
    ConfirmPurchase();
    Reveal("e2e-meta-character.png");
    EXPECT_FALSE(Saved().CharList[1].Locked) << "Anariel unlocked and saved";
    EXPECT_EQ(USER::Data().GetGold(), savings - 3000);
    ASSERT_TRUE(WaitFor([] { return Active(Hub()->BtnPlay.get()); }, 120)) << "Anariel's Play";
    EXPECT_EQ(LobbyManager::Inst()->SelectedCharID().value_or(""), "2") << "Anariel selected";

    // Leo's minute on air claimed in the challenge window: its reward is his rockstar skin
    TapDialog(Hub()->DialogChallenge);
    auto* challenges = UIWindowManager::Find<UIWindowChallenge>();
    ASSERT_TRUE(challenges && challenges->IsShow());
    LayoutItemChallenge* claim = nullptr;
    for (const auto& tab : challenges->Tabs) {
        TapUI(tab.get());
        Frames(5);
        for (const auto& cell : challenges->LayoutItemList) {
            if (cell && cell->Data && cell->Data->ChallengeID() == "CH_LEO_01" && Active(cell->Reward.get())) claim = cell.get();
        }
        if (claim) break;
    }
    ASSERT_NE(claim, nullptr) << "the claimable challenge on its tab";
    TapUI(claim->Reward.get());
    Reveal("e2e-meta-challenge.png");
    EXPECT_TRUE(USER::IsCompleteChallenge("CH_LEO_01"));
    ASSERT_NE(USER::Inventory().GetItem(std::string_view("40001")), nullptr) << "the skin granted";
    CloseWindow(challenges);

    // the skin put on Leo from the character window's skin button
    LobbyChar* leo = LobbyCharacter("1");
    testing_support::TapWorld(leo->transform()->position() + engine::Vector3(0.0f, 1.4f, 0.0f));
    TapDialog(Hub()->DialogSelectYourChar);
    auto* character = UIWindowManager::Find<UIWindowCharacter>();
    ASSERT_TRUE(character && character->IsShow());
    TapUI(character->ChangeSkinBtn.get());
    auto* skins = UIWindowManager::Find<UIWindowCharacterSkin>();
    ASSERT_TRUE(skins && skins->IsShow());
    LayoutItemCharacterSkin* rockstar = nullptr;
    for (const auto& cell : skins->LayoutItemList) {
        if (cell && cell->ItemData && cell->ItemData->ItemID() == "40001") rockstar = cell.get();
    }
    ASSERT_NE(rockstar, nullptr);
    TapUI(rockstar->Btn ? static_cast<const engine::Component*>(rockstar->Btn.get()) : rockstar);
    ASSERT_TRUE(Active(skins->EquipBtn.get()));
    TapUI(skins->EquipBtn.get());
    Frames(10);
    Shoot("e2e-meta-skin.png");
    EXPECT_TRUE(USER::IsCharEquiped("1", "40001"));
    UIWindowManager::CloseAllPopupWin();
    Frames(10);

    // the health course levelled once after its question
    TapDialog(Hub()->DialogTraining);
    auto* training = UIWindowManager::Find<UIWindowTraining>();
    ASSERT_TRUE(training && training->IsShow());
    LayoutItemTraining* health = nullptr;
    for (const auto& cell : training->LayoutItemList) {
        if (cell && cell->Data && cell->Data->TraningID() == "T_HEALTH") health = cell.get();
    }
    ASSERT_NE(health, nullptr);
    TapUI(health->Btn.get());
    auto* question = UIWindowManager::Find<UIWindowMessage>();
    ASSERT_TRUE(question && question->IsShow()) << "the training's question";
    TapUI(Active(question->OKBtn2.get()) ? question->OKBtn2.get() : question->OKBtn.get());
    Frames(10);
    Shoot("e2e-meta-training.png");
    EXPECT_EQ(USER::GetTrainingLv("T_HEALTH"), 1);
    EXPECT_EQ(Saved().TrainingList[1].Lv, 1) << "the level saved";
    CloseWindow(training);

    // the second pet put on in place of the first, from the equipment window's pet tab
    TapDialog(Hub()->DialogEquipment);
    auto* equipment = UIWindowManager::Find<UIWindowEquipment>();
    ASSERT_TRUE(equipment && equipment->IsShow());
    TapUI(equipment->Tabs[static_cast<int>(UIWindowEquipment::eTab::Pet)].get());
    Frames(5);
    UIItemEquipment* pet = nullptr;
    for (const auto& group : equipment->LayoutItemList) {
        for (const auto& item : group ? group->Items : std::vector<engine::Ref<UIItemEquipment>>{}) {
            if (item && item->Data && item->Data->ItemID() == "30003") pet = item.get();
        }
    }
    ASSERT_NE(pet, nullptr);
    TapUI(pet);
    ASSERT_TRUE(Active(equipment->EquipBtn.get())) << "the second pet is not worn yet";
    TapUI(equipment->EquipBtn.get());
    Frames(10);
    Shoot("e2e-meta-pet.png");
    const UserItem* worn = USER::Inventory().GetEquiped(eItemType::Pet, "ALL");
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Id, "30003");
}

}  // namespace
