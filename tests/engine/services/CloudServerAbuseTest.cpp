// A real onair-cloud under requests that try to bring it down or around its limits: a second
// server on its port, bodies nested too deep, bodies over the limit by every framing, and
// clients that hold connections open by sending a byte now and then.

#include <gtest/gtest.h>

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/CloudServerProcess.h"
#include "support/CommandRun.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using testing_support::CloudServerProcess;
using testing_support::TempFolder;

constexpr long kMaxBody = 4096;

// A plain TCP connection to the server, for requests no well-behaved client would send.
class RawConnection {
public:
    explicit RawConnection(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RawConnection() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Open() const { return fd_ >= 0; }

    bool Send(const std::string& bytes) const {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Whether the server has answered or closed (something to read, or the end).
    bool Answered(int waitMilliseconds = 0) const {
        pollfd fd{fd_, POLLIN, 0};
        return ::poll(&fd, 1, waitMilliseconds) > 0;
    }

    // Everything the server sends until it closes (bounded in time); the reply's status, or
    // 0 when none came.
    int ReadStatus(int seconds = 30) const {
        std::string reply;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        char buffer[4096];
        while (std::chrono::steady_clock::now() < end) {
            if (!Answered(100)) continue;
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            reply.append(buffer, static_cast<std::size_t>(n));
        }
        if (reply.compare(0, 9, "HTTP/1.1 ") != 0) return 0;
        return std::atoi(reply.c_str() + 9);
    }

private:
    int fd_ = -1;
};

std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

std::string Chunk(const std::string& data) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

class CloudServerAbuseTest : public ::testing::Test {
protected:
    void SetUp() override { Start(kMaxBody); }

    // A fresh server with this body limit and a signed-in user on it.
    void Start(long maxBody) {
        server = std::make_unique<CloudServerProcess>(folder / ("server-" + std::to_string(maxBody) + ".sqlite"), maxBody);
        ASSERT_TRUE(server->Running()) << "onair-cloud did not start: " << CloudServerProcess::Binary();
        httplib::Client client = Client();
        auto reply = client.Post("/v1/signin", json{{"credential", "player-one"}}.dump(), "application/json");
        ASSERT_TRUE(reply && reply->status == 200);
        json body = json::parse(reply->body);
        token = body["token"].get<std::string>();
        node = "/v1/nodes/userDatas/" + body["userId"].get<std::string>();
    }

    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", server->Port());
        client.set_read_timeout(30, 0);
        return client;
    }
    httplib::Headers Auth() const { return {{"Authorization", "Bearer " + token}}; }

    // The node's stored value; the server answers, so it is still up.
    json Stored() const {
        auto reply = Client().Get(node, Auth());
        EXPECT_TRUE(reply && reply->status == 200) << "the server still answers";
        return reply && reply->status == 200 ? json::parse(reply->body)["value"] : json("no answer");
    }

    std::string Head(const std::string& method, const std::string& target, const std::string& more) const {
        return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token + "\r\n" + more + "\r\n";
    }

    TempFolder folder{"cloudabuse"};
    std::unique_ptr<CloudServerProcess> server;
    std::string token;
    std::string node;
};

TEST_F(CloudServerAbuseTest, ASecondServerOnABusyPortSaysWhyAndExitsNonZero) {
    const std::string command = "timeout 30 '" + CloudServerProcess::Binary().string() + "' --port " +
                                std::to_string(server->Port()) + " --data '" + (folder / "second.sqlite").string() + "' 2>&1";
    testing_support::CommandRun run = testing_support::RunCommand(command);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("cannot listen on 127.0.0.1:" + std::to_string(server->Port())), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("in use"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("serving"), std::string::npos) << run.output;
}

TEST_F(CloudServerAbuseTest, TheDatabaseIsReadableByItsOwnerOnly) {
    struct stat info{};
    ASSERT_EQ(::stat((folder / ("server-" + std::to_string(kMaxBody) + ".sqlite")).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(CloudServerAbuseTest, JsonNestedTooDeepIsRefusedEverywhereAndTheServerStaysUp) {
    // 50,000 levels in 100 KB, well inside the default body limit
    Start(1 << 20);
    if (HasFatalFailure()) return;
    const std::string deep = Nested(50'000);
    struct Case {
        const char* what;
        std::string target;
        std::string body;
        bool put;
    };
    const std::vector<Case> cases = {
        {"a node", node, deep, true},
        {"an object node", node, R"({"a":)" + deep + "}", true},
        {"a function's data", "/v1/functions/Util_GetServerData", R"({"data":)" + deep + "}", false},
        {"an event's parameters", "/v1/events", R"({"name":"e","params":{"p":)" + deep + "}}", false},
        {"a sign-in", "/v1/signin", R"({"credential":"x","more":)" + deep + "}", false},
    };
    for (const Case& c : cases) {
        httplib::Client client = Client();
        auto reply = c.put ? client.Put(c.target, Auth(), c.body, "application/json")
                           : client.Post(c.target, Auth(), c.body, "application/json");
        ASSERT_TRUE(reply) << c.what << ": the server went down";
        EXPECT_EQ(reply->status, 400) << c.what;
    }
    // nesting up to the limit is still JSON, stored and read back ordered
    auto fine = Client().Put(node + "/a", Auth(), Nested(200), "application/json");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->status, 200);
    auto ordered = Client().Get(node + "?orderBy=x&last=3", Auth());
    ASSERT_TRUE(ordered && ordered->status == 200);
    EXPECT_EQ(json::parse(json::parse(ordered->body)["value"].get<std::string>()), json::parse(R"({"a":)" + Nested(200) + "}"));
    EXPECT_TRUE(Stored().is_null()) << "no refused body was stored";
}

TEST_F(CloudServerAbuseTest, AChunkedBodyOverTheLimitIsRefusedAsItArrivesAndStoresNothing) {
    for (const char* target : {"node", "/v1/signin"}) {
        const std::string path = std::string(target) == "node" ? node : target;
        RawConnection connection(server->Port());
        ASSERT_TRUE(connection.Open());
        ASSERT_TRUE(connection.Send(Head(std::string(target) == "node" ? "PUT" : "POST", path,
                                         "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n")));
        // Up to 8 MB in 1 KB chunks of one JSON string, until the server has answered or closed.
        std::size_t sent = 0;
        bool sending = connection.Send(Chunk("\""));
        while (sending && sent < (8u << 20) && !connection.Answered()) {
            sending = connection.Send(Chunk(std::string(1024, 'x')));
            sent += 1024;
        }
        EXPECT_LT(sent, 8u << 20) << target << ": the server read the whole body";
        const int status = connection.ReadStatus();
        EXPECT_TRUE(status == 413 || status == 0) << target << ": " << status;
    }
    EXPECT_TRUE(Stored().is_null());
}

TEST_F(CloudServerAbuseTest, CompressedBodiesAndBodiesOfNoStatedLengthAreRefusedUnread) {
    struct Case {
        const char* what;
        std::string head;
        int status;
    };
    const std::vector<Case> cases = {
        {"gzip", Head("PUT", node, "Content-Encoding: gzip\r\nContent-Length: 20\r\n"), 415},
        {"deflate sign-in", Head("POST", "/v1/signin", "Content-Encoding: deflate\r\nContent-Length: 20\r\n"), 415},
        {"no length", Head("PUT", node, ""), 411},
        {"a length over the limit", Head("PUT", node, "Content-Length: 33554432\r\n"), 413},
    };
    for (const Case& c : cases) {
        RawConnection connection(server->Port());
        ASSERT_TRUE(connection.Open());
        ASSERT_TRUE(connection.Send(c.head));
        EXPECT_EQ(connection.ReadStatus(), c.status) << c.what;
    }
    EXPECT_TRUE(Stored().is_null());
}

TEST_F(CloudServerAbuseTest, SlowClientsNeitherStallOthersNorHoldAConnectionPastTheDeadline) {
    // Far more connections than the library's default pool, each stuck inside its headers.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 24; ++i) {
        slow.push_back(std::make_unique<RawConnection>(server->Port()));
        ASSERT_TRUE(slow.back()->Open());
        ASSERT_TRUE(slow.back()->Send("GET " + node + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "));
    }
    EXPECT_FALSE(Stored().is_string()) << "a request of another client is answered meanwhile";
    std::size_t stillOpen = 0;
    for (const auto& connection : slow) stillOpen += connection->Answered() ? 0 : 1;
    EXPECT_EQ(stillOpen, slow.size()) << "answered while every slow client still held its connection";

    // A client that sends a header byte every 200 ms is cut off at the request's deadline
    // (10 s), long before it would run out of bytes (300 of them: 60 s).
    RawConnection dripping(server->Port());
    ASSERT_TRUE(dripping.Open());
    ASSERT_TRUE(dripping.Send("GET " + node + " HTTP/1.1\r\nX-Drip: "));
    bool cut = false;
    for (int i = 0; i < 300 && !cut; ++i) {
        cut = dripping.Answered(200) || !dripping.Send("a");
    }
    EXPECT_TRUE(cut) << "the dripping client kept its connection";
}

}  // namespace
