// A new player's first start, played only through the input layer: the quality choice, the
// title and the prologue, the tutorial question answered Yes, the lobby tour over the hub's
// buttons, the forced first run into the stage with its steps over the live controls
// (moving, the target, the level-up badge and its points), a crash after step 10 and the
// restart that resumes at the forced run and goes on with step 11, the run quit through
// the pause window, and back in the lobby the sponsors' gift: the shop, its fourth chest
// and the three chests' reveal, then the closing steps. Each tutorial screen is kept as
// build/tutorial-*.png for a person to look at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "e2e/ShippedRunFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "profile/USER.h"
#include "screens/LobbyMain.h"
#include "screens/LobbyManager.h"
#include "screens/TutorialManager.h"
#include "screens/UIWindowCharStatUp.h"
#include "screens/UIWindowIntroMain.h"
#include "screens/UIWindowOpening.h"
#include "screens/UIWindowPause.h"
#include "screens/UIWindowShop.h"
#include "screens/UIWindowSpec.h"
#include "screens/UIWindowTutorial.h"
#include "screens/UIWindowUnlockItem.h"
#include "support/StageFighter.h"
#include "support/TutorialPlayer.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowMessage.h"
#include "world/WorldMain.h"

namespace {

using testing_support::TapUI;
using testing_support::TutorialOverlay;
using testing_support::WaitFor;

class FirstStart : public e2e_support::ShippedRunFixture {
protected:
    FirstStart() : ShippedRunFixture("tutorial") {}
    void TearDown() override {
        DontDestroy<TutorialManager>::Clear();
        TutorialManager::Enabled = false;
        ShippedRunFixture::TearDown();
    }

