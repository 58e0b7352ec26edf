// The lobby's options window over a cloud of the test's own: a switch saves only a change,
// the quality change restarts after its message, the cloud buttons follow the sign-in, a
// cloud save stamps the profile only on success, and a cloud load is applied only on the
// confirmed OK (declined, unstamped and unreadable downloads are dropped), with its rows to
// be granted emptied. Its look is kept as build/options-main.png and options-signed-out.png.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/STRING.h"
#include "core/UtilTime.h"
#include "engine/net/Reachability.h"
#include "engine/render/Texture.h"
#include "engine/services/CloudService.h"
#include "game/screens/ScreensFixture.h"
#include "profile/FirebaseManager.h"
#include "profile/User.h"
#include "screens/UIWindowOpening.h"
#include "screens/UIWindowOption.h"
#include "support/WorldScene.h"
#include "ui/UIWindowNotice.h"
#include "ui/UIWindowWaiting.h"

namespace {

using screens_test::DrawnScreensFixture;

// A cloud that is up, has the user "uid-42" signed in (unless told otherwise), keeps what is
// written and answers a read with what it is given; an answer waits when hold is set.
class StubCloud final : public engine::CloudService {
public:
    // Read afresh at each call, so a test can flip it at any time. SignIn only reports it and
    // never sets it: after SignOut a new SignIn still fails until the test puts it back to true.
    bool signedIn = true;
    // Looked at when the answer runs, not when Write is called, so it can still be changed while
    // an answer is held. The same goes for readOk.
    bool writeOk = true;
    bool hold = false;
    bool readOk = true;
    // One record for every path, as Read and Write ignore the path they are given. When it is
    // empty, a read still succeeds but brings no value, which is a different case from readOk
    // being false.
    std::optional<std::string> stored;
    // Held answers in the order they were asked for. The stub neither runs nor removes them: the
    // test calls them itself, and must do so while the stub is alive, since they capture this.
    std::vector<std::function<void()>> held;

    void CheckAvailable(Done done) override { done(true); }
    void SignIn(const std::string&, const std::string&, SignedIn done) override { done(signedIn, CurrentUser()); }
    std::optional<engine::CloudUser> CurrentUser() const override {
        if (!signedIn) return std::nullopt;
        engine::CloudUser user;
        user.id = "uid-42";
        return user;
    }
    void SignOut() override { signedIn = false; }
    // The listener is dropped, so a change of signedIn tells nobody. It is seen only when
    // CurrentUser or SignIn is next asked, and a test that needs a signed-out window sets it
    // before opening one.
    void SetUserChangedListener(std::function<void()>) override {}
    // A failed read hands over no value even when a record is stored, so the caller cannot pick up
    // data from a failure.
    void Read(const std::string&, ReadDone done) override {
        Answer([this, done = std::move(done)] { done(readOk, readOk ? stored : std::nullopt); });
    }
    // Answers with a failure straight away and takes no notice of hold, as do WriteServerTimestamp
    // and Call below.
    void ReadLast(const std::string&, const std::string&, int, ReadDone done) override { done(false, std::nullopt); }
    // The json is copied into the answer because the caller's string may be gone by the time a
    // held answer runs. The record changes only in that answer and only with writeOk, so a failed
    // upload leaves the former copy in place.
    void Write(const std::string&, const std::string& json, Done done) override {
        Answer([this, json, done = std::move(done)] {
            if (writeOk) stored = json;
            done(writeOk);
        });
    }
    void WriteServerTimestamp(const std::string&, Done done) override { done(false); }
    void Call(const std::string&, std::optional<nlohmann::json>, CallDone done) override { done(false, std::nullopt, {}); }
    void LogEvent(const std::string&, const Parameters&) override {}

private:
    // Without hold the callback runs before Read or Write returns, so a test can check the outcome
    // on its next line without running frames.
    void Answer(std::function<void()> answer) {
        if (hold) {
            held.push_back(std::move(answer));
        } else {
            answer();
        }
    }
};

class OptionWindowTest : public DrawnScreensFixture {
protected:
    void SetUp() override {
        DrawnScreensFixture::SetUp();
        auto cloud = std::make_unique<StubCloud>();
        // Taken before the move, which leaves cloud null. Services owns the stub from then on, so
        // cloud_ is good only as long as that cloud stays installed.
        cloud_ = cloud.get();
        engine::Services::SetCloud(std::move(cloud));
        // Fixes the reported network to a local connection, so the result does not depend on the
        // machine that runs the test.
        engine::Reachability::SetOverride(engine::NetworkReachability::LocalArea);
    }
    void TearDown() override {
        // The override is static state and would carry over into later tests of the same process
        // if it stayed set.
        engine::Reachability::SetOverride(std::nullopt);
        DrawnScreensFixture::TearDown();
    }

