/*
 * Runs the rewarded ad path from start-up to the reward callback on the local ads service, with a
 * scripted presenter in place of the consent form and the ad screen. StartAds installs the service
 * and creates the manager, which asks for consent and begins the first load; Request then asks for
 * an ad and collects the answers. Consent is kept in a file in the test's folder, while the
 * presenter is replaced by every SetUp, so a test can act out several runs of the game and still
 * count each run's calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/resources/Settings.h"
#include "engine/runtime/MainThread.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Services.h"
#include "profile/AdMobManager.h"
#include "profile/AdsHelper.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace {

using Outcome = engine::AdPresenter::Outcome;

// Consent and ads as the test scripts them; an ad ends one frame after it is shown.
class ScriptedPresenter final : public engine::AdPresenter {
public:
    // Three states: true, false, and empty for a form that fails to give a decision.
    std::optional<bool> consent = true;
    Outcome outcome = Outcome::Watched;
    int consentAsked = 0;
    int shown = 0;

    void AskConsent(std::function<void(std::optional<bool>)> done) override {
        ++consentAsked;
        // The answer is copied when the form is asked for, so a later change of the field affects
        // the next form and not the one under way. Present does the same with its outcome.
        engine::MainThread::Post([done, answer = consent] { done(answer); });
    }
    void Present(engine::AdKind, float, std::function<void(Outcome)> done) override {
        ++shown;
        engine::MainThread::Post([done, answer = outcome] { done(answer); });
    }
};

class RewardedAdsTest : public testing_support::RuntimeFixture {
protected:
    // Tests also call this in the middle of a body, after a runtime reset, to start another run.
    // The presenter and its counters begin anew, but folder is a member and keeps its files.
    void SetUp() override {
        RuntimeFixture::SetUp();
        presenter = std::make_shared<ScriptedPresenter>();
    }

    // Makes the ads manager on the local ads service and runs its start-up.
    // Returns the start-up's answer; the first load is under way then when ads may load.
    std::optional<bool> StartAds(std::optional<bool> consent, const std::string& unit = "unit-rewarded", bool freshConsent = true) {
        // Without this, a decision stored by an earlier run would be used and the presenter would
        // not be asked.
        if (freshConsent) std::filesystem::remove(folder / "consent.json");
        presenter->consent = consent;
        // The unit id and the service must be in place before Create, which starts the ads up on
        // them.
        engine::Settings::Override("ads", "rewardUnitAos", unit);
        engine::LocalAds::Options options;
        options.loadSeconds = 0.1f;
        engine::Services::SetAds(std::make_unique<engine::LocalAds>(options, folder / "consent.json", presenter));
        std::optional<bool> started;
        AdMobManager::Create([&](bool ok) { started = ok; });
        // Start-up takes several posted steps. The loop stops at the first answer and gives up
        // after ten frames, in which case the result stays empty and the caller's comparison
        // fails.
        for (int i = 0; i < 10 && !started; ++i) Frames(1);
        Frames(1);  // the service's start report loads the first ads
        return started;
    }

    // Returns every answer received, so a request answered twice or not at all shows up as a list
    // of the wrong length.
    std::vector<bool> Request(int frames = 30) {
        // Shared with the callback, which may be held past this method when an ad gives no answer
        // within the frames run here.
        auto answers = std::make_shared<std::vector<bool>>();
        AdsHelper::ShowReward([answers](bool earned) { answers->push_back(earned); });
        Frames(frames);
        return *answers;
    }

    std::shared_ptr<ScriptedPresenter> presenter;
    testing_support::TempFolder folder{"ads"};
};

TEST_F(RewardedAdsTest, EveryRequestAnswersOnceAsItsAdEnds) {
    struct Case {
        const char* what;
        std::optional<bool> consent;
        std::string unit;
        int framesBeforeRequest;  // 0: while the first load still runs
        Outcome outcome;
        // An empty list means that the callback is not called: an ad that fails to open is shown
        // once but gives no answer, unlike one closed early, which answers false.
        std::vector<bool> answers;
        int shown;
    };
    const Case cases[] = {
        {"a ready ad watched to the end", true, "unit-rewarded", 20, Outcome::Watched, {true}, 1},
        {"a ready ad closed early", true, "unit-rewarded", 20, Outcome::ClosedEarly, {false}, 1},
        {"a ready ad that fails to open", true, "unit-rewarded", 20, Outcome::FailedToOpen, {}, 1},
        {"a request while the load runs waits, then shows", true, "unit-rewarded", 0, Outcome::Watched, {true}, 1},
        {"no consent: nothing is ever ready", false, "unit-rewarded", 20, Outcome::Watched, {false}, 0},
        {"no unit id: nothing is ever loaded", true, "", 20, Outcome::Watched, {false}, 0},
    };
    for (const Case& c : cases) {
        // Gives each case a new runtime, manager and presenter, so neither a loaded ad nor a shown
        // count carries over from the case before.
        engine::Runtime::ResetForTests();
        SetUp();
        ASSERT_EQ(StartAds(c.consent, c.unit), true) << c.what;
        presenter->outcome = c.outcome;
        // Confirms that the load is still running; otherwise the waiting case would pass on an ad
        // that was already there.
        if (c.framesBeforeRequest == 0) ASSERT_TRUE(AdMobManager::Inst()->Reward.IsRequest()) << c.what;
        Frames(c.framesBeforeRequest);
        EXPECT_EQ(Request(), c.answers) << c.what;
        EXPECT_EQ(presenter->shown, c.shown) << c.what;
    }
}

TEST_F(RewardedAdsTest, AClosedAdLoadsTheNextOneAtOnce) {
    ASSERT_EQ(StartAds(true), true);
    // Lets the first load finish, so the first request meets a ready ad.
    Frames(20);
    presenter->outcome = Outcome::Watched;
    // The frames run inside Request leave time for the ad to end and the next one to load. The
    // test asks for no load itself, so the second answer depends on the reload made when the first
    // ad closed.
    EXPECT_EQ(Request(), std::vector<bool>{true});
    EXPECT_EQ(Request(), std::vector<bool>{true}) << "the second request finds the reloaded ad";
    EXPECT_EQ(presenter->shown, 2);
}

TEST_F(RewardedAdsTest, ConsentIsAskedOnceAndAFailingFormAnswersTheStartUpFalse) {
    // An empty consent stands for the failing form; start-up must answer false rather than leave
    // the caller waiting.
    EXPECT_EQ(StartAds(std::nullopt), false) << "a form that fails";
    engine::Runtime::ResetForTests();
    SetUp();
    EXPECT_EQ(StartAds(true), true);
    // The count is 1 and not 2 because SetUp made a new presenter after the failed run.
    EXPECT_EQ(presenter->consentAsked, 1);
    std::optional<bool> again;
    // No frame runs before the check, so the callback has to be called inside Create.
    AdMobManager::Create([&](bool ok) { again = ok; });
    EXPECT_EQ(again, true) << "a second Create answers at once";

    engine::Runtime::ResetForTests();
    SetUp();
    // Passing false keeps the consent file written by the run above, so start-up succeeds on the
    // stored decision and the new presenter is not asked.
    EXPECT_EQ(StartAds(true, "unit-rewarded", false), true);
    EXPECT_EQ(presenter->consentAsked, 0) << "the decision is remembered across runs";
}

}  // namespace
