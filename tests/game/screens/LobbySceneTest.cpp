// The lobby diorama: selection by the manager, the exit run's three legs, replaced moves,
// the sky's clouds and the slots the roster stands in.

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "game/screens/ScreensFixture.h"
#include "screens/LobbyChar.h"
#include "screens/LobbyCloud.h"
#include "screens/LobbyManager.h"
#include "screens/UIWindowLobbyMain.h"

namespace {

using screens_test::ScreensFixture;

// Steps the lobby frame by frame and compares where characters and clouds stand with where they
// should. SetUp enters the lobby for each test and keeps the manager and the hub. Selections go
// through the manager, which moves the characters, turns the lights and opens the hub's panel,
// while one test calls MoveAI directly to look at movement alone. Times are counted in frames, 60
// to the second.
class LobbySceneTest : public ScreensFixture {
protected:
    // The base set-up runs first because entering the lobby builds on it. Two characters are
    // required since the tests index the first two without a check.
    void SetUp() override {
        ScreensFixture::SetUp();
        ASSERT_TRUE(EnterLobby());
        lobby_ = LobbyManager::Inst();
        hub_ = UIWindowManager::Find<UIWindowLobbyMain>();
        ASSERT_GE(lobby_->CharList.size(), 2u);
    }

    // Both lights are read, so a state with both on or both off doesn't count as green.
    bool Green() const {
        return lobby_->LightGreen.front()->activeSelf() && !lobby_->LightRed.front()->activeSelf();
    }
    static engine::Vector3 At(const LobbyChar* c) { return c->transform()->position(); }
    static void Settle() { Frames(120); }