    // The lobby with the game services and the cloud signed in, as the title's start leaves them.
    bool EnterSignedIn(const std::function<void(UserData&)>& profile = nullptr) {
        if (!EnterLobby(profile)) return false;
        games_->signedIn = true;
        // Init is skipped when the manager is already active. Its callback is ignored because the
        // wait below looks at the state itself, and needs a valid user besides the activation.
        if (!FirebaseManager::Activated) FirebaseManager::Inst()->Init([](bool) {});
        return RunUntil([] { return FirebaseManager::Activated && FirebaseManager::Inst()->IsValidUser(); });
    }
    static UIWindowOption* Open() { return UIWindowManager::Show<UIWindowOption>(); }
    // whether a save reached the store since the last call (the stored save is taken away)
    static bool Saved() {
        // Deleting the key makes each call cover only the time since the one before: after one
        // save, two calls in a row give true and then false.
        engine::PreferenceStore& store = engine::PreferenceStore::Shared();
        const bool saved = store.HasKey(User::kSaveKey);
        store.DeleteKey(User::kSaveKey);
        return saved;
    }
    // A null reference counts as not shown. Only the object's own flag is read, so a hidden parent
    // makes no difference.
    static bool Shown(const engine::Ref<engine::RectTransform>& rect) { return rect && rect->gameObject()->activeSelf(); }
    // Any answer other than OK closes the box. The ASSERT leaves only this helper, not the test
    // that called it, so the test goes on to its next line after a failure.
    static void Answer(eMessageResultType answer) {
        UIWindowMessage* box = Box();
        ASSERT_NE(box, nullptr);
        answer == eMessageResultType::OK ? box->OnOK() : box->Close();
    }
    // a cloud copy of the current profile, as a phone saved it at stamp
    static std::string CloudCopy(const std::string& stamp, int gold) {
        // The live profile is changed just long enough to be written out, then put back. With 100
        // gold in the profile and 5000 asked for, the copy says 5000 and the profile 100 again, so
        // the gold alone tells whether a load was applied.
        const std::int64_t kept = USER::Data().GetGold();
        USER::Data().SetGold(gold);
        std::string json = USER::ToJson(stamp);
        USER::Data().SetGold(kept);
        return json;
    }

    StubCloud* cloud_ = nullptr;
};

TEST_F(OptionWindowTest, OpeningSavesNothingAndEachChangeSavesOnce) {
    ASSERT_TRUE(EnterLobby([](UserData& user) { user.Option.IsSound = true; }));
    // Throws away whatever the start-up saved, so that the next check sees the opening alone.
    Saved();
    UIWindowOption* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Saved()) << "opening saves nothing";
    EXPECT_TRUE(Shown(window->SoundFxOn));
    EXPECT_FALSE(Shown(window->SoundFxOff));
    EXPECT_EQ(window->LanguageText->text(), STRING::Get("txt_eng"));

    struct Case {
        const char* name;
        // A setter and the option it must change are kept as a pair of member pointers, so one
        // loop can drive all three switches.
        void (UIWindowOption::*set)(bool);
        bool UserOption::*value;
    };
    for (const Case& c : {Case{"sound", &UIWindowOption::OnSoundFx, &UserOption::IsSound},
                          Case{"music", &UIWindowOption::OnMusic, &UserOption::IsMusic},
                          Case{"joystick", &UIWindowOption::OnFixJoystick, &UserOption::IsFixJoystick}}) {
        SCOPED_TRACE(c.name);
        // Starts from the current value and so does not depend on the defaults. The calls go was,
        // !was, was: no save, a save, a save, and the option ends as it began.
        const bool was = USER::Option().*c.value;
        (window->*c.set)(was);
        EXPECT_FALSE(Saved()) << "the same value again saves nothing";
        (window->*c.set)(!was);
        EXPECT_TRUE(Saved());
        EXPECT_EQ(USER::Option().*c.value, !was);
        (window->*c.set)(was);
        EXPECT_TRUE(Saved()) << "and back again saves a second time";
    }
    EXPECT_FALSE(Box()) << "only the quality asks";

    window->OnOpening();
    EXPECT_TRUE(UIWindowManager::IsShow<UIWindowOpening>()) << "the prologue plays again from the lobby";
}

