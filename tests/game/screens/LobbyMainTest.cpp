// The lobby's set-up and join steps: the start error, the damaged-save notice told once,
// the review asked once, the rows granted from the restore queue, the leaderboards, the
// hub's panel buttons by the chosen character, Play's guards and the slots.

#include <gtest/gtest.h>

#include <string>

#include "core/STRING.h"
#include "core/TouchCtrl.h"
#include "data/DataParserError.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/resources/Settings.h"
#include "game/screens/ScreensFixture.h"
#include "profile/User.h"
#include "profile/UserChar.h"
#include "screens/LobbyChar.h"
#include "screens/LobbyManager.h"
#include "screens/LobbyScene.h"
#include "screens/UIWindowIntroMain.h"
#include "screens/UIWindowLobbyMain.h"
#include "world/PlayData.h"

namespace {

using screens_test::ScreensFixture;

// Enters the lobby with a profile prepared by a callback and checks which boxes open, what the hub
// shows and when Play starts a run. Boxes come up some frames after entry, so a test waits for
// one, answers it and steps on before it looks for the next. Entering again shows which notices
// come once and which return. The profile, PlayData and LobbyManager are shared singletons, so the
// tests change them directly and then read the effect on the hub.
class LobbyMainTest : public ScreensFixture {
protected:
    static UIWindowLobbyMain* Hub() { return UIWindowManager::Find<UIWindowLobbyMain>(); }
    // answers the open box and lets the next join step run
    static void Answer(bool ok) {
        // A fatal assertion leaves only this helper, so the calling test goes on after it; the
        // return keeps a null box from being used below.
        ASSERT_NE(Box(), nullptr);
        if (ok) {
            Box()->OnOK();
        } else {
            // Closing the box without OK stands for the refusing answer.
            Box()->Close();
        }
        Frames(3);
    }
};

TEST_F(LobbyMainTest, ADamagedTableShowsTheStartErrorAtEveryEntryAndRefusesPlay) {
    // The flag is raised once, before the first entry, and nothing in the loop sets it again, so
    // the second pass shows that re-entering doesn't clear it.
    ASSERT_TRUE(EnterLobby([](UserData&) { DataParserError::Value = true; }));
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(LobbyMain::Inst()->IsError);
        ASSERT_TRUE(RunUntil([] { return Box() != nullptr; }));
        EXPECT_EQ(Box()->Content->text(), STRING::Get("txt_lobby_start_error_1"));
        Answer(true);
        // Looked up inside the loop so that no pointer is carried over a re-entry.
        LobbyManager* lobby = LobbyManager::Inst();
        EXPECT_FALSE(lobby->TouchCtrl->IsUpdate) << "lobby touch is off";
        EXPECT_FALSE(Hub()->DialogShop->gameObject()->activeSelf());
        EXPECT_FALSE(Hub()->CharPointers.front()->gameObject()->activeSelf());
        lobby->SelectChar(lobby->CharList.front().get());
        Frames(30);
        // -120 is the height of the closed panel; the 30 frames before this give an opening panel
        // time to move away from it.
        EXPECT_FLOAT_EQ(Hub()->AreaChar->anchoredPosition().y, -120.0f) << "the panel never opens";
        EXPECT_FALSE(Hub()->DialogShop->gameObject()->activeSelf());
        Hub()->OnPlay();
        EXPECT_FALSE(PlayData::Inst()->IsPlaying) << "Play is refused";
        ASSERT_TRUE(ReenterLobby());
    }
}

TEST_F(LobbyMainTest, TheDamagedSaveNoticeIsShownOnceAndTheReviewIsAskedOnce) {
    // The notice flag lives in the preference store and not in the profile, so it is written
    // before the lobby is entered and reads it.
    engine::PreferenceStore::Shared().SetString(User::kNoticeKey, "1");
    ASSERT_TRUE(EnterLobby([](UserData& user) {
        // Three plays with no earlier request make the review due. The count is already 1 while
        // the box is open, so refusing also ends the asking.
        user.TotalPlayCount = 3;
        user.AdviceReviewCount = 0;
    }));
    ASSERT_TRUE(RunUntil([] { return Box() != nullptr; }));
    EXPECT_EQ(Box()->Content->text(), STRING::Get(User::kNoticeText));
    EXPECT_FALSE(User::DamagedSaveNotice()) << "cleared before it is shown";
    Answer(true);
    ASSERT_TRUE(RunUntil([] { return Box() != nullptr; }));
    EXPECT_EQ(Box()->Content->text(), STRING::Get("txt_review_advice"));
    EXPECT_EQ(USER::Data().AdviceReviewCount, 1);
    Answer(false);
    ASSERT_EQ(Box(), nullptr);

    // at the next entries neither comes again, whatever the answer was
    for (int entry = 0; entry < 2; ++entry) {
        ASSERT_TRUE(ReenterLobby());
        // A box that must not come can't be waited for, so a fixed second's worth of frames gives
        // a late one time to appear.
        Frames(60);
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(USER::Data().AdviceReviewCount, 1);
    }
}