    using ShippedRunFixture::Active;
    static bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static int Step() {
        UIWindowTutorial* overlay = TutorialOverlay();
        return overlay ? overlay->CurData.TutorialID() : 0;
    }
    // the step's overlay once its text has begun to type
    static bool WaitStep(int id, int maxFrames = 1800) {
        return WaitFor([id] { return Step() == id && TutorialOverlay()->Msg->IsTyping(); }, maxFrames);
    }
    // the step's overlay with its text typed in full (and its circle and pictures settled)
    static void Settle() {
        TapUI(TutorialOverlay()->BtnTouch.get());
        engine::Headless::StepFrames(70);
    }
    // a tap that finishes the typing, then the one that ends the step
    static void Advance() {
        UIWindowTutorial* overlay = TutorialOverlay();
        if (overlay->Msg->IsTyping()) TapUI(overlay->BtnTouch.get());
        TapUI(overlay->BtnTouch.get());
    }
    // the step, its picture with the whole text, and the tap that ends it
    static void ShootStep(int id, const std::string& file) {
        ASSERT_TRUE(WaitStep(id)) << "step " << id << " (showing " << Step() << ")";
        Settle();
        Shoot(file);
        TapUI(TutorialOverlay()->BtnTouch.get());
    }
    static engine::Button* NamedButton(const engine::Component* window, const std::string& name) {
        std::vector<engine::Button*> buttons;
        window->GetComponentsInChildren(buttons, true);
        for (engine::Button* b : buttons) {
            if (b->gameObject()->name() == name) return b;
        }
        return nullptr;
    }
    static bool InLobby() { return Active() == "Lobby" && LobbyMain::IsValid() && LobbyMain::Inst()->IsStart; }
    // From the title (shown) into the lobby with a tap; the prologue when it has not been seen.
    static void TitleToLobby() {
        ASSERT_TRUE(WaitFor([] { return UIWindowManager::IsShow<UIWindowIntroMain>(); }, 1200));
        UIWindowIntroMain* title = UIWindowManager::Find<UIWindowIntroMain>();
        ASSERT_TRUE(WaitFor([title] { return Active(title->TabToStart.get()); }, 3000)) << "the start-up steps";
        TapUI(title->TouchBtn.get());
        if (UIWindowManager::IsShow<UIWindowOpening>()) {
            UIWindowOpening* prologue = UIWindowManager::Find<UIWindowOpening>();
            ASSERT_TRUE(WaitFor([prologue] { return Active(prologue->Touch.get()); }, 60 * 25));
            TapUI(prologue->Touch.get());
        }
        ASSERT_TRUE(WaitFor(InLobby, 1200)) << "the lobby";
    }
    // The stage's fight until the step shows: the scripted player fights, but stands while
    // the level-up badge is out, so the tutorial (not the player) opens the stat window.
    static bool FightUntilStep(testing_support::StageFighter& fighter, int id) {
        const bool shown = WaitFor([&fighter, id] {
            if (Step() == id) return true;
            if (TutorialOverlay()) return false;
            UIWindowControl* control = UIWindowManager::Find<UIWindowControl>();
            if (control && control->IsOpenCharStatUp) {
                fighter.ReleaseAll();
                return false;
            }
            fighter.Step();
            return false;
        }, 40000);
        fighter.ReleaseAll();
        return shown;
    }
};

TEST_F(FirstStart, TheTutorialLeadsANewPlayerThroughTheLobbyTheFirstStageAndTheShop) {
    engine::SceneManager::LoadScene("Load");

    // the first launch: the quality choice, then the restart to the title
    ASSERT_TRUE(WaitFor([] { return UIWindowManager::IsShow<UIWindowSpec>(); }, 600));
    TapUI(UIWindowManager::Find<UIWindowSpec>()->HighBtn.get());
    TitleToLobby();

    // a new profile is asked first
    ASSERT_TRUE(testing_support::WaitTutorialQuestion());
    Shoot("tutorial-question.png");
    ASSERT_TRUE(testing_support::AnswerTutorial(true));

    // the lobby tour: a welcome, then one step over each of the hub's buttons
    ShootStep(1, "tutorial-welcome.png");
    ASSERT_TRUE(WaitStep(2));
    Settle();
    ASSERT_TRUE(TutorialOverlay()->Circle->gameObject()->activeSelf());
    Shoot("tutorial-training.png");
    TapUI(TutorialOverlay()->BtnTouch.get());
    for (int id = 3; id <= 6; ++id) {
        ASSERT_TRUE(WaitStep(id)) << "step " << id;
        Advance();
        EXPECT_EQ(USER::Data().TutorialID, id);
    }
    ShootStep(7, "tutorial-shop-button.png");
    EXPECT_EQ(USER::Data().TutorialID, 7);

    // showtime: the tutorial runs the first character off and presses Play
    ShootStep(8, "tutorial-showtime.png");
    ASSERT_TRUE(WaitFor([] { return Active() == "World"; }, 1800)) << "the forced first run";
    ASSERT_TRUE(WaitFor([] { return testing_support::StageFighter::ChooseWeapon(); }, 1200));
    ShootStep(9, "tutorial-live.png");
    ASSERT_TRUE(WaitStep(10));
    Advance();
    EXPECT_NE(Step(), 10) << "step 10 closes on its tap";
    EXPECT_EQ(USER::Data().TutorialID, 10);

    // the game dies here; the restart's lobby shows step 8 again and sends the run back out
    DontDestroy<TutorialManager>::Clear();
    engine::PreferenceStore::ResetShared(folder_ / "prefs.json");
    engine::SceneManager::LoadScene("Load");
    TitleToLobby();
    EXPECT_EQ(USER::Data().TutorialID, 10);
    EXPECT_FALSE(testing_support::WaitTutorialQuestion(30)) << "the question is for a new profile only";
    ASSERT_TRUE(WaitStep(8));
    Advance();
    ASSERT_TRUE(WaitFor([] { return Active() == "World"; }, 1800));
    ASSERT_TRUE(WaitFor([] { return testing_support::StageFighter::ChooseWeapon(); }, 1200));

    // in the stage steps 9 and 10 are saved; the next comes with the first enemy in the sights
    testing_support::StageFighter fighter;
    ASSERT_TRUE(FightUntilStep(fighter, 11)) << "step 11 (showing " << Step() << ")";
    const auto* main = CharManager::MainCharInst();
    ASSERT_NE(main, nullptr);
    const auto* target = dynamic_cast<const BaseChar*>(main->Target.get());
    ASSERT_TRUE(target && target->IsEnemy());
    EXPECT_TRUE(GameCtrl::IsPause()) << "the stage waits under the step";
    Settle();
    Shoot("tutorial-fire.png");
    TapUI(TutorialOverlay()->BtnTouch.get());
    EXPECT_FALSE(TutorialOverlay());
    EXPECT_EQ(USER::Data().TutorialID, 11);

    // the first level-up: the badge, then its points in the stat window
    ASSERT_TRUE(FightUntilStep(fighter, 12)) << "step 12 (showing " << Step() << ")";
    Settle();
    Shoot("tutorial-levelup.png");
    TapUI(TutorialOverlay()->BtnTouch.get());
    ASSERT_TRUE(WaitStep(13));
    EXPECT_TRUE(UIWindowManager::IsShow<UIWindowCharStatUp>()) << "step 12 opens the stat window";
    Settle();
    Shoot("tutorial-points.png");
    TapUI(TutorialOverlay()->BtnTouch.get());
    EXPECT_EQ(USER::Data().TutorialID, 13);
    // the text stays over the stat window until one more tap puts it away
    ASSERT_TRUE(TutorialOverlay());
    TapUI(TutorialOverlay()->BtnTouch.get());
    EXPECT_FALSE(TutorialOverlay());

    // the player spends the points and leaves the run through the pause window
    ASSERT_TRUE(WaitFor([&fighter] {
        fighter.Step();
        return !UIWindowManager::IsShow<UIWindowCharStatUp>();
    }, 1200));
    fighter.ReleaseAll();
    engine::Input::PostKeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(WaitFor([] { return UIWindowManager::IsShow<UIWindowPause>(); }, 120)) << "the pause window";
    TapUI(NamedButton(UIWindowManager::Find<UIWindowPause>(), "LobbyBtn"));
    UIWindowMessage* box = testing_support::WaitTutorialQuestion(120);
    ASSERT_NE(box, nullptr) << "the return question";
    TapUI(testing_support::Usable(box->OKBtn2.get()) ? box->OKBtn2.get() : box->OKBtn.get());
    ASSERT_TRUE(WaitFor(InLobby, 1800)) << "back in the lobby";

    // the sponsors' gift: the shop, its fourth chest, and the three chests revealed
    const std::size_t owned = USER::Inventory().Items.size();
    ShootStep(14, "tutorial-gift.png");
    ASSERT_TRUE(WaitFor([] { return UIWindowManager::IsShow<UIWindowShop>(); }, 120)) << "step 14 opens the shop";
    EXPECT_EQ(USER::Data().TutorialID, 13);
    ShootStep(15, "tutorial-chest.png");
    ASSERT_TRUE(WaitFor([] { return UIWindowManager::IsShow<UIWindowUnlockItem>(); }, 120)) << "the reveal";
    EXPECT_EQ(USER::Data().TutorialID, TutorialManager::kGrantedID) << "saved with the grant";
    EXPECT_EQ(USER::Inventory().Items.size(), owned + 3);
    WaitFor([] {
        const auto* reveal = UIWindowManager::Find<UIWindowUnlockItem>();
        return testing_support::Usable(reveal->NextBtn.get()) && reveal->GroupBtn->alpha() > 0.99f;
    }, 600);
    Shoot("tutorial-reveal.png");
    ASSERT_TRUE(testing_support::TapThroughReveal());
    ShootStep(16, "tutorial-haul.png");
    ASSERT_TRUE(WaitStep(17));
    EXPECT_FALSE(UIWindowManager::IsShow<UIWindowShop>()) << "step 16 closes the shop and the reveal";
    EXPECT_FALSE(UIWindowManager::IsShow<UIWindowUnlockItem>());
    Advance();

    // the end: saved, off for good, the lobby the player's again
    EXPECT_FALSE(TutorialOverlay());
    EXPECT_EQ(USER::Data().TutorialID, TutorialManager::kLastID);
    EXPECT_FALSE(TutorialManager::Enabled);
    EXPECT_FALSE(TutorialManager::IsValid());
    EXPECT_TRUE(LobbyManager::Inst()->TouchCtrl->IsUpdate);
    EXPECT_FALSE(GameCtrl::IsPause());
    Shoot("tutorial-done.png");
}

}  // namespace
