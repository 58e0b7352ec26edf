/*
 * Puts the window manager through showing, closing, stacking and clearing small template windows,
 * and checks what is visible and what is paused. The fixture registers its templates under names
 * from the real window table, and a window is made the first time its name is asked for. Popups
 * form a chain from UIWindow::TopWindow down through PreWindow, while ShowWins lists the open
 * windows, popups included but not static ones. The first popup to open and the last to close
 * switch pause, sound, blur and UI input together through one hook.
 */
#include "ui/UIWindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SingletoneWindow.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSync.h"
#include "engine/runtime/Time.h"
#include "game/ui/WindowFixture.h"
#include "ui/WindowType.h"

namespace {

using window_test::Flags;
using window_test::TestWindow;

// registered names the tests give their own templates
const std::string Main = "UIWindowLobbyMain";
const std::string Hud = "UIWindowLobbyHud";
const std::string PopupA = "UIWindowShop";
const std::string PopupB = "UIWindowOption";
const std::string Overlay = "UIWindowTooltip";
const std::string Locked = "UIWindowMessage";

class UIWindowManagerTest : public window_test::WindowFixture {
protected:
    // Gives each template one role: plain window, static window, two ordinary popups, an overlay
    // and a popup that ignores the back key. PopupB is also saved inactive, which changes when it
    // wakes.
    void SetUp() override {
        WindowFixture::SetUp();
        Register(Main, {});
        Register(Hud, {.isStatic = true});
        Register(PopupA, {.popup = true});
        Register(PopupB, {.popup = true, .savedActive = false});
        Register(Overlay, {.popup = true, .overlay = true});
        Register(Locked, {.popup = true, .lockEsc = true});
        ASSERT_NE(Manager(), nullptr);
        // record the popup hook's calls, then let the manager's hook act
        UIWindow::ShowPopupFunc = [installed = UIWindow::ShowPopupFunc, this](bool show) {
            hookCalls.push_back(show);
            // The capture copied the manager's hook before the field was overwritten, so this
            // reaches the original and does not call itself. Without it nothing would pause or
            // blur.
            installed(show);
        };
    }

    // The back key acts on release, and one frame is enough here because PostKeyPress delivers
    // both the press and the release.
    static void PressBack() {
        engine::Input::PostKeyPress(engine::KeyCode::Escape);
        Frames(1);
    }