TEST_F(LobbyMainTest, QueuedRowsAreGrantedOnceAndRowsWithoutRewardsAreListedByName) {
    ASSERT_TRUE(EnterLobby([](UserData& user) { user.RestoreDatas = {"3003", "3005"}; }));
    ASSERT_TRUE(RunUntil([] { return Box() != nullptr; }));
    // The text has one bracketed name a line in queue order, then an empty line and the closing
    // text, so two rows give [first], [second], a gap and the thanks.
    EXPECT_EQ(Box()->Content->text(), "[" + STRING::Get("TXT_SHOP_NAME_3003") + "]\n[" + STRING::Get("TXT_SHOP_NAME_3005") +
                                          "]\n\n" + STRING::Get("txt_completed_buy"));
    // granted and emptied before the box showed
    EXPECT_TRUE(USER::Data().RestoreDatas.empty());
    Answer(true);
    ASSERT_TRUE(ReenterLobby());
    Frames(60);
    EXPECT_EQ(Box(), nullptr) << "an empty queue shows nothing";
}

TEST_F(LobbyMainTest, LeaderboardScoresAboveZeroArePostedOnlyWhileSignedIn) {
    ASSERT_TRUE(EnterLobby([](UserData& user) {
        user.ScoreRecoder.Viewer = 0;
        // The kill score is above zero, so the empty list below is owed to being signed out and
        // not to a lack of scores.
        user.ScoreRecoder.Kill = 12;
    }));
    EXPECT_TRUE(games_->scores.empty()) << "signed out: nothing posted";
    games_->signedIn = true;
    USER::Data().ScoreRecoder.Viewer = 1500;
    LobbyMain::Inst()->UpdateLearderboard();
    ASSERT_FALSE(games_->scores.empty());
    // The viewers score is posted first, so the front entry pairs the board id from the settings
    // with 1500.
    EXPECT_EQ(games_->scores.front().first, engine::Settings::String("services", "leaderboardViewers"));
    EXPECT_EQ(games_->scores.front().second, 1500);
    for (const auto& [board, score] : games_->scores) EXPECT_GT(score, 0) << board;
}

TEST_F(LobbyMainTest, ThePanelShowsPlayOrTheUnlockPriceOfTheChosenCharacter) {
    ASSERT_TRUE(EnterLobby());
    LobbyManager* lobby = LobbyManager::Inst();
    UIWindowLobbyMain* hub = Hub();
    // Joins the names of all active buttons, so a button too many fails the comparison as well:
    // play and gold shown together would give "play+gold".
    const auto shown = [hub] {
        std::string which;
        for (const auto& [name, rect] : {std::pair{"play", hub->BtnPlay.get()}, {"gold", hub->BtnGold.get()}, {"mana", hub->BtnMana.get()},
                                         {"buy", hub->BtnBuy.get()}, {"sale", hub->BtnBuyDiscount.get()},
                                         {"challenge", hub->BtnChallengeReward.get()}}) {
            if (rect->gameObject()->activeSelf()) which += which.empty() ? name : std::string("+") + name;
        }
        return which;
    };
    struct Case {
        const char* id;
        const char* buttons;
        const char* price;
    };
    // Leo is free; Anariel costs 3,000 gold, Beorn 400 mana dust; Angoth comes by a challenge
    for (const Case& c : {Case{"1", "play", ""}, Case{"2", "gold", "3,000"}, Case{"5", "mana", "400"}, Case{"7", "challenge", ""}}) {
        SCOPED_TRACE(c.id);
        // The choice has to be set before UpdateAreaChar, which lays out the buttons for the
        // character chosen at that moment.
        lobby->SetSelectChar(c.id);
        hub->UpdateAreaChar();
        EXPECT_EQ(shown(), c.buttons);
        // Only the two buttons with a price have a text to compare; 3000 is expected with its
        // thousands separator.
        if (std::string(c.buttons) == "gold") EXPECT_EQ(hub->TextGold->text(), c.price);
        if (std::string(c.buttons) == "mana") EXPECT_EQ(hub->TextMana->text(), c.price);
    }
    // an unlocked record plays whatever its row says
    USER::GetChar("2")->Unlock();
    lobby->SetSelectChar("2");
    hub->UpdateAreaChar();
    EXPECT_EQ(shown(), "play");
}

