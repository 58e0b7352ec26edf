// The first-play tutorial in the lobby: the question, the lobby steps in order with their
// saves and circle targets, the forced first run, the resume from every saved step a quit
// can leave behind, the three chests granted once (with the tutorial id in the same save, so
// a crash at the reveal never grants them again), the shop's chest step and the overlay's
// typing and touches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCtrl.h"
#include "core/EnumUtil.h"
#include "core/STRING.h"
#include "data/TUTORIAL_INFO.h"
#include "game/screens/ScreensFixture.h"
#include "profile/USER.h"
#include "screens/LobbyChar.h"
#include "screens/LobbyManager.h"
#include "screens/TutorialManager.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowShop.h"
#include "screens/UIWindowTutorial.h"
#include "screens/UIWindowUnlockItem.h"
#include "ui/LayoutItemShop.h"
#include "world/CameraTouchMove.h"

namespace {

using screens_test::DrawnScreensFixture;

// Fixture that seeds a profile with a saved tutorial id, enters the lobby and plays the steps
// through the overlay. A step is awaited by its id, then touched twice. TutorialID in the profile
// is the thread through the tests: it decides where an entry resumes and shows which steps have
// saved.
class TutorialTest : public DrawnScreensFixture {
protected:
    // The manager outlives scene changes and Enabled is static, so both would leak into the next
    // test. They are cleared before the base fixture takes down what is left.
    void TearDown() override {
        DontDestroy<TutorialManager>::Clear();
        TutorialManager::Enabled = false;
        DrawnScreensFixture::TearDown();
    }

    // The id is written into the profile by the entry hook, so it is there when the lobby decides
    // where to resume.
    static bool EnterWithStep(TutorialTest& test, int saved) {
        return test.EnterLobby([saved](UserData& user) { user.TutorialID = saved; });
    }
    // Null both while no window manager exists and while the overlay is hidden. That lets it be
    // polled across scene changes.
    static UIWindowTutorial* Overlay() {
        if (!UIWindowManager::IsValid()) return nullptr;
        auto* overlay = UIWindowManager::Find<UIWindowTutorial>();
        return overlay && overlay->IsShow() ? overlay : nullptr;
    }
    // the step's overlay once its text has begun to type
    static bool WaitStep(int id) {
        // Both conditions matter. The id tells this step from the one before, and typing in
        // progress is what Advance counts on for its first touch.
        return RunUntil([id] {
            UIWindowTutorial* overlay = Overlay();
            return overlay && overlay->CurData.TutorialID() == id && overlay->Msg->IsTyping();
        });
    }
    // Needs a visible overlay. The extra frame lets the touch take effect before the next check.
    static void Touch() {
        Overlay()->BtnTouch->Click();
        Frames(1);
    }
    // a touch that finishes the typing, then the one that ends the step
    static void Advance() {
        // Must start while the text is typing. If it had already finished, the first touch would
        // end the step and the second would hit whatever came next, or no overlay at all.
        Touch();
        Touch();
    }
    // True only if nothing holds touches back: the lobby's control must be running, and so must
    // the camera's where there is one.
    static bool LobbyTouch() {
        return LobbyManager::Inst()->TouchCtrl->IsUpdate && (!CameraTouchMove::IsValid() || CameraTouchMove::Inst()->IsUpdate);
    }
    // Waits for the question first and returns false if it never comes. No is given by closing the
    // box, so closing and declining are the same answer.
    static bool Answer(bool yes) {
        if (!RunUntil([] { return Box() != nullptr; })) return false;
        UIWindowMessage* box = Box();
        if (yes) {
            box->OnOK();
        } else {
            box->Close();
        }
        return true;
    }
    static std::size_t Owned() { return USER::Inventory().Items.size(); }
    // the circle's local position as SetCirclePos places it over a rectangle's centre, lifted
    static engine::Vector3 Over(const UIWindowTutorial& overlay, const engine::RectTransform& target, float lift) {
        // The centre is taken from the rectangle, not from the transform's position, so the pivot
        // does not matter: x 0 and width 100 give 50, x -50 gives 0. The point goes through world
        // space into the space of the circle's parent, because localPosition is measured there,
        // and the lift is added last in those units.
        const engine::Rect r = target.rect();
        const engine::Vector3 centre = target.transform()->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f});
        engine::Vector3 local = overlay.Circle->transform()->parent()->InverseTransformPoint(centre);
        local.y += lift;
        return local;
    }
    // The assert leaves only this helper, not the calling test. Positions may differ by half a
    // unit, and depth is not compared.
    static void ExpectCircleAt(const UIWindowTutorial& overlay, const engine::Vector3& expected, const std::string& what) {
        ASSERT_TRUE(overlay.Circle->gameObject()->activeSelf()) << what;
        const engine::Vector3 at = overlay.Circle->transform()->localPosition();
        EXPECT_NEAR(at.x, expected.x, 0.5f) << what;
        EXPECT_NEAR(at.y, expected.y, 0.5f) << what;
    }
    // A crash: the process ends with whatever was not flushed lost, and the game starts again.
    void CrashAndRestart() {
        // Cleared first because this object would survive the scene load, which it could not do in
        // a process that really ended.
        DontDestroy<TutorialManager>::Clear();
        // The store is opened anew from the test's own file, so whatever the checks read
        // afterwards must have been written to disk.
        engine::PreferenceStore::ResetShared(folder_ / "prefs.json");
        engine::SceneManager::LoadScene("Load");
        Frames(1);
        ASSERT_TRUE(RunUntil([] { return Active() == "Intro" && UIWindowManager::IsShow<UIWindowIntroMain>(); }));
        // Goes on from the intro to the lobby as a started game would, then waits until the lobby
        // has really begun.
        Loading<UIWindowLoadingMain>::NowLoading(eScene::Lobby);
        ASSERT_TRUE(RunUntil([] { return LobbyMain::IsValid() && LobbyMain::Inst()->IsStart; }));
    }
};

