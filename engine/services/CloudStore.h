#pragma once
// CloudStore: the cloud stand-in's data in one SQLite file: users signed in by credential,
// session tokens, the JSON nodes of the realtime database, the analytics event log, and
// the game services' achievements and leaderboard scores. Both the embedded back-end and
// the onair-cloud server keep their data here.
//
// Who may reach what (the same rule for every caller):
// - A node path is one or more segments separated by "/", each of letters, digits, "_",
//   "-" or "." but never "." or ".." alone; at most 512 characters. Anything else is no path.
// - A signed-in user reaches only the nodes below "<root>/<its own id>" (the save lives at
//   "userDatas/<id>"); nobody reaches a node without signing in.
// Credentials and tokens are kept only as digests. Every statement binds its values, so no
// caller text becomes SQL. Thread-safe: one connection under a lock.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

class CloudStore {
public:
    struct User {
        std::string id;
        std::string displayName;
    };
    struct Score {
        std::string player;
        std::int64_t score = 0;
    };
    // The analytics log keeps at most this many events, none older than this.
    struct EventLimits {
        std::int64_t maxEvents = 200'000;
        std::int64_t maxAgeSeconds = 90LL * 24 * 3600;
    };

    // Opens (creating when needed, readable by its owner only) the database file; none,
    // with the reason in `error`, when the file cannot be opened or is not a database of ours.
    static std::unique_ptr<CloudStore> Open(const std::filesystem::path& file, std::string* error = nullptr);
    ~CloudStore();
    CloudStore(const CloudStore&) = delete;
    CloudStore& operator=(const CloudStore&) = delete;

    // path rules
    static bool IsValidPath(std::string_view path);
    static bool MayReach(std::string_view path, std::string_view userId);

    // users: the first sign-in with a credential makes its user; later ones find it (and
    // take a new display name when one is given). An empty credential signs nobody in.
    std::optional<User> SignIn(std::string_view credential, std::string_view displayName);
    std::optional<User> FindUser(std::string_view id) const;

    // tokens
    std::string IssueToken(std::string_view userId, std::int64_t lifetimeSeconds);
    std::optional<User> UserOfToken(std::string_view token) const;

    // nodes: raw JSON text per path; none when the path holds nothing
    std::optional<std::string> ReadNode(std::string_view path) const;
    bool WriteNode(std::string_view path, std::string_view json);
    // The last `count` children of `path` ordered by the value of their member `key`, as
    // one JSON object (child name -> value); "{}" when there are none.
    std::string ReadLastChildren(std::string_view path, std::string_view key, int count) const;

    // analytics: each append drops the events past the limits
    bool AppendEvent(std::string_view userId, std::string_view name, std::string_view paramsJson);
    void SetEventLimits(EventLimits limits);
    int EventCount(std::string_view name) const;

    // game services
    bool SetAchievementProgress(std::string_view player, std::string_view id, double percent);
    std::vector<std::pair<std::string, double>> Achievements(std::string_view player) const;
    // Keeps a player's best score per board.
    bool ReportScore(std::string_view board, std::string_view player, std::int64_t score);
    std::vector<Score> Scores(std::string_view board) const;

    static std::int64_t NowMilliseconds();

private:
    explicit CloudStore(sqlite3* db);
    bool Exec(const char* sql) const;

    sqlite3* db_ = nullptr;
    mutable std::mutex lock_;
    EventLimits eventLimits_;
};

}  // namespace engine