    LobbyManager* lobby_ = nullptr;
    UIWindowLobbyMain* hub_ = nullptr;
};

TEST_F(LobbySceneTest, SelectionWalksForwardAndBackOpensThePanelAndTurnsTheLights) {
    LobbyChar* a = lobby_->CharList[0].get();
    LobbyChar* b = lobby_->CharList[1].get();
    // A selected character stands one unit below its default position, and everyone else exactly
    // on it.
    const engine::Vector3 step{0.0f, -1.0f, 0.0f};
    EXPECT_FALSE(Green());
    EXPECT_FALSE(hub_->IsOpenAreaChar);

    struct Step {
        LobbyChar* tap;
        LobbyChar* selected;
        bool open;
    };
    // none -> a -> a again -> b -> the ground
    for (const Step& s : {Step{a, a, true}, Step{a, a, true}, Step{b, b, true}, Step{nullptr, nullptr, false}}) {
        // Tapping the selected character again keeps it selected instead of toggling it off; null
        // is a tap on the ground and clears the selection.
        lobby_->SelectChar(s.tap);
        Settle();
        EXPECT_EQ(lobby_->SelectedChar.get(), s.selected);
        EXPECT_EQ(hub_->IsOpenAreaChar, s.open);
        EXPECT_EQ(Green(), s.open);
        for (LobbyChar* c : {a, b}) {
            const engine::Vector3 expected = c == s.selected ? c->DefaultPos + step : c->DefaultPos;
            EXPECT_NEAR(At(c).x, expected.x, 1e-4f);
            EXPECT_NEAR(At(c).y, expected.y, 1e-4f);
            EXPECT_FALSE(c->IsMoving);
        }
    }
    EXPECT_TRUE(hub_->DialogShop->gameObject()->activeSelf()) << "the dialog buttons are back";

    // the character window's choice jumps at once, without walking, lights or panel
    lobby_->SetSelectChar(b->UserCharData.CharID);
    // No frame is stepped between the call and these checks, so the position must already be set
    // when SetSelectChar returns.
    EXPECT_EQ(lobby_->SelectedChar.get(), b);
    EXPECT_FALSE(b->IsMoving);
    EXPECT_NEAR(At(b).y, b->DefaultPos.y - 1.0f, 1e-4f);
    EXPECT_FALSE(Green());
    EXPECT_FALSE(hub_->IsOpenAreaChar);
    lobby_->SetSelectChar(a->UserCharData.CharID);
    EXPECT_NEAR(At(b).y, b->DefaultPos.y, 1e-4f);
    EXPECT_NEAR(At(a).y, a->DefaultPos.y - 1.0f, 1e-4f);
}

TEST_F(LobbySceneTest, TheExitRunEndsFourRightAndTwoBelowTheExitAndCallsBackOnlyAfterTheParachute) {
    LobbyChar* a = lobby_->CharList[0].get();
    lobby_->SetSelectChar(a->UserCharData.CharID);
    const engine::Vector3 exit = lobby_->ToRun->position();
    int called = 0;
    bool reachedExit = false, reachedJump = false;
    lobby_->RunChar([&] { ++called; });
    for (int i = 0; i < 60 * 10 && called == 0; ++i) {
        Frames(1);
        // The flags latch, because the character stands at the end of a leg only in passing; that
        // exact point has to be seen in at least one frame.
        reachedExit = reachedExit || (std::fabs(At(a).x - exit.x) < 1e-4f && std::fabs(At(a).y - exit.y) < 1e-4f);
        reachedJump = reachedJump || (std::fabs(At(a).x - exit.x - 2.0f) < 1e-4f && std::fabs(At(a).y - exit.y) < 1e-4f);
        // Resting at the final point without the callback would mean it comes late; the landing
        // and the callback belong to the same frame.
        if (called == 0) EXPECT_FALSE(std::fabs(At(a).y - (exit.y - 2.0f)) < 1e-4f && std::fabs(At(a).x - exit.x - 4.0f) < 1e-4f && !a->IsMoving);
    }
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(reachedExit && reachedJump) << "three legs: to the exit, the jump, the parachute";
    EXPECT_NEAR(At(a).x, exit.x + 4.0f, 1e-4f);
    EXPECT_NEAR(At(a).y, exit.y - 2.0f, 1e-4f);
    // Half a second more would reveal a callback that comes twice.
    Frames(30);
    EXPECT_EQ(called, 1);

    // nothing selected: no run and no callback
    lobby_->SelectChar(nullptr);
    // Cleared by hand as well, so RunChar is sure to meet an empty selection.
    lobby_->SelectedChar = nullptr;
    lobby_->RunChar([&] { ++called; });
    Frames(600);
    EXPECT_EQ(called, 1);
}

TEST_F(LobbySceneTest, AReplacedMoveStartsFromWhereTheCharacterStandsAndItsCallbackNeverComes) {
    LobbyChar* a = lobby_->CharList[0].get();
    int first = 0, second = 0;
    const engine::Vector3 from = At(a);
    a->MoveAI(from + engine::Vector3(2.0f, 0.0f, 0.0f), a->CurveRun, 1.0f, false, [&] { ++first; });
    Frames(30);
    const engine::Vector3 midway = At(a);
    EXPECT_GT(midway.x, from.x);
    a->MoveAI(from, a->CurveRun, 1.0f, false, [&] { ++second; });
    // Two frames in, a move that began at the old target would stand near from.x + 2, to the right
    // of midway.
    Frames(2);
    EXPECT_LE(At(a).x, midway.x) << "the new move starts where the old one stood";
    Frames(300);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(At(a).x, from.x, 1e-4f);
}

TEST_F(LobbySceneTest, TheSkyStartsWithFiveCloudsAddsTwoEveryTwoSecondsAndNoneOutlivesTheEdge) {
    const auto clouds = [] { return engine::FindObjectsOfType<LobbyCloud>().size(); };
    // the lobby is a few frames old: its five clouds, and the first pair at the sky's start
    EXPECT_EQ(clouds(), 7u);
    // One frame more than two seconds, so the next pair is due: 7 + 2 = 9, with no cloud at the
    // edge yet.
    Frames(121);
    EXPECT_EQ(clouds(), 9u);
    std::size_t most = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        Frames(1);
        most = std::max(most, clouds());
        for (const LobbyCloud* cloud : engine::FindObjectsOfType<LobbyCloud>()) {
            // A cloud may pass the edge by one frame's travel, kSpeed / 60, before it is removed.
            ASSERT_LE(cloud->transform()->position().x, LobbyCloud::kEndX + LobbyCloud::kSpeed / 60.0f);
        }
    }
    // a cloud crosses from x -13 to 14 in 9 s, a pair comes every 2 s: about ten are up
    EXPECT_LE(most, 12u);
    EXPECT_GE(most, 8u);
}

TEST_F(LobbySceneTest, TheSpeechLineKeyNamesTheCharacterAndAnUnknownOneLeavesItsNameOut) {
    EXPECT_EQ(LobbyChar::NameCode("1"), "LEO");
    EXPECT_EQ(LobbyChar::NameCode("7"), "ANGOTH");
    EXPECT_EQ(LobbyChar::NameCode("8"), "");
    LobbyChar* a = lobby_->CharList[0].get();
    EXPECT_NE(a->GetSelectText().find_first_not_of(' '), std::string::npos);
    // rfind with position 0 matches only at the start, so this fails when the key itself is shown
    // in place of its text.
    EXPECT_EQ(a->GetSelectText().rfind("TXT_CHARSELECT", 0), std::string::npos) << "every line has its text";
}

}  // namespace
