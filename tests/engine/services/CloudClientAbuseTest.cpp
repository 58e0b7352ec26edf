// The game's cloud client and its web request against a local server that misbehaves on
// purpose: replies nested too deep, replies that never end, and replies sent a byte at a
// time. Each answers false once, on the main thread, and the game goes on.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/services/RemoteCloud.h"
#include "support/CloudServerProcess.h"
#include "support/MisbehavingServer.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace {

using testing_support::MisbehavingServer;
using testing_support::PumpUntil;

std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

class CloudClientAbuseTest : public testing_support::RuntimeFixture {
protected:
    // Whether a sign-in, and a server function called with a remembered session, succeed
    // against this server.
    std::pair<std::optional<bool>, std::optional<bool>> SignInAndCall(const MisbehavingServer& server, float timeout) {
        engine::RemoteCloud cloud({server.Address(), timeout}, folder / "session.json");
        std::pair<std::optional<bool>, std::optional<bool>> answers;
        cloud.SignIn("credential", "", [&](bool ok, std::optional<engine::CloudUser>) { answers.first = ok; });
        cloud.Call("Util_GetServerData", std::nullopt, [&](bool ok, std::optional<nlohmann::json>, std::vector<std::string>) {
            answers.second = ok;
        });
        EXPECT_TRUE(PumpUntil([&] { return answers.first && answers.second; }, 120));
        return answers;
    }

    testing_support::TempFolder folder{"cloudclient"};
};

TEST_F(CloudClientAbuseTest, HostileRepliesAnswerFalseWithoutBringingTheGameDown) {
    const std::string deep = Nested(50'000);
    struct Case {
        const char* what;
        MisbehavingServer::Script script;
    };
    const Case cases[] = {
        {"a reply nested 50,000 deep", {MisbehavingServer::Ok(R"({"token":"t","userId":"u","result":)" + deep + "}")}},
        {"a reply that never ends",
         {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1099511627776\r\n\r\n{\"token\":\"", 0,
          std::uint64_t{256} << 20}},
        {"a reply a byte every 50 ms", {MisbehavingServer::Ok(R"({"token":"t","userId":"u","result":{"data":"x"},"pad":")" +
                                                                std::string(400, 'x') + "\"}"),
                                        50}},
    };
    for (const Case& c : cases) {
        MisbehavingServer server(c.script);
        ASSERT_GT(server.Port(), 0);
        auto [signedIn, called] = SignInAndCall(server, 2);
        EXPECT_EQ(signedIn, false) << c.what;
        EXPECT_EQ(called, false) << c.what;
    }
}

TEST_F(CloudClientAbuseTest, AWebRequestHasOneDeadlineForTheWholeExchange) {
    // The whole reply would take 30 s at a byte every 50 ms; each byte comes well within a
    // read time-out of 2 s.
    MisbehavingServer server({MisbehavingServer::Ok(R"({"aos":")" + std::string(600, '1') + "\"}"), 50});
    std::optional<engine::WebRequest::Response> response;
    engine::WebRequest::Get(server.Address() + "/version", 2, [&](const engine::WebRequest::Response& r) { response = r; });
    ASSERT_TRUE(PumpUntil([&] { return response.has_value(); }, 120));
    EXPECT_FALSE(response->ok) << "the exchange was given up at its deadline, not read to the end";
    EXPECT_EQ(response->status, 0);

    MisbehavingServer quick({MisbehavingServer::Ok(R"({"aos":"1.0"})")});
    response.reset();
    engine::WebRequest::Get(quick.Address() + "/version", 2, [&](const engine::WebRequest::Response& r) { response = r; });
    ASSERT_TRUE(PumpUntil([&] { return response.has_value(); }, 120));
    EXPECT_TRUE(response->ok);
    EXPECT_EQ(response->body, R"({"aos":"1.0"})");
}

}  // namespace
