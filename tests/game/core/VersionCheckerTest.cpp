/*
 * Checks the version comparison alone, then the whole check against a local HTTP server. Serve
 * starts the server on a thread and returns its address; Check puts that address in the settings,
 * creates the checker and pumps until VersionChecked is set. The result is static and outlives a
 * checker, so a test that runs several rounds resets the runtime between them. TearDown stops the
 * server before joining its thread.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <thread>

#include "core/VersionChecker.h"
#include "engine/net/Reachability.h"
#include "engine/resources/Settings.h"
#include "engine/runtime/Application.h"
#include "support/CloudServerProcess.h"
#include "support/RuntimeFixture.h"

namespace {

using testing_support::PumpUntil;

TEST(VersionCheckerCompare, OnlyThePartsBothVersionsHaveCount) {
    struct Case {
        const char* offered;
        const char* installed;
        bool newer;
    };
    // Parts are compared as numbers from the left, so 10 is above 9, and parts only one side has
    // are ignored: 2.0.5 is not newer than 2.0. A part that is not a number, such as 10a, never
    // makes a version newer, while an empty part does not end the comparison.
    const Case cases[] = {
        {"1.2.10", "1.2.9", true},  {"1.3.0", "1.2.9", true},  {"1.2.9", "1.2.9", false},
        {"1.2.9", "1.2.10", false}, {"2.0", "2.0.5", false},   {"2.0.5", "2.0", false},
        {"1.2.1", "1.2", false},    {"10a.0", "1.0", false},   {"2..1", "2..0", true},
        {"", "1.0", false},         {"garbage", "1.0", false}, {"1", "0.9", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VersionChecker::IsNewer(c.offered, c.installed), c.newer) << c.offered << " vs " << c.installed;
    }
}

class VersionCheckerTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // Makes the result independent of the machine's own network.
        engine::Reachability::SetOverride(engine::NetworkReachability::LocalArea);
    }
    void TearDown() override {
        // Stopping ends the listen call the thread sits in; joining first would wait forever.
        if (server) server->stop();
        if (serving.joinable()) serving.join();
        RuntimeFixture::TearDown();
    }

    // Serves `body` at /version on a free port; returns the address.
    std::string Serve(std::string body) {
        server = std::make_unique<httplib::Server>();
        // The body is captured by value, as the handler outlives this call.
        server->Get("/version", [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        });
        // Bound before the thread starts, so the port is known when the address is built.
        int port = server->bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();  // a stop before then would be lost
        return "http://127.0.0.1:" + std::to_string(port) + "/version";
    }

    void Check(const std::string& address) {
        // Set before Inst creates the checker. The assertions below leave only this helper, not
        // the calling test.
        engine::Settings::Override("services", "versionUri", address);
        ASSERT_TRUE(VersionChecker::Inst());
        ASSERT_TRUE(PumpUntil([] { return VersionChecker::VersionChecked; }, 8));
    }

    std::unique_ptr<httplib::Server> server;
    std::thread serving;
};

TEST_F(VersionCheckerTest, AReplyNamingANewerVersionIsNewer) {
    // Only "aos" counts here; the "ios" value of 1.0 is there to be ignored.
    Check(Serve(R"({"aos": "99.0.0", "ios": "1.0"})"));
    EXPECT_EQ(VersionChecker::Version(), "99.0.0");
    EXPECT_TRUE(VersionChecker::CheckVersion());
}

TEST_F(VersionCheckerTest, BadRepliesCountAsNoNewerVersion) {
    for (const char* body : {R"({"ios": "99.0"})", "not json at all", "", R"({"aos": 5})"}) {
        // Clears the last round's result, after which SetUp reports the network again. The old
        // thread must be joined before Serve assigns a new one, since assigning over a running
        // thread ends the process.
        engine::Runtime::ResetForTests();
        SetUp();
        if (server) server->stop();
        if (serving.joinable()) serving.join();
        Check(Serve(body));
        EXPECT_FALSE(VersionChecker::Data && !VersionChecker::Data->aos.empty()) << body;
        EXPECT_EQ(VersionChecker::Version(), engine::Application::Version()) << body;
        EXPECT_FALSE(VersionChecker::CheckVersion()) << body;
    }
}

TEST_F(VersionCheckerTest, NoAddressOrNoNetworkChecksNothingAndASecondCheckerFetchesNothing) {
    Check("");
    EXPECT_FALSE(VersionChecker::Data);
    engine::Runtime::ResetForTests();
    SetUp();
    // Comes after SetUp, which would report the network as reachable again.
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    Check(Serve(R"({"aos": "99.0"})"));
    EXPECT_FALSE(VersionChecker::Data);

    VersionChecker::Clear();
    engine::Reachability::SetOverride(engine::NetworkReachability::LocalArea);
    ASSERT_TRUE(VersionChecker::Inst());
    // Gives a second checker time to fetch; network and server are both available, so Data staying
    // empty shows that it did not try.
    Frames(10);
    EXPECT_FALSE(VersionChecker::Data) << "the result stays for the process";
}

TEST_F(VersionCheckerTest, AServerThatNeverAnswersTimesOut) {
    // Listens but never accepts or answers: the system completes the connection from the backlog,
    // and the client waits for a reply. Port 0 lets the system choose, and getsockname reads the
    // choice.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const auto started = std::chrono::steady_clock::now();
    Check("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/version");
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ::close(listener);
    EXPECT_FALSE(VersionChecker::Data);
    EXPECT_FALSE(VersionChecker::CheckVersion());
    // Wide bounds allow for a slow machine while still showing that the wait ended through a
    // timeout.
    EXPECT_GE(waited, 2.5);
    EXPECT_LT(waited, 7.5);
}

}  // namespace