TEST_F(OptionWindowTest, TheQualityChangeShowsItsMessageAndAnyAnswerRestartsWithIt) {
    ASSERT_TRUE(EnterLobby([](UserData& user) { user.Option.Spec = eSpec::High; }));
    UIWindowOption* window = Open();
    ASSERT_NE(window, nullptr);
    Saved();
    window->OnHighSpec(false);
    EXPECT_TRUE(Shown(window->HighResolutionOff)) << "the switch shows the new state under the message";
    EXPECT_EQ(USER::Option().Spec, eSpec::High) << "nothing stored before the answer";
    EXPECT_FALSE(Saved());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Content->text(), STRING::Get("txt_game_return_start_scene"));
    // Cancel is the telling answer here: the message offers no way back, so closing it must store
    // Low and restart just as OK would.
    Answer(eMessageResultType::Cancel);
    EXPECT_EQ(USER::Option().Spec, eSpec::Low);
    EXPECT_TRUE(RunUntil([] { return Active() == "Intro"; })) << "the start-up applies the quality";
    EXPECT_EQ(USER::Option().Spec, eSpec::Low) << "kept across the restart";
}

TEST_F(OptionWindowTest, TheCloudButtonsFollowTheSignInAndTheIdIsCopiedOnlyWhenThereIsOne) {
    // Both sign-ins are refused before the lobby is entered, so the window opens with no user at
    // all.
    cloud_->signedIn = false;
    games_->answersSignIn = false;
    ASSERT_TRUE(EnterLobby());
    UIWindowOption* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->BtnSave->interactable());
    EXPECT_FALSE(window->BtnLoad->interactable());
    EXPECT_FALSE(window->BtnCopyUID->interactable());
    EXPECT_FALSE(Shown(window->RectUID));
    Frames(3);
    engine::Texture2D frame(1, 1);
    testing_support::SaveShot("options-signed-out.png", frame);

    // Called directly although its button is disabled: the handler itself has to refuse and show
    // the notice. The save and load handlers below are called past their buttons for the same
    // reason.
    window->OnCopyUID();
    ASSERT_TRUE(NOTICE::IsShow());
    // Searches for the text instead of comparing the whole label, so other words around it do not
    // matter.
    EXPECT_NE(UIWindowManager::Find<UIWindowNotice>()->gameObject()->GetComponentInChildren<engine::Label>()->text().find(
                  STRING::Get("txt_social_aos_login_fail")),
              std::string::npos);
    window->OnSaveData();
    window->OnLoadData();
    EXPECT_FALSE(Box()) << "signed out: no request and no message";
    EXPECT_FALSE(cloud_->stored);
}

TEST_F(OptionWindowTest, ACloudSaveStampsTheProfileOnlyWhenTheUploadSucceeds) {
    ASSERT_TRUE(EnterSignedIn());
    UIWindowOption* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->BtnSave->interactable());
    EXPECT_TRUE(Shown(window->RectUID));
    EXPECT_EQ(window->UIDText->text(), "uid-42");
    Frames(3);
    engine::Texture2D frame(1, 1);
    testing_support::SaveShot("options-main.png", frame);

    // The failing upload goes first, while the profile has no stamp yet. After a successful one
    // the check for an empty stamp could not hold.
    cloud_->writeOk = false;
    window->OnSaveData();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Content->text(), STRING::Get("txt_social_save_confirm"));
    // With hold off, the upload fails inside this call, so the box found on the next line is
    // already the error message.
    Answer(eMessageResultType::OK);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Content->text(), STRING::Get("txt_social_save_error"));
    EXPECT_TRUE(USER::Data().ServerSavedTime.empty()) << "a failed upload leaves no stamp";
    EXPECT_FALSE(UIWindowWaiting::IsWaiting());
    Answer(eMessageResultType::OK);

    cloud_->writeOk = true;
    // From here the answer has to be released by hand, which gives the test a moment in which the
    // upload is still under way.
    cloud_->hold = true;
    window->OnSaveData();
    Answer(eMessageResultType::OK);
    EXPECT_TRUE(UIWindowWaiting::IsWaiting()) << "busy until the answer";
    ASSERT_EQ(cloud_->held.size(), 1u);
    // Plays the late reply of the cloud: it stores the json and reports success within this one
    // call, so the waiting sign must be gone without a frame in between.
    cloud_->held.front()();
    EXPECT_FALSE(UIWindowWaiting::IsWaiting());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Content->text(), STRING::Get("txt_social_save_complete"));
    ASSERT_TRUE(cloud_->stored);
    EXPECT_FALSE(USER::Data().ServerSavedTime.empty());
    // Compares the stamp inside the uploaded text with the one in the live profile. A stamp made
    // twice, once for the copy and once for the profile, could differ and would fail here.
    EXPECT_NE(cloud_->stored->find("\"ServerSavedTime\":\"" + USER::Data().ServerSavedTime + "\""), std::string::npos)
        << "the live profile takes the uploaded copy's stamp";
}

