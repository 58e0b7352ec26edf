#pragma once
// RemoteCloud: the client of an onair-cloud server (CloudServer's API). Requests run on a
// worker thread, each under one time-out for its whole exchange (HttpExchange); their
// answers are posted to the main thread. A server that is down, slow, or answers garbage,
// a reply over 8 MB or one nested deeper than the save reader reads, answers false: the
// game goes on without the cloud. The signed-in user and its session token are remembered in a
// session file readable only by its owner.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/CloudService.h"

namespace engine {

class SessionFile;
class WorkerQueue;

class RemoteCloud final : public CloudService {
public:
    struct Options {
        std::string address;  // "http://host:port"
        float timeoutSeconds = 5;
    };

    RemoteCloud(Options options, std::filesystem::path sessionFile);
    ~RemoteCloud() override;

    void CheckAvailable(Done done) override;
    void SignIn(const std::string& credential, const std::string& displayName, SignedIn done) override;
    std::optional<CloudUser> CurrentUser() const override;
    void SignOut() override;
    void SetUserChangedListener(std::function<void()> listener) override;
    void Read(const std::string& path, ReadDone done) override;
    void ReadLast(const std::string& path, const std::string& orderKey, int count, ReadDone done) override;
    void Write(const std::string& path, const std::string& json, Done done) override;
    void WriteServerTimestamp(const std::string& path, Done done) override;
    void Call(const std::string& function, std::optional<nlohmann::json> data, CallDone done) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

    // Whether an address names a server this client can speak to ("http://host[:port]").
    static bool IsUsableAddress(const std::string& address);

private:
    struct Reply;
    // Sends one request on the worker and hands the reply to `then` on the main thread.
    void Send(std::string method, std::string target, std::string body, bool authorized,
              std::function<void(const Reply&)> then);
    void ReadNode(std::string target, ReadDone done);
    void SetSession(std::optional<CloudUser> user, std::string token);

    Options options_;
    std::unique_ptr<SessionFile> session_;
    std::optional<CloudUser> user_;
    std::string token_;
    std::function<void()> userChanged_;
    // Answers that change this client's session check it still exists when they arrive.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::unique_ptr<WorkerQueue> worker_;
};

}  // namespace engine