TEST_F(TutorialTest, YesPlaysTheLobbyStepsInOrderEachOverItsButtonAndSavedThenForcesTheFirstRun) {
    ASSERT_TRUE(EnterWithStep(*this, 0));
    ASSERT_TRUE(TutorialManager::Enabled);
    ASSERT_TRUE(Answer(true));
    UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>();
    // The target is a pointer to a member of the hub, so the table can name the buttons and the
    // loop resolves them against the live window.
    struct Step {
        int id;
        engine::Ref<engine::RectTransform> UIWindowLobbyMain::*target;  // null: no circle
    };
    const Step steps[] = {
        {1, nullptr},
        {2, &UIWindowLobbyMain::DialogTraining},
        {3, &UIWindowLobbyMain::DialogEquipment},
        {4, &UIWindowLobbyMain::DialogCollection},
        {5, &UIWindowLobbyMain::DialogChallenge},
        {6, &UIWindowLobbyMain::DialogRanking},
        {7, &UIWindowLobbyMain::DialogShop},
    };
    for (const Step& step : steps) {
        const std::string what = "step " + std::to_string(step.id);
        ASSERT_TRUE(WaitStep(step.id)) << what;
        UIWindowTutorial* overlay = Overlay();
        // While a step shows, the game is paused and the lobby takes no touches, so only the
        // overlay can move things on.
        EXPECT_TRUE(GameCtrl::IsPause()) << what;
        EXPECT_FALSE(LobbyTouch()) << what;
        // Gives the overlay a frame to place the circle before its position is compared.
        Frames(1);
        if (step.target) {
            ExpectCircleAt(*overlay, Over(*overlay, *(hub->*step.target), UIWindowTutorial::kDialogLift), what);
            EXPECT_FALSE(overlay->Bg->color().a > 0.0f) << what << ": the cut-out dim replaces the plain one";
        } else {
            EXPECT_FALSE(overlay->Circle->gameObject()->activeSelf()) << what;
            EXPECT_FLOAT_EQ(overlay->Bg->color().a, UIWindowTutorial::kBgAlpha) << what;
        }
        // A step is saved when it ends, not when it starts. During step 3 the profile still says
        // 2, and after its second touch it says 3, so a quit in between shows step 3 again.
        EXPECT_EQ(USER::Data().TutorialID, step.id - 1) << what << ": nothing saved before the touch";
        Advance();
        EXPECT_EQ(USER::Data().TutorialID, step.id) << what;
    }
    // the first run is started for the player: the first lobby character, then Play
    ASSERT_TRUE(WaitStep(8));
    Advance();
    EXPECT_FALSE(Overlay()) << "step 8 closes on its touch";
    EXPECT_FALSE(hub->Main->gameObject()->activeSelf());
    EXPECT_EQ(LobbyManager::Inst()->SelectedChar.get(), LobbyManager::Inst()->CharList.front().get());
    // This wait spans the change to the stage scene, hence the explicit bound.
    ASSERT_TRUE(RunUntil([] { return Active() == "World"; }, 1800));
    // With 7 still saved, leaving during the first run brings the player back to step 8 at the
    // next lobby entry.
    EXPECT_EQ(USER::Data().TutorialID, 7) << "step 8 saves nothing";
    EXPECT_TRUE(TutorialManager::IsValid()) << "the sequence goes on into the stage";
}

