/*
 * Checks the game's online managers from the outside: server time, server functions, cloud save
 * and load, sign-in with scores, and the store page. Tests that need exact server replies install
 * a scripted cloud; the save and sign-in tests run on the services the runtime fixture leaves in
 * place, with their data under a temporary folder. Cloud replies are posted to the main thread, so
 * a test starts a request, runs frames, and then reads what the callback stored. Refused requests
 * are the exception: their callbacks run before the call returns, which the tests check by running
 * no frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/services/CloudStore.h"
#include "engine/services/LocalCloud.h"
#include "engine/services/Services.h"
#include "core/UtilTime.h"
#include "profile/FirebaseManager.h"
#include "profile/Server.h"
#include "profile/SocialServiceManager.h"
#include "profile/StoreHelper.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

// A cloud whose server functions answer what the test says, one frame later.
class ScriptedCloud final : public engine::CloudService {
public:
    // Read when the posted reply runs, not when Call is made, so a value set between the request
    // and the next frame still decides the answer.
    bool callOk = true;
    // Empty stands for a call that ended without any result, which differs from a result that is
    // present but lacks the data entry.
    std::optional<json> callResult;
    int calls = 0;

    void CheckAvailable(Done done) override { engine::MainThread::Post([done] { done(true); }); }
    // No sign-in succeeds on this cloud and CurrentUser is empty, so it suits tests of server
    // functions but not of saving or loading.
    void SignIn(const std::string&, const std::string&, SignedIn done) override {
        engine::MainThread::Post([done] { done(false, std::nullopt); });
    }
    std::optional<engine::CloudUser> CurrentUser() const override { return std::nullopt; }
    void SignOut() override {}
    void SetUserChangedListener(std::function<void()>) override {}
    void Read(const std::string&, ReadDone done) override { engine::MainThread::Post([done] { done(false, std::nullopt); }); }
    void ReadLast(const std::string&, const std::string&, int, ReadDone done) override {
        engine::MainThread::Post([done] { done(false, std::nullopt); });
    }
    void Write(const std::string&, const std::string&, Done done) override { engine::MainThread::Post([done] { done(false); }); }
    void WriteServerTimestamp(const std::string&, Done done) override { engine::MainThread::Post([done] { done(false); }); }
    void Call(const std::string&, std::optional<json>, CallDone done) override {
        ++calls;
        // The task holds a bare pointer to this cloud. A test must run the frame that delivers the
        // reply before it installs another cloud, as the case loops below do.
        engine::MainThread::Post([this, done] {
            // A failed call also passes one error text, while a successful one passes an empty
            // list.
            done(callOk, callResult, callOk ? std::vector<std::string>{} : std::vector<std::string>{"internal"});
        });
    }
    void LogEvent(const std::string&, const Parameters&) override {}
};

class OnlineServicesTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::Application::SetDataPathOverride(folder.path());
    }
    // The data path stays on the temporary folder until the base class has finished its tear-down,
    // and the override is lifted last.
    void TearDown() override {
        RuntimeFixture::TearDown();
        engine::Application::SetDataPathOverride({});
    }

    // Ownership passes to Services, so the returned reference is good only until the next cloud is
    // installed. Tests keep it to change the scripted answers afterwards.
    ScriptedCloud& UseScriptedCloud() {
        auto cloud = std::make_unique<ScriptedCloud>();
        ScriptedCloud& ref = *cloud;
        engine::Services::SetCloud(std::move(cloud));
        return ref;
    }

    // The inner object is dumped to text first, so the data entry is a string that itself holds
    // JSON, not a nested map. A nested map would be refused as a data entry that is no text.
    static json TimeReply(std::int64_t ms) { return json{{"data", json{{"Valid", true}, {"ServerTime", ms}}.dump()}}; }

    testing_support::TempFolder folder{"online"};
};

TEST_F(OnlineServicesTest, ServerTimeRunsOnTheUnscaledClockFromTheMomentOfTheReply) {
    ScriptedCloud& cloud = UseScriptedCloud();
    const std::int64_t t = 1'800'000'000'000;
    cloud.callResult = TimeReply(t);
    // 250 frames of 0.02 s put start-up 5 s in the past. A clock that counted from start-up
    // instead of from the reply would then read 5,000 ms too much in the first check.
    Frames(250, 0.02f);  // 5 s after start-up
    // Empty means that no answer has come yet, which keeps a missing callback apart from an answer
    // of false.
    std::optional<bool> loaded;
    Server::Inst()->LoadData([&](bool ok) { loaded = ok; });
    EXPECT_FALSE(SERVER::Valid()) << "invalid until the reply";
    // One frame delivers the posted reply. No unscaled time may be added by then, as the next
    // check expects exactly t.
    Frames(1);
    ASSERT_EQ(loaded, true);
    EXPECT_TRUE(SERVER::Valid());
    EXPECT_EQ(Util::DateTimeToMs(SERVER::UtcNow()), t);

    // With a time scale of 0 the scaled clock stands still, so a server clock built on it would
    // stay at t. 500 frames of 0.02 s must still add 10,000 ms.
    engine::Time::SetTimeScale(0);
    Frames(500, 0.02f);  // ten unscaled seconds, paused
    EXPECT_EQ(Util::DateTimeToMs(SERVER::UtcNow()), t + 10'000);
    EXPECT_EQ(SERVER::UtcToday(), SERVER::UtcNow().Date());
}

// Each case breaks the reply at a different step: the call itself, the shape of the result, the
// type of its data entry, or the JSON inside the text. All must end alike, with the answer false
// and a usable but invalid clock.
TEST_F(OnlineServicesTest, AFailedOrMisshapenTimeReplyLeavesTheDeviceClockMarkedInvalid) {
    struct Case {
        const char* what;
        bool callOk;
        std::optional<json> result;
    };
    const Case cases[] = {
        {"the call failed", false, std::nullopt},
        {"the data entry is no text", true, json{{"data", 5}}},
        {"the result has no data entry", true, json{{"other", "x"}}},
        {"the result is no map", true, json("text")},
        {"the data text is no JSON", true, json{{"data", "{not json"}}},
    };
    for (const Case& c : cases) {
        ScriptedCloud& cloud = UseScriptedCloud();
        cloud.callOk = c.callOk;
        cloud.callResult = c.result;
        // Taken before the request as the reference for the fallback clock. Real time passes
        // between this reading and the check, hence the tolerance of 2,000 ms instead of equality.
        const std::int64_t before = engine::CloudStore::NowMilliseconds();
        std::optional<bool> loaded;
        Server::Inst()->LoadData([&](bool ok) { loaded = ok; });
        Frames(1);
        EXPECT_EQ(loaded, false) << c.what;
        EXPECT_FALSE(SERVER::Valid()) << c.what;
        EXPECT_NEAR(static_cast<double>(Util::DateTimeToMs(SERVER::UtcNow())), static_cast<double>(before), 2'000) << c.what;
    }
}

// Success and text are checked apart. A missing result and an empty data text both count as
// success without text, while a result that is present but has no text under data counts as a
// failure, even though the call itself went through.
TEST_F(OnlineServicesTest, ServerFunctionResultsAreReadAsTheirDataText) {
    struct Case {
        const char* what;
        bool callOk;
        std::optional<json> result;
        bool ok;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"a data text", true, json{{"data", "hello"}}, true, "hello"},
        {"no result", true, std::nullopt, true, std::nullopt},
        {"an empty data text", true, json{{"data", ""}}, true, std::nullopt},
        {"a data entry that is no text", true, json{{"data", json::array()}}, false, std::nullopt},
        {"a map without data", true, json::object(), false, std::nullopt},
        {"a result that is no map", true, json(3), false, std::nullopt},
        {"a failed call", false, std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        ScriptedCloud& cloud = UseScriptedCloud();
        cloud.callOk = c.callOk;
        cloud.callResult = c.result;
        // The outer optional tells whether the callback ran at all, and the inner one whether it
        // carried a text. The ASSERT below must come before the answer is dereferenced.
        std::optional<std::pair<bool, std::optional<std::string>>> answer;
        FirebaseManager::Inst()->CallFunctions("Any", std::nullopt, FirebaseManager::FunctionDone([&](bool ok, std::optional<std::string> text) {
            answer.emplace(ok, text);
        }));
        Frames(1);
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(answer->first, c.ok) << c.what;
        EXPECT_EQ(answer->second, c.text) << c.what;
    }
}

TEST_F(OnlineServicesTest, SaveAndLoadNeedAUserAndNonEmptyJsonAndAnEmptyNodeLoadsAnEmptySnapshot) {
    FirebaseManager* cloud = FirebaseManager::Inst();
    std::optional<bool> inited;
    // Init answers a frame later and must have succeeded before the manager counts as activated;
    // the steps below build on that.
    cloud->Init([&](bool ok) { inited = ok; });
    Frames(1);
    ASSERT_EQ(inited, true);
    ASSERT_TRUE(FirebaseManager::Activated);

    std::vector<bool> answers;
    // No frame runs between these two calls and the check, so the refusals must arrive inside the
    // calls themselves.
    cloud->SetAsync(R"({"Gold":1})", [&](bool ok) { answers.push_back(ok); });
    cloud->GetAsync([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "without a user both answer false at once";

    std::optional<std::string> id;
    cloud->SetupAuth("the-players-code", [&](std::optional<std::string> user) { id = user; });
    // Signing in takes more than a single posted reply, so two frames run before the user id is
    // expected.
    Frames(2);
    ASSERT_TRUE(id);
    EXPECT_TRUE(cloud->IsValidUser());

    answers.clear();
    cloud->SetAsync("", [&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Opens the database file that the running service writes to, so that logged events can be
    // counted without going through the manager.
    auto store = engine::CloudStore::Open(folder / "services" / "cloud.sqlite");
    EXPECT_EQ(store->EventCount("SetAsync"), 0) << "a refused save logs no event";

    std::optional<bool> loaded;
    cloud->GetAsync([&](bool ok) { loaded = ok; });
    Frames(1);
    ASSERT_EQ(loaded, true);
    // Loading an empty node is a success: the snapshot exists, but its RawJson is empty. Callers
    // must check both levels before they use the text.
    ASSERT_TRUE(FirebaseManager::LoadedData);
    EXPECT_FALSE(FirebaseManager::LoadedData->RawJson) << "the node holds nothing yet";

    std::optional<bool> saved;
    cloud->SetAsync(R"({"Gold":7})", [&](bool ok) { saved = ok; });
    Frames(1);
    ASSERT_EQ(saved, true);
    cloud->GetAsync([&](bool) {});
    Frames(1);
    EXPECT_EQ(FirebaseManager::LoadedData->RawJson, R"({"Gold":7})");
    // Three saves were asked for, but the one without a user and the one with empty text were
    // refused, so one event remains. Of the three loads, the two made after sign-in are logged.
    EXPECT_EQ(store->EventCount("SetAsync"), 1);
    EXPECT_EQ(store->EventCount("GetAsync"), 2);
    FirebaseManager::ClearLoadedData();
    EXPECT_FALSE(FirebaseManager::LoadedData);
}

TEST_F(OnlineServicesTest, SignInSignsInToTheCloudWithTheGameServicesCode) {
    // The cloud is started first, because the login below is expected to sign the player in to it
    // as well.
    FirebaseManager::Inst()->Init([](bool) {});
    Frames(1);
    SocialServiceManager* social = SocialServiceManager::Inst();
    std::vector<bool> answers;
    // A refused report says so twice: through the return value and through the callback, which
    // runs before ReportScore returns.
    EXPECT_FALSE(social->ReportScore("board", 10, [&](bool ok) { answers.push_back(ok); }));
    EXPECT_EQ(answers, std::vector<bool>{false}) << "logged out: false at once";

    social->Login([&](bool ok) { answers.push_back(ok); });
    // The login goes on to the cloud sign-in with the code it obtained, so several frames run
    // before both managers are checked.
    Frames(5);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(SocialServiceManager::IsLogin());
    EXPECT_TRUE(FirebaseManager::Inst()->IsValidUser()) << "the auth code signed the player in to the cloud";

    // Here the return value means only that the report was accepted; its callback adds to the
    // answers separately.
    EXPECT_TRUE(social->ReportScore("board", 10, [&](bool ok) { answers.push_back(ok); }));
    EXPECT_TRUE(social->ReportScore("board", 4, [&](bool ok) { answers.push_back(ok); }));
    std::vector<engine::GameServices::Score> scores;
    social->LoadScores("board", [&](std::vector<engine::GameServices::Score> found) { scores = std::move(found); });
    Frames(1);
    // Reports of 10 and then 4 to the same board leave one entry with 10, so a later, lower score
    // neither replaces the best one nor adds a row.
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].score, 10) << "the best score counts";
}

TEST_F(OnlineServicesTest, TheStorePageOfAnEmptyIdIsTheGamesOwn) {
    // The capture must exist before the call, since the address that would be opened is observed
    // through the log.
    engine::LogCapture log;
    StoreHelper::OpenStore("");
    EXPECT_TRUE(log.Contains("market://details?id=" + engine::Application::Identifier()));
}

}  // namespace
