#pragma once
// CloudService: what the game asks of a cloud back-end: a dependency check, sign-in with a
// credential, a realtime JSON database, callable server functions and analytics events.
//
// Callers may rely on:
// - Every answer arrives later on the main thread (never inside the call), exactly once,
//   with a success flag; a back-end that cannot be reached answers false after its
//   time-out and never blocks the frame.
// - Reads and writes need a signed-in user and reach only the nodes below
//   "<root>/<that user's id>" (CloudStore's rule); any other path answers false at once.
// - A read of a node that holds nothing succeeds with no value.
// Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct CloudUser {
    std::string id;
    std::string displayName;
};

class CloudService {
public:
    using Done = std::function<void(bool ok)>;
    using SignedIn = std::function<void(bool ok, std::optional<CloudUser> user)>;
    using ReadDone = std::function<void(bool ok, std::optional<std::string> json)>;
    // ok; the function's result (none when it returned nothing); the error codes of a
    // failed call
    using CallDone = std::function<void(bool ok, std::optional<nlohmann::json> result, std::vector<std::string> errors)>;
    using Parameters = std::map<std::string, std::string>;

    virtual ~CloudService() = default;

    // whether the back-end can be used at all
    virtual void CheckAvailable(Done done) = 0;

    // users
    virtual void SignIn(const std::string& credential, const std::string& displayName, SignedIn done) = 0;
    // The signed-in user, also one remembered from an earlier run; none when signed out.
    virtual std::optional<CloudUser> CurrentUser() const = 0;
    virtual void SignOut() = 0;
    // Called on the main thread whenever CurrentUser changes.
    virtual void SetUserChangedListener(std::function<void()> listener) = 0;

    // database
    virtual void Read(const std::string& path, ReadDone done) = 0;
    virtual void ReadLast(const std::string& path, const std::string& orderKey, int count, ReadDone done) = 0;
    // `json` must be valid JSON text; it replaces what the node held.
    virtual void Write(const std::string& path, const std::string& json, Done done) = 0;
    // Writes the back-end's own current time (milliseconds since 1970 UTC) at the node.
    virtual void WriteServerTimestamp(const std::string& path, Done done) = 0;

    // server functions and analytics
    virtual void Call(const std::string& function, std::optional<nlohmann::json> data, CallDone done) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace engine