TEST_F(TutorialTest, ALobbyEntryResumesAtTheFirstStepNotSaved) {
    struct Case {
        int saved;
        int first;  // the first step the entry shows
    };
    // Usually the entry shows the step after the saved one, as 1 leads to 2. Saves 9 to 12 fall
    // back to 8, which starts the run again. 16 is shown again instead of skipped, because the
    // closing steps still have to run.
    const Case cases[] = {{1, 2}, {7, 8}, {9, 8}, {10, 8}, {11, 8}, {12, 8}, {13, 14}, {16, 16}};
    for (const Case& c : cases) {
        const std::string what = "saved " + std::to_string(c.saved);
        // Removes the manager of the case before, which would otherwise carry its sequence into
        // this entry.
        DontDestroy<TutorialManager>::Clear();
        ASSERT_TRUE(EnterWithStep(*this, c.saved)) << what;
        ASSERT_TRUE(TutorialManager::Enabled) << what;
        ASSERT_TRUE(WaitStep(c.first)) << what;
        EXPECT_EQ(Box(), nullptr) << what << ": the question is only for a new profile";
        EXPECT_EQ(USER::Data().TutorialID, c.saved) << what;
    }
    // from 16 the entry ends the tutorial: 16 closes the popups, 17 saves and ends
    Advance();
    // Carries on from the last case of the loop, which left step 16 typing, so that case has to
    // stay last.
    ASSERT_TRUE(WaitStep(17));
    Advance();
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(USER::Data().TutorialID, 17);
    EXPECT_FALSE(TutorialManager::Enabled);
    EXPECT_FALSE(TutorialManager::IsValid());
    EXPECT_TRUE(LobbyTouch());
    EXPECT_FALSE(GameCtrl::IsPause());

    // a finished tutorial never starts again
    ASSERT_TRUE(ReenterLobby());
    // An overlay that must not appear cannot be awaited, so some frames pass to give it the
    // chance.
    Frames(30);
    EXPECT_FALSE(Overlay());
    EXPECT_FALSE(TutorialManager::IsValid());
}

TEST_F(TutorialTest, NoGrantsTheThreeChestsSavedWithTheirStepAndACrashAtTheRevealNeverGrantsThemAgain) {
    ASSERT_TRUE(EnterWithStep(*this, 0));
    // Counted before the answer, because answering no is what grants the chests.
    const std::size_t before = Owned();
    ASSERT_TRUE(Answer(false));
    auto* reveal = UIWindowManager::Find<UIWindowUnlockItem>();
    ASSERT_TRUE(RunUntil([reveal] { return reveal->IsShow(); }));
    EXPECT_EQ(reveal->MyData.Items.size(), 3u);
    EXPECT_EQ(Owned(), before + 3) << "a gun, a piece of armour and a companion, all new";
    const std::size_t granted = Owned();
    // Item count alone could miss a second grant if duplicates were paid out as mana, so the mana
    // is compared after the restart too.
    const auto mana = USER::Data().GetMana();
    EXPECT_EQ(USER::Data().TutorialID, TutorialManager::kGrantedID);

    // the game dies while the reveal shows: the stored profile has the items and the step
    CrashAndRestart();
    // Read before any closing step is touched, so these values come from the stored profile and
    // not from a later save.
    EXPECT_EQ(USER::Data().TutorialID, TutorialManager::kGrantedID);
    EXPECT_EQ(Owned(), granted);
    ASSERT_TRUE(TutorialManager::Enabled);
    ASSERT_TRUE(WaitStep(16)) << "no question, no second grant: straight to the closing steps";
    EXPECT_EQ(Owned(), granted);
    EXPECT_EQ(USER::Data().GetMana(), mana) << "no duplicate refunds either";
    Advance();
    ASSERT_TRUE(WaitStep(17));
    Advance();
    EXPECT_EQ(USER::Data().TutorialID, TutorialManager::kLastID);
    EXPECT_FALSE(TutorialManager::Enabled);
}