TEST_F(OptionWindowTest, ACloudLoadIsAppliedOnlyOnTheConfirmedOkAndEveryOtherEndDropsIt) {
    ASSERT_TRUE(EnterSignedIn([](UserData& user) { user.SetGold(100); }));
    const std::string stamp = "1734780000000";  // 2024-12-21 11:20 UTC
    struct Case {
        const char* name;
        std::optional<std::string> record;
        bool readOk;
        const char* message;  // the first message, none for none
    };
    // Every copy carries 5000 gold against the profile's 100, so one that is applied by mistake
    // shows in the gold check after the restart.
    const std::string unstamped = CloudCopy("", 5000);
    // Each case ends at a different point: the read, a missing record, the parsing, the save time,
    // and the player's own answer. Only the last gets as far as the question.
    const std::vector<Case> declined = {
        {"read fails", std::nullopt, false, "txt_social_load_error"},
        {"nothing stored", std::nullopt, true, "txt_social_load_error"},
        {"not a profile", std::string(R"({"Gold":"lots"})"), true, "txt_social_load_error"},
        {"no save time", unstamped, true, nullptr},
        {"cancelled", CloudCopy(stamp, 5000), true, "txt_social_load_confirm"},
    };
    for (const Case& c : declined) {
        SCOPED_TRACE(c.name);
        cloud_->stored = c.record;
        cloud_->readOk = c.readOk;
        UIWindowOption* window = Open();
        ASSERT_NE(window, nullptr);
        window->OnLoadData();
        EXPECT_FALSE(UIWindowWaiting::IsWaiting());
        // The copy may be waiting only while the confirm question is open. In the case with a null
        // message no box is expected, and the && then stops before the text is compared.
        EXPECT_EQ(FirebaseManager::LoadedData.has_value(), Box() && c.message == std::string("txt_social_load_confirm"))
            << "dropped at once, except while asking";
        if (!c.message) {
            EXPECT_FALSE(Box());
        } else {
            ASSERT_NE(Box(), nullptr);
            EXPECT_NE(Box()->Content->text().find(STRING::Get(c.message)), std::string::npos);
            // Cancel serves both kinds of box: it puts away an error message and declines the
            // confirm question.
            Answer(eMessageResultType::Cancel);
        }
        EXPECT_FALSE(FirebaseManager::LoadedData);
        window->Close();
    }
    // a later restart (a quality change, a language) finds no waiting copy
    Loading<UIWindowLoadingMain>::NowLoading(eScene::Load);
    // The restart is the moment at which a waiting copy would be applied, so the gold is checked
    // only after it.
    ASSERT_TRUE(RunUntil([] { return Active() == "Intro"; }));
    EXPECT_EQ(USER::Data().GetGold(), 100);

    ASSERT_TRUE(ReenterLobby());
    // Set on the live profile only so that CloudCopy writes the rows into the copy, then cleared
    // again. Any row found at the end could therefore have come only from the copy.
    USER::Data().RestoreDatas = {"3001", "3002"};
    cloud_->stored = CloudCopy(stamp, 5000);  // a tampered copy with rows to be granted
    USER::Data().RestoreDatas.clear();
    UIWindowOption* window = Open();
    window->OnLoadData();
    ASSERT_NE(Box(), nullptr);
    const std::string asked = Box()->Content->text();
    EXPECT_NE(asked.find(STRING::Get("txt_social_load_confirm")), std::string::npos);
    // The expected text is worked out from the same stamp and turned to local time here, so the
    // test holds in any time zone.
    const std::optional<engine::DateTime> when = Util::TicksToDateTime(stamp);
    ASSERT_TRUE(when);
    EXPECT_NE(asked.find(STRING::GetFormat("txt_social_load_saved_game", when->ToLocalTime())), std::string::npos)
        << "the save time in local time";
    Answer(eMessageResultType::OK);
    // The OK does not end the matter by itself: the test waits for the start-up scene before it
    // expects 5000 gold in the profile.
    ASSERT_TRUE(RunUntil([] { return Active() == "Intro"; }));
    EXPECT_EQ(USER::Data().GetGold(), 5000) << "the confirmed copy replaced the profile";
    EXPECT_TRUE(USER::Data().RestoreDatas.empty()) << "only a store-verified purchase queues rows to grant";
    EXPECT_FALSE(FirebaseManager::LoadedData) << "taken once";
}

}  // namespace
