/*
 * Starts a server process for each test and checks it from two sides: raw HTTP requests that must
 * get exact status codes, and the engine's cloud clients doing the same work through callbacks.
 * The fixture owns a temporary folder, the process and a sign-in helper, and the tests build on
 * these. The parameterised fixture runs one round trip through both the embedded and the remote
 * client. Client answers arrive only while the test pumps, so each asynchronous step is a call
 * followed by PumpUntil on a variable that its callback sets.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>

#include "engine/services/CloudFunctions.h"
#include "engine/services/CloudStore.h"
#include "engine/services/LocalCloud.h"
#include "engine/services/RemoteCloud.h"
#include "support/CloudServerProcess.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using testing_support::CloudServerProcess;
using testing_support::PumpUntil;
using testing_support::TempFolder;

class CloudServerTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, and a server that does not come up ends the set-up, so no
        // test body runs against a dead port.
        RuntimeFixture::SetUp();
        server = std::make_unique<CloudServerProcess>(folder / "server.sqlite", 4096);
        ASSERT_TRUE(server->Running()) << "onair-cloud did not start: " << CloudServerProcess::Binary();
    }

    // Each call makes a new client, so no connection or header carries over between requests. The
    // five-second read time-out turns a stuck server into a failed reply instead of a stuck test.
    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", server->Port());
        client.set_read_timeout(5, 0);
        return client;
    }

    // a signed-in user's token and id
    std::pair<std::string, std::string> SignIn(const std::string& credential) const {
        auto reply = Client().Post("/v1/signin", json{{"credential", credential}}.dump(), "application/json");
        EXPECT_TRUE(reply && reply->status == 200);
        json body = json::parse(reply->body);
        return {body["token"].get<std::string>(), body["userId"].get<std::string>()};
    }

    // Declared before the server on purpose: members are destroyed in reverse order, so the
    // process object goes before the folder that holds its database.
    TempFolder folder{"cloudserver"};
    std::unique_ptr<CloudServerProcess> server;
};

// Sends requests that must each be refused, then reads both users' nodes to show that none of them
// left a trace.
TEST_F(CloudServerTest, RefusesWhatItMustAndWritesNothingThen) {
    auto [token, id] = SignIn("player-one");
    auto [otherToken, otherId] = SignIn("player-two");
    const std::string own = "/v1/nodes/userDatas/" + id;
    httplib::Headers auth{{"Authorization", "Bearer " + token}};
    // A known value is stored first, so that a refused write which still got through would show as
    // a changed value at the end.
    ASSERT_EQ(Client().Put(own, auth, R"({"Gold":1})", "application/json")->status, 200);

    // One request and the status it must get; the first field only labels a failure.
    struct Case {
        const char* what;
        std::string method;
        std::string target;
        httplib::Headers headers;
        std::string body;
        int status;
    };
    // The expected codes separate the reasons: 401 for no usable identity, 403 for a valid user at
    // someone else's node, 400 for a bad path or body, 413 for size and 404 for an unknown
    // function. The large body is 5000 letters plus two quotes, 5002 bytes against the 4096 given
    // to the server in SetUp. It is valid JSON, so only its size can be at fault.
    const std::vector<Case> cases = {
        {"no token", "PUT", own, {}, "{}", 401},
        {"a made-up token", "PUT", own, {{"Authorization", "Bearer 00ff"}}, "{}", 401},
        {"a token without its scheme", "PUT", own, {{"Authorization", token}}, "{}", 401},
        {"another user's node", "PUT", "/v1/nodes/userDatas/" + otherId, auth, "{}", 403},
        {"reading another user's node", "GET", "/v1/nodes/userDatas/" + otherId, auth, "", 403},
        {"a body over the limit", "PUT", own, auth, "\"" + std::string(5000, 'x') + "\"", 413},
        {"malformed JSON", "PUT", own, auth, R"({"Gold":)", 400},
        {"a parent segment", "PUT", "/v1/nodes/userDatas/" + id + "/../" + otherId, auth, "{}", 400},
        {"an encoded separator", "PUT", "/v1/nodes/userDatas%2F" + id, auth, "{}", 400},
        {"an encoded parent segment", "PUT", "/v1/nodes/userDatas/" + id + "/%2E%2E/" + otherId, auth, "{}", 400},
        {"sign-in without a credential", "POST", "/v1/signin", {}, "{}", 401},
        {"sign-in with a credential that is no text", "POST", "/v1/signin", {}, R"({"credential":5})", 401},
        {"sign-in with a body that is no object", "POST", "/v1/signin", {}, "[1]", 400},
        {"an unknown function", "POST", "/v1/functions/Nope", auth, "{}", 404},
        {"an event without a name", "POST", "/v1/events", auth, R"({"params":{}})", 400},
    };
    for (const Case& c : cases) {
        httplib::Client client = Client();
        // GET carries no body, and a method that is neither GET nor PUT is sent as POST.
        httplib::Result reply = c.method == "GET"   ? client.Get(c.target, c.headers)
                                : c.method == "PUT" ? client.Put(c.target, c.headers, c.body, "application/json")
                                                    : client.Post(c.target, c.headers, c.body, "application/json");
        // A reply without a result has no status to read, so a transport failure stops the test
        // here.
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->status, c.status) << c.what;
    }

    // The value comes back as a string holding the node's text, so the comparison is with the
    // exact text written above, not with a parsed object.
    auto own_reply = Client().Get(own, auth);
    EXPECT_EQ(json::parse(own_reply->body)["value"], R"({"Gold":1})");
    // Read with the second user's own token, because the first user's would get 403. A null value
    // means that the node was never written.
    auto other_reply = Client().Get("/v1/nodes/userDatas/" + otherId, {{"Authorization", "Bearer " + otherToken}});
    EXPECT_TRUE(json::parse(other_reply->body)["value"].is_null()) << "no refused request wrote the other user's node";
}

TEST_F(CloudServerTest, TheServerClockAnswersTheShapeTheGameReads) {
    auto [token, id] = SignIn("player-one");
    auto reply = Client().Post("/v1/functions/Util_GetServerData", {{"Authorization", "Bearer " + token}}, "{}", "application/json");
    ASSERT_EQ(reply->status, 200);
    // Parsed twice: the reply is JSON, and its result.data field is a string that itself contains
    // JSON.
    json data = json::parse(json::parse(reply->body)["result"]["data"].get<std::string>());
    EXPECT_TRUE(data["Valid"].get<bool>());
    // Both clocks count milliseconds, so the tolerance is one minute.
    EXPECT_NEAR(static_cast<double>(data["ServerTime"].get<std::int64_t>()), static_cast<double>(engine::CloudStore::NowMilliseconds()), 60'000);
}

// The same round trip through either back-end.
class CloudRoundTrip : public CloudServerTest, public ::testing::WithParamInterface<bool> {
protected:
    // The session name becomes a file in the test's folder, so calling this twice with the same
    // name gives a second client the first one's session. The embedded client uses its own
    // database, separate from the one the server process has open.
    std::unique_ptr<engine::CloudService> MakeCloud(const std::string& session) {
        if (GetParam()) {
            return std::make_unique<engine::RemoteCloud>(engine::RemoteCloud::Options{server->Address(), 2}, folder / session);
        }
        return std::make_unique<engine::LocalCloud>(folder / "local.sqlite", folder / session, functions);
    }

    engine::CloudFunctions functions;
};

// Follows one user through sign-in, writes, a new client and sign-out, with the same expectations
// for both back-ends.
TEST_P(CloudRoundTrip, SignInSaveAndLoadAndNobodyElsesNode) {
    auto cloud = MakeCloud("session-a.json");
    std::optional<engine::CloudUser> user;
    bool answered = false;
    cloud->SignIn("credential-a", "Mina", [&](bool ok, std::optional<engine::CloudUser> signedIn) {
        EXPECT_TRUE(ok);
        user = signedIn;
        answered = true;
    });
    EXPECT_FALSE(answered) << "answers never arrive inside the call";
    ASSERT_TRUE(PumpUntil([&] { return answered; }));
    ASSERT_TRUE(user);
    const std::string node = "userDatas/" + user->id;

    // One sum records three answers: the accepted write adds 1 and each of the two refusals adds
    // 10, giving 21. A wrong answer adds 100, which ends the wait at once and fails the equality
    // check.
    int writes = 0;
    cloud->Write(node, R"({"Gold":250})", [&](bool ok) { writes += ok ? 1 : 100; });
    cloud->Write("userDatas/someone-else", "{}", [&](bool ok) { writes += ok ? 100 : 10; });
    cloud->Write(node, "not json", [&](bool ok) { writes += ok ? 100 : 10; });
    ASSERT_TRUE(PumpUntil([&] { return writes >= 21; }));
    EXPECT_EQ(writes, 21);

    // a sign-in of an earlier run counts: a new client over the same session file
    cloud.reset();
    auto again = MakeCloud("session-a.json");
    // No SignIn call is made on this client; the user must come from the session file alone.
    ASSERT_TRUE(again->CurrentUser());
    EXPECT_EQ(again->CurrentUser()->id, user->id);
    std::optional<std::string> read;
    bool readOk = false;
    again->Read(node, [&](bool ok, std::optional<std::string> json) {
        readOk = ok;
        read = json;
    });
    ASSERT_TRUE(PumpUntil([&] { return readOk; }));
    EXPECT_EQ(read, R"({"Gold":250})");

    again->SignOut();
    bool refused = false;
    // The node is the user's own and was readable a moment ago, so only the missing user can
    // explain the refusal.
    again->Read(node, [&](bool ok, std::optional<std::string>) { refused = !ok; });
    ASSERT_TRUE(PumpUntil([&] { return refused; })) << "no read without a user";
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudRoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Remote") : std::string("Embedded"); });

// Takes one client through a paused, a killed and a restarted server. Each answer is kept in an
// optional, so that "not answered yet" differs from "answered false".
TEST_F(CloudServerTest, AServerThatDiesOrHangsAnswersFalseAndTheNextAttemptWorks) {
    engine::RemoteCloud cloud({server->Address(), 0.5f}, folder / "session.json");
    bool signedIn = false;
    cloud.SignIn("credential-a", "", [&](bool ok, std::optional<engine::CloudUser>) { signedIn = ok; });
    ASSERT_TRUE(PumpUntil([&] { return signedIn; }));
    const std::string node = "userDatas/" + cloud.CurrentUser()->id;

    std::optional<bool> hung;
    server->Pause();
    cloud.Write(node, R"({"Gold":1})", [&](bool ok) { hung = ok; });
    ASSERT_TRUE(PumpUntil([&] { return hung.has_value(); }, 5)) << "a hanging server is given up after the time-out";
    EXPECT_FALSE(*hung);
    // Resumed before the next write, so that the following failure comes from the kill and not
    // from the pause.
    server->Resume();

    std::optional<bool> killed;
    cloud.Write(node, R"({"Gold":2})", [&](bool ok) { killed = ok; });
    server->Kill();
    ASSERT_TRUE(PumpUntil([&] { return killed.has_value(); }, 5));
    EXPECT_FALSE(*killed);

    server->Restart();
    ASSERT_TRUE(server->Running());
    std::optional<bool> retried;
    // The same client object is used without signing in again, so the restarted server must be
    // reachable at the old address and still accept the old session.
    cloud.Write(node, R"({"Gold":3})", [&](bool ok) { retried = ok; });
    ASSERT_TRUE(PumpUntil([&] { return retried.has_value(); }, 5));
    EXPECT_TRUE(*retried) << "the session outlives a server restart";
}

}  // namespace