// The other way out of the reveal: with every chest seen, Home ends the tutorial directly, without
// steps 16 and 17.
TEST_F(TutorialTest, NoThenHomeOnTheLastChestSavesTheEndAndTheChestsStayGrantedOnce) {
    ASSERT_TRUE(EnterWithStep(*this, 0));
    const std::size_t before = Owned();
    ASSERT_TRUE(Answer(false));
    auto* reveal = UIWindowManager::Find<UIWindowUnlockItem>();
    ASSERT_TRUE(RunUntil([reveal] { return reveal->IsShow(); }));
    reveal->OnNext();
    // The reveal opens on the first of three, so two presses reach the last one and leave none
    // remaining.
    reveal->OnNext();
    EXPECT_EQ(reveal->MyData.Remain(), 0);
    reveal->OnHome();
    ASSERT_TRUE(RunUntil([] { return !TutorialManager::Enabled; }));
    EXPECT_FALSE(reveal->IsShow());
    EXPECT_EQ(USER::Data().TutorialID, TutorialManager::kLastID);
    EXPECT_FALSE(TutorialManager::IsValid());
    EXPECT_EQ(Owned(), before + 3);

    // The restart shows that the end was written to disk too: no step, question or reveal may
    // return, and the items stay as they were.
    CrashAndRestart();
    Frames(30);
    EXPECT_FALSE(TutorialManager::Enabled);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(UIWindowManager::IsShow<UIWindowUnlockItem>());
    EXPECT_EQ(Owned(), before + 3);
}

TEST_F(TutorialTest, TheShopStepPointsAtTheFourthChestAndItsTouchGrantsAndSavesTheChests) {
    ASSERT_TRUE(EnterWithStep(*this, 13));
    ASSERT_TRUE(WaitStep(14));
    Frames(1);
    UIWindowTutorial* overlay = Overlay();
    UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>();
    ExpectCircleAt(*overlay, Over(*overlay, *hub->DialogShop, UIWindowTutorial::kDialogLift), "step 14 over the shop");
    Advance();
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowShop>());
    // The profile stays at 13, so quitting inside the shop leads back to step 14 and the shop is
    // opened again.
    EXPECT_EQ(USER::Data().TutorialID, 13) << "step 14 saves nothing";

    ASSERT_TRUE(WaitStep(15));
    Frames(1);
    auto* shop = UIWindowManager::Find<UIWindowShop>();
    const LayoutItemShop* fourth = nullptr;
    for (const engine::Ref<LayoutItemShop>& cell : shop->LayoutItemList) {
        // The card is found by the index the overlay itself uses, so the test and the circle aim
        // at the same cell.
        if (cell && cell->Index == UIWindowTutorial::kShopCell) fourth = cell.get();
    }
    ASSERT_NE(fourth, nullptr);
    ExpectCircleAt(*overlay, Over(*overlay, *fourth->ItemImg->GetComponent<engine::RectTransform>(), 0.0f),
                   "step 15 over the fourth chest's picture");
    // Counted before the touch that grants the chests, so the three items are this step's doing.
    const std::size_t before = Owned();
    Advance();
    auto* reveal = UIWindowManager::Find<UIWindowUnlockItem>();
    ASSERT_TRUE(RunUntil([reveal] { return reveal->IsShow(); }));
    EXPECT_EQ(Owned(), before + 3);
    EXPECT_EQ(USER::Data().TutorialID, TutorialManager::kGrantedID);

    // Home under the tutorial only marks the press; step 16 then closes the reveal and the shop
    reveal->OnNext();
    reveal->OnNext();
    reveal->OnHome();
    // Unlike after the answer no, Home leaves the reveal open here. Closing it is left to step 16,
    // which closes the shop as well.
    EXPECT_TRUE(reveal->IsShow());
    ASSERT_TRUE(WaitStep(16));
    Advance();
    ASSERT_TRUE(WaitStep(17));
    EXPECT_FALSE(UIWindowManager::IsShow<UIWindowShop>());
    EXPECT_FALSE(reveal->IsShow());
    Advance();
    EXPECT_EQ(USER::Data().TutorialID, TutorialManager::kLastID);
    EXPECT_FALSE(TutorialManager::Enabled);
}