TEST_F(LobbyMainTest, PlayTwiceStartsOneRunWithTheChosenCharacter) {
    ASSERT_TRUE(EnterLobby());
    LobbyManager* lobby = LobbyManager::Inst();
    Hub()->OnPlay();
    EXPECT_FALSE(PlayData::Inst()->IsPlaying) << "nothing chosen: no run";
    lobby->SelectChar(lobby->CharList.front().get());
    Frames(30);
    Hub()->OnPlay();
    // Taken right after the press and in unscaled time, so a change of the time scale can't
    // distort the measured wait.
    const float pressed = engine::Time::unscaledTime();
    ASSERT_TRUE(PlayData::Inst()->IsPlaying);
    const auto* chosen = PlayData::Inst()->MainCharData.CharData;
    EXPECT_EQ(PlayData::Inst()->DifficultyID, "1");
    // A marker that no start would write: a second Play that began a run would put a real
    // difficulty id back and fail the next check.
    PlayData::Inst()->DifficultyID = "again?";
    Hub()->OnPlay();
    EXPECT_EQ(PlayData::Inst()->DifficultyID, "again?") << "a second Play starts nothing";
    EXPECT_EQ(PlayData::Inst()->MainCharData.CharData, chosen);
    ASSERT_TRUE(RunUntil([] { return Active() == "World"; }, 600));
    EXPECT_GE(engine::Time::unscaledTime() - pressed, 2.0f) << "the stage waits for the 2 s of the bar";
}

TEST_F(LobbyMainTest, OnlyRecordsThatHaveASlotArePlaced) {
    ASSERT_TRUE(EnterLobby([](UserData& user) {
        // Three more records of one character lift the roster above the slot count, which is
        // asserted before the cut is checked.
        for (int extra = 0; extra < 3; ++extra) user.CharList.push_back(UserChar::Create("1"));
    }));
    ASSERT_GT(USER::Data().CharList.size(), static_cast<std::size_t>(LobbyScene::kSlotCount));
    EXPECT_EQ(LobbyManager::Inst()->CharList.size(), static_cast<std::size_t>(LobbyScene::kSlotCount));
}

TEST_F(LobbyMainTest, TheTitleBackgroundCoversEveryScreenShape) {
    StartGame();
    UIWindowIntroMain* title = UIWindowManager::Find<UIWindowIntroMain>();
    struct Case {
        int w, h;
        float scale;
    };
    // The expected scale is the screen's aspect against 16:9, larger over smaller: 4:3 gives
    // (16/9)/(4/3) = 1.333 and 2:1 gives 2/(16/9) = 1.125, so it doesn't fall below 1.
    for (const Case& c : {Case{1280, 720, 1.0f}, Case{1024, 768, 4.0f / 3.0f}, Case{1440, 720, 1.125f}}) {
        engine::Screen::SetSize(c.w, c.h);
        title->UpdateBg();
        EXPECT_NEAR(title->Bg->transform()->localScale().x, c.scale, 1e-5f) << c.w << "x" << c.h;
    }
    // The screen size is global, so it is put back for the tests that follow.
    engine::Screen::Reset();
}

}  // namespace

namespace {

TEST_F(LobbyMainTest, TheBackKeyAsksBeforeQuittingAndSavesOnYes) {
    ASSERT_TRUE(EnterLobby());
    Frames(5);
    ASSERT_EQ(Box(), nullptr);
    engine::Input::PostKeyPress(engine::KeyCode::Escape);
    Frames(3);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Content->text(), STRING::Get("txt_exit_game"));
    Answer(false);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // Changed in memory only; after User::Clear the 41 can come back only from what the quit
    // stored.
    USER::Data().TotalPlayCount = 41;
    engine::Input::PostKeyPress(engine::KeyCode::Escape);
    Frames(3);
    Answer(true);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // the quit saved the profile first
    User::Clear();
    EXPECT_EQ(USER::Data().TotalPlayCount, 41);
}

}  // namespace