    std::vector<bool> hookCalls;
};

TEST_F(UIWindowManagerTest, RegistryHoldsTheThirtySevenNamesInTableOrder) {
    EXPECT_EQ(WindowType::Count(), 37);
    std::vector<std::size_t> groupSizes;
    for (const auto& group : WindowType::WinGroups()) groupSizes.push_back(group.Windows.size());
    // The five group sizes add up to the 37 names: 9 + 2 + 1 + 14 + 11.
    EXPECT_EQ(groupSizes, (std::vector<std::size_t>{9, 2, 1, 14, 11}));

    const auto& list = Manager()->DataList;
    ASSERT_EQ(list.size(), 37u);
    EXPECT_EQ(list.front().WindowName, "UIWindowWaiting");
    // The list is the groups laid end to end: the first takes indexes 0 to 8, so the second starts
    // at 9 and the third at 9 + 2 = 11.
    EXPECT_EQ(list[9].WindowName, "UIWindowIntroMain");
    EXPECT_EQ(list[11].WindowName, "UIWindowLoadingMain");
    EXPECT_EQ(list.back().WindowName, "UIWindowEndingScene");
}

TEST_F(UIWindowManagerTest, UnknownAndUnmadeNamesGiveNone) {
    engine::LogCapture log;
    EXPECT_EQ(UIWindowManager::Find("UIWindowTV"), nullptr);
    EXPECT_TRUE(log.Contains("not found window data [type=UIWindowTV]"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    log.Clear();
    // Both cases return null, but only a name outside the table gives the warning, so the log
    // tells them apart.
    EXPECT_EQ(UIWindowManager::Find("UIWindowPause"), nullptr) << "registered, but no template";
    EXPECT_FALSE(log.Contains("not found window data"));
    Manager()->ShowWindow("UIWindowTV");  // does nothing
    EXPECT_TRUE(UIWindow::ShowWins.empty());
}

TEST_F(UIWindowManagerTest, WindowsAreMadeOnceUnderTheManagerAndHiddenUntilShown) {
    TestWindow* active = Window(Main);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->transform()->parent(), Manager()->transform());
    EXPECT_FALSE(active->IsShow());
    EXPECT_EQ(active->hooks, (std::vector<std::string>{"OnAwake", "OnEnabled", "OnDisabled", "InitCreate"}))
        << "a template saved active woke during instantiation, before InitCreate";
    EXPECT_EQ(Window(Main), active) << "made once";

    TestWindow* inactive = Window(PopupB);
    // Saved inactive, the window is created without waking; OnAwake and OnEnabled wait for the
    // first Show and so come after InitCreate.
    EXPECT_EQ(inactive->hooks, (std::vector<std::string>{"InitCreate"}));
    inactive->Show();
    EXPECT_EQ(inactive->hooks, (std::vector<std::string>{"InitCreate", "OnAwake", "OnEnabled", "OnShow"}));

    // The Ref turns empty once the window is destroyed, which the plain pointer cannot show. The
    // frame after Destroy lets the removal take effect.
    engine::Ref<TestWindow> old(active);
    engine::Destroy(active->gameObject());
    Frames(1);
    EXPECT_FALSE(old);
    ASSERT_NE(Window(Main), nullptr) << "a destroyed window is made anew";
}

TEST_F(UIWindowManagerTest, PopupStackHidesPausesAndBackKeyUnwindsIt) {
    Manager()->ShowWindow(Main);
    Manager()->ShowWindow(PopupA);
    EXPECT_EQ(hookCalls, (std::vector<bool>{true}));
    EXPECT_FALSE(Shown(Main)) << "a popup hides the windows under it";
    EXPECT_TRUE(GameCtrl::IsPause());
    EXPECT_TRUE(engine::AudioListener::Pause());
    EXPECT_TRUE(Blurred());
    EXPECT_FALSE(Manager()->EnabledUI());
    EXPECT_TRUE(engine::PhysicsSync::AutoSyncTransforms());

    Manager()->ShowWindow(PopupB);
    EXPECT_EQ(hookCalls, (std::vector<bool>{true})) << "only the first popup calls the hook";
    EXPECT_FALSE(Shown(PopupA));
    EXPECT_EQ(UIWindow::TopWindow, Window(PopupB));
    EXPECT_EQ(Window(PopupB)->PreWindow, Window(PopupA));
    // Following PreWindow to its end gives the lowest popup, PopupA; Main lies under it but is not
    // a popup and so is not in the chain.
    EXPECT_EQ(Window(PopupB)->FirstWindow(), Window(PopupA));

    // Closing one of two popups must bring back only the popup below. Main stays hidden and the
    // hook stays silent, because the stack is not empty yet.
    PressBack();
    EXPECT_FALSE(Shown(PopupB));
    EXPECT_TRUE(Shown(PopupA)) << "closing the top popup shows the one below";
    EXPECT_FALSE(Shown(Main));
    EXPECT_TRUE(GameCtrl::IsPause()) << "still paused while a popup is up";
    EXPECT_EQ(hookCalls, (std::vector<bool>{true}));

    PressBack();
    EXPECT_EQ(hookCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(UIWindow::TopWindow, nullptr);
    EXPECT_TRUE(Shown(Main));
    EXPECT_FALSE(Shown(PopupA));
    EXPECT_FALSE(GameCtrl::IsPause());
    EXPECT_FALSE(engine::AudioListener::Pause());
    EXPECT_FALSE(Blurred());
    EXPECT_TRUE(Manager()->EnabledUI());
    // Automatic transform syncing is on only while popups hold the game, so it has to go off again
    // with the pause.
    EXPECT_FALSE(engine::PhysicsSync::AutoSyncTransforms());
    EXPECT_EQ(UIWindow::ShowWins.size(), 1u);
}

TEST_F(UIWindowManagerTest, OverlayPopupKeepsThePopupBelowVisibleOnly) {
    Manager()->ShowWindow(Main);
    Manager()->ShowWindow(Overlay);
    EXPECT_FALSE(Shown(Main)) << "as the first popup an overlay hides like any other";
    Manager()->CloseWindow(Overlay);

    // The overlay now opens on top of another popup, the one case where its flag matters: PopupA
    // stays visible, but Main under both stays hidden.
    Manager()->ShowWindow(PopupA);
    Manager()->ShowWindow(Overlay);
    EXPECT_TRUE(Shown(PopupA));
    EXPECT_FALSE(Shown(Main));
    Manager()->CloseWindow(Overlay);
    EXPECT_TRUE(Shown(PopupA));
    EXPECT_EQ(UIWindow::TopWindow, Window(PopupA));
}

TEST_F(UIWindowManagerTest, StaticWindowStaysThroughPopupsAndIsNeverListed) {
    Manager()->ShowWindow(Hud);
    Manager()->ShowWindow(Main);
    Manager()->ShowWindow(PopupA);
    EXPECT_TRUE(Shown(Hud));
    EXPECT_FALSE(Shown(Main));
    Manager()->CloseWindow(PopupA);
    EXPECT_TRUE(Shown(Hud));
    // Three windows were opened and the popup closed, so two are visible, but the static one is
    // not in the list.
    ASSERT_EQ(UIWindow::ShowWins.size(), 1u);
    EXPECT_EQ(UIWindow::ShowWins[0], Window(Main));
}

TEST_F(UIWindowManagerTest, ShowingAWindowHiddenUnderAPopupDoesNotListItTwice) {
    Manager()->ShowWindow(Main);
    Manager()->ShowWindow(PopupA);
    // Main was hidden by the popup but is still listed, so showing it again only makes it visible;
    // the list keeps its two entries, Main and PopupA.
    Manager()->ShowWindow(Main);
    EXPECT_TRUE(Shown(Main));
    EXPECT_EQ(UIWindow::ShowWins.size(), 2u);
}

// One row of the back-key table. block is what the scene's block test returns, and stillShown
// names the window that must survive the key; left empty, it means that the popup, if there is
// one, must have closed.
struct BackKeyCase {
    const char* name;
    bool block;
    std::string popup;  // empty: no popup up
    std::string stillShown;
    bool escActionRuns;
};

TEST_F(UIWindowManagerTest, BackKeyFollowsBlockLockPopupAndSceneAction) {
    const std::vector<BackKeyCase> cases = {
        {"the scene's block test wins", true, PopupA, PopupA, false},
        {"a locked popup ignores it", false, Locked, Locked, false},
        {"the top popup closes", false, PopupA, "", false},
        {"without a popup the scene acts", false, "", "", true},
    };
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a cleared screen, since the blocked and locked rows leave their
        // popup open.
        Manager()->ClearUI();
        bool acted = false;
        Manager()->SetEscFunc([&c] { return c.block; }, [&acted] { acted = true; });
        if (!c.popup.empty()) Manager()->ShowWindow(c.popup);
        PressBack();
        if (!c.stillShown.empty()) {
            EXPECT_TRUE(Shown(c.stillShown));
        } else if (!c.popup.empty()) {
            EXPECT_FALSE(Shown(c.popup));
        }
        EXPECT_EQ(acted, c.escActionRuns);
    }
    // The hooks from the last row refer to its local variables, which ended with the loop, so they
    // must be removed before the key is pressed again.
    Manager()->ResetEscFunc();
    PressBack();  // no hooks left: nothing happens
}

TEST_F(UIWindowManagerTest, BackKeyActsOnReleaseOnly) {
    Manager()->ShowWindow(PopupA);
    engine::Input::PostKeyDown(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Shown(PopupA));
    engine::Input::PostKeyUp(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_FALSE(Shown(PopupA));
}

TEST_F(UIWindowManagerTest, CloseAllPopupsUnwindsTheStackAndAlwaysCallsBack) {
    int calls = 0;
    UIWindowManager::CloseAllPopupWin([&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "no popup: at once, in the same frame";

    Manager()->ShowWindow(Main);
    Manager()->ShowWindow(PopupA);
    Manager()->ShowWindow(PopupB);
    // With two popups up, the callback comes only after both have closed and Main is back, and
    // three frames are enough for that.
    UIWindowManager::CloseAllPopupWin([&calls] { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(UIWindow::TopWindow, nullptr);
    EXPECT_TRUE(Shown(Main));
    EXPECT_FALSE(GameCtrl::IsPause());

    Manager()->ShowWindow(PopupA);
    Manager()->ShowWindow(PopupB);
    // The top popup stays open, so the run cannot reach PopupA below it. The callback still comes,
    // and its caller must not take it as proof that the popups are gone.
    Window(PopupB)->refuseClose = true;
    UIWindowManager::CloseAllPopupWin([&calls] { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 3) << "a popup that refuses to close ends the run";
    EXPECT_EQ(UIWindow::TopWindow, Window(PopupB));
}

TEST_F(UIWindowManagerTest, ClearUIFromAClosingPopupEndsACloseAllWithoutItsCallback) {
    Manager()->ShowWindow(PopupA);
    Manager()->ShowWindow(PopupB);
    // Clearing the UI in the middle of the run drops the waiting callback, unlike a refused close,
    // which still calls it.
    Window(PopupB)->CloseAction = [] { UIWindowManager::Inst()->ClearUI(); };  // a close that leaves the scene
    int calls = 0;
    UIWindowManager::CloseAllPopupWin([&calls] { ++calls; });
    Frames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(UIWindowManagerTest, ClearUIFromAButtonOfTheWindowItDestroys) {
    Manager()->ShowWindow(Main);
    Manager()->ShowWindow(PopupA);
    // The Ref is what makes the check after the click possible: the window and its button are gone
    // by then, and the plain button pointer must not be used again.
    engine::Ref<TestWindow> popup(Window(PopupA));
    auto* button = popup->GetComponentInChildren<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->SetOnClick([] { UIWindowManager::Inst()->ClearUI(); });

    EXPECT_TRUE(button->Click());
    EXPECT_FALSE(popup) << "destroyed at once, from inside its own button";
    EXPECT_TRUE(UIWindow::ShowWins.empty());
    EXPECT_EQ(UIWindow::TopWindow, nullptr);
    EXPECT_TRUE(Manager()->EnabledUI());
    Frames(2);

    hookCalls.clear();
    Manager()->ShowWindow(PopupB);
    EXPECT_EQ(hookCalls, (std::vector<bool>{true})) << "after clearing, the next popup is the first";
    // A link left over from the destroyed popup would show up here as a PreWindow.
    EXPECT_EQ(Window(PopupB)->PreWindow, nullptr);
}

TEST_F(UIWindowManagerTest, ClosingACoveredPopupLeavesTheStackToThePopupAbove) {
    Manager()->ShowWindow(PopupA);
    Manager()->ShowWindow(Overlay);
    // The closed popup is hidden but keeps its place in the chain under the overlay, which is why
    // closing the overlay shows it again and the game stays paused until it is closed as the top.
    Manager()->CloseWindow(PopupA);  // still visible under the overlay, but not the top
    EXPECT_FALSE(Shown(PopupA));
    EXPECT_EQ(UIWindow::TopWindow, Window(Overlay));
    EXPECT_TRUE(GameCtrl::IsPause());
    Manager()->CloseWindow(Overlay);
    EXPECT_TRUE(Shown(PopupA)) << "a closed covered popup comes back, as a hidden covered one does";
    Manager()->CloseWindow(PopupA);
    EXPECT_FALSE(GameCtrl::IsPause());
}

TEST_F(UIWindowManagerTest, BlurLeftOnIsLiftedOnEveryThirtiethFrame) {
    // The count matters: 1 + 28 reaches frame 29, where the blur is still on, and one more frame
    // reaches the check on frame 30.
    Frames(1);
    blur_->SetEnabled(true);
    Frames(28);  // frame 29
    EXPECT_TRUE(Blurred());
    Frames(1);  // frame 30
    EXPECT_FALSE(Blurred());

    Manager()->ShowWindow(PopupA);
    // Any thirty frames in a row include one on which the check runs, so the blur has survived it
    // because of the popup.
    Frames(30);
    EXPECT_TRUE(Blurred()) << "kept while a popup is up";
}

// typed windows: the class name is the registered name
class UIWindowCharacter final : public TestWindow {};
// Declared in the unnamed namespace, so it stays apart from the game's own class of the same name
// while still matching the registered name.
class UIWindowControl final : public SingletoneWindow<UIWindowControl> {};

TEST_F(UIWindowManagerTest, TypedShowKeepsItsCloseActionOnAWindowSavedInactive) {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowCharacter", [](engine::GameObject& root) {
        root.AddComponent<UIWindowCharacter>()->IsPopup = true;
        // A root saved inactive wakes during its first Show, and the close action passed to that
        // Show must not be lost on the way.
        root.SetActive(false);
    });
    int closed = 0;
    UIWindowCharacter* window = UIWindowManager::Show<UIWindowCharacter>([&closed] { ++closed; });
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(UIWindowManager::IsShow<UIWindowCharacter>());
    UIWindowManager::Close<UIWindowCharacter>();
    EXPECT_EQ(closed, 1);
    // Shown again without an action, so a leftover from the first Show would raise the count to 2.
    window->Show();
    window->Close();
    EXPECT_EQ(closed, 1) << "the action ran once and was cleared";

    UIWindowManager::Clear<UIWindowCharacter>();
    Frames(1);
    EXPECT_NE(UIWindowManager::Find<UIWindowCharacter>(), nullptr) << "made anew after Clear";
}

TEST_F(UIWindowManagerTest, SingleWindowIsRegisteredAndHiddenAsSoonAsItIsMade) {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowControl",
                                        [](engine::GameObject& root) { root.AddComponent<UIWindowControl>(); });
    EXPECT_FALSE(UIWindowControl::This);
    UIWindowControl* made = UIWindowManager::Find<UIWindowControl>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(UIWindowControl::This, made);
    // The template is saved active, so the manager has to hide the window itself after making it,
    // while This is already set.
    EXPECT_FALSE(made->IsShow());
    Manager()->ClearWindow();
    EXPECT_FALSE(UIWindowControl::This) << "gone with its window";
}

}  // namespace