// Plays a row on the overlay directly with a counting callback. The first touch completes the
// text, the second runs the callback, and the third finds no callback left and closes the window.
TEST_F(TutorialTest, ATouchWhileTypingFinishesTheTextAndOnlyTheNextTouchGoesOn) {
    ASSERT_TRUE(EnterLobby());
    UIWindowTutorial* overlay = UIWindowManager::Find<UIWindowTutorial>();
    const TutorialInfo* row = TUTORIAL_INFO::Get(1);
    ASSERT_NE(row, nullptr);
    int called = 0;
    overlay->Play(*row, [&called] { ++called; });
    // Enough frames for the typing to begin, few enough that the text is still incomplete.
    Frames(3);
    ASSERT_TRUE(overlay->Msg->IsTyping());
    EXPECT_FALSE(overlay->NextBlink->gameObject()->activeSelf());
    const std::string full = overlay->Msg->Txt->text();
    EXPECT_LT(full.size(), STRING::Get(row->Script()).size()) << "still typing";

    Touch();
    EXPECT_EQ(overlay->Msg->Txt->text(), STRING::Get(row->Script()));
    EXPECT_TRUE(overlay->NextBlink->gameObject()->activeSelf());
    EXPECT_EQ(called, 0) << "the finishing touch does not go on";
    Touch();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(overlay->IsShow()) << "after a callback the window stays for the next step";
    Touch();
    EXPECT_EQ(called, 1) << "the callback runs once";
    EXPECT_FALSE(overlay->IsShow());

    // the speed: the length over 12, never under 13 characters a second
    EXPECT_FLOAT_EQ(UIWindowTutorial::TypingSpeed(300), 25.0f);
    // 300 characters over 12 give 25 a second, but 100 would give only about 8.3, so the floor of
    // 13 applies. The two meet at 156 characters; longer texts all take about 12 seconds.
    EXPECT_FLOAT_EQ(UIWindowTutorial::TypingSpeed(100), 13.0f);
    EXPECT_FLOAT_EQ(UIWindowTutorial::TypingSpeed(0), 13.0f);
}

TEST_F(TutorialTest, EveryStepsTextFitsItsBoxAtAReadableSizeInEveryLanguage) {
    ASSERT_TRUE(EnterLobby());
    UIWindowTutorial* overlay = UIWindowManager::Find<UIWindowTutorial>();
    engine::Label* label = overlay->Msg->Txt.get();
    const engine::Rect box = label->GetComponent<engine::RectTransform>()->rect();
    for (const auto& language : EnumEntries<eLanguage>()) {
        // Set before the texts are looked up, since STRING::Get has to answer in this language.
        USER::Option().Language = language.value;
        for (int id = 1; id <= TutorialManager::kStepCount; ++id) {
            const std::string what = std::string(language.name) + " step " + std::to_string(id);
            const TutorialInfo* row = TUTORIAL_INFO::Get(id);
            ASSERT_NE(row, nullptr) << what;
            const std::string text = STRING::Get(row->Script());
            ASSERT_FALSE(text.empty()) << what;
            // A lookup that merely returns its key would look like a text, so it is ruled out
            // here.
            EXPECT_NE(text, row->Script()) << what << ": a text of its own";
            // Each Play replaces the step before it, so no touch and no callback are needed
            // between the texts.
            overlay->Play(*row, nullptr);
            Frames(2);
            // Completes the typing at once, so size and font are measured on the whole text and
            // not on its beginning.
            overlay->Msg->ForceDone();
            EXPECT_EQ(label->text(), text) << what;
            EXPECT_GE(label->fontSize(), 20) << what << ": shrunk to fit";
            // One unit of slack allows for rounding in the measured size.
            EXPECT_LE(label->textSize().x, box.width + 1.0f) << what;
            EXPECT_LE(label->textSize().y, box.height + 1.0f) << what;
        }
    }
}

}  // namespace
