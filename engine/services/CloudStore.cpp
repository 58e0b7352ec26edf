/*
 * Keeps users, tokens, nodes, events, achievements and scores in one SQLite database. Open creates
 * the file and its tables and hands out the store, which owns the connection until it is
 * destroyed. After that, reads and writes take lock_ first and then build their Statements, so a
 * statement is finalized before the lock is let go; no locking method calls another. Credentials
 * and tokens pass through Secrets::Digest before they are stored or looked up. Node values are
 * opaque text, except in ReadLastChildren, which parses them to sort.
 */
#include "engine/services/CloudStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/services/Secrets.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

namespace {

constexpr std::size_t kMaxPathLength = 512;

// Run at each Open, so IF NOT EXISTS leaves existing data alone; a column changed here does not
// alter a table that already exists. parent repeats part of path so that children are found
// through an index. The ON CONFLICT updates rely on the combined primary keys.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS users(id TEXT PRIMARY KEY, credential TEXT UNIQUE NOT NULL,"
    " display_name TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE IF NOT EXISTS tokens(digest TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS nodes(path TEXT PRIMARY KEY, parent TEXT NOT NULL, value TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS nodes_parent ON nodes(parent);"
    "CREATE TABLE IF NOT EXISTS events(time INTEGER NOT NULL, user_id TEXT NOT NULL, name TEXT NOT NULL,"
    " params TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS events_time ON events(time);"
    "CREATE TABLE IF NOT EXISTS achievements(player TEXT NOT NULL, id TEXT NOT NULL, progress REAL NOT NULL,"
    " PRIMARY KEY(player, id));"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,"
    " PRIMARY KEY(board, player));";

// One prepared statement, finalized on scope exit; values are always bound, never spliced.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as a digest may end before
    // the statement runs. After one failure ok_ stays false and later binds do nothing, which lets
    // a whole chain be checked once, at Run.
    Statement& Bind(int index, std::string_view text) {
        if (ok_) ok_ = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        if (ok_) ok_ = sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
        return *this;
    }
    Statement& Bind(int index, double value) {
        if (ok_) ok_ = sqlite3_bind_double(stmt_, index, value) == SQLITE_OK;
        return *this;
    }
    // true while a row is ready
    bool Row() {
        if (!ok_) return false;
        int result = sqlite3_step(stmt_);
        if (result == SQLITE_ROW) return true;
        // SQLITE_DONE is a normal end and leaves ok_ set; another result marks the statement
        // failed, which Run reports.
        if (result != SQLITE_DONE) ok_ = false;
        return false;
    }
    bool Run() {
        Row();
        return ok_;
    }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    double Real(int column) const { return sqlite3_column_double(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

bool IsSegmentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

// Empty parts are kept so that IsValidPath can refuse them: "a//b" gives "a", "", "b" and "a/"
// gives "a", "". The views point into path and last only as long as its text.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// saves/u1/slot gives saves/u1, the value ReadLastChildren compares with when it lists the nodes
// directly below a path.
std::string_view Parent(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

std::unique_ptr<CloudStore> CloudStore::Open(const std::filesystem::path& file, std::string* error) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    // The file holds every user's save: a new one is readable by its owner only (SQLite
    // gives its journal files the same mode).
    const int made = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Only the creation matters, since SQLite opens its own handle next. O_EXCL makes the open
    // fail for an existing file, whose mode is left as it is.
    if (made >= 0) ::close(made);
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        if (error) *error = db ? sqlite3_errmsg(db) : "out of memory";
        // SQLite usually gives a handle even when opening fails, to carry the message, so it must
        // still be closed; closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    // From here the store owns db, so the failure return below also closes it; the message is
    // copied out before that.
    std::unique_ptr<CloudStore> store(new CloudStore(db));
    if (!store->Exec("PRAGMA journal_mode=WAL;") || !store->Exec(kSchema)) {
        if (error) *error = sqlite3_errmsg(db);
        return nullptr;
    }
    return store;
}

CloudStore::CloudStore(sqlite3* db) : db_(db) {}

CloudStore::~CloudStore() { sqlite3_close(db_); }

bool CloudStore::Exec(const char* sql) const {
    char* message = nullptr;
    bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok) Log::Error(std::string("cloud store: ") + (message ? message : "statement failed"));
    sqlite3_free(message);
    return ok;
}

bool CloudStore::IsValidPath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPathLength) return false;
    for (std::string_view part : Segments(path)) {
        // The character test alone would let "." and ".." through, so they are refused by name,
        // while a segment such as "v1.2" passes.
        if (part.empty() || part == "." || part == "..") return false;
        if (!std::all_of(part.begin(), part.end(), IsSegmentChar)) return false;
    }
    return true;
}

bool CloudStore::MayReach(std::string_view path, std::string_view userId) {
    if (userId.empty() || !IsValidPath(path)) return false;
    std::vector<std::string_view> parts = Segments(path);
    // The second segment decides and is compared whole: user u1 reaches saves/u1 and
    // saves/u1/slot, but not saves/u2, saves/u12 or saves alone. The first segment may be any
    // valid name.
    return parts.size() >= 2 && parts[1] == userId;
}

std::optional<CloudStore::User> CloudStore::SignIn(std::string_view credential, std::string_view displayName) {
    if (credential.empty()) return std::nullopt;
    // Held from the lookup to the insert, so two first sign-ins with one credential at the same
    // moment lead to one user, not to an insert that fails.
    std::lock_guard guard(lock_);
    const std::string digest = Secrets::Digest(credential);
    Statement find(db_, "SELECT id, display_name FROM users WHERE credential = ?1");
    find.Bind(1, digest);
    if (find.Row()) {
        User user{find.Text(0), find.Text(1)};
        // An empty name keeps the stored one. If the update fails, sign-in still succeeds with the
        // old name.
        if (!displayName.empty() && displayName != user.displayName) {
            Statement rename(db_, "UPDATE users SET display_name = ?1 WHERE id = ?2");
            if (rename.Bind(1, displayName).Bind(2, user.id).Run()) user.displayName = std::string(displayName);
        }
        return user;
    }
    const std::string suffix = Secrets::RandomHex(12);
    if (suffix.empty()) return std::nullopt;  // logged by Secrets
    User user{"u" + suffix, std::string(displayName)};
    Statement insert(db_, "INSERT INTO users(id, credential, display_name) VALUES(?1, ?2, ?3)");
    if (!insert.Bind(1, user.id).Bind(2, digest).Bind(3, user.displayName).Run()) return std::nullopt;
    return user;
}

std::optional<CloudStore::User> CloudStore::FindUser(std::string_view id) const {
    std::lock_guard guard(lock_);
    Statement find(db_, "SELECT id, display_name FROM users WHERE id = ?1");
    find.Bind(1, id);
    if (!find.Row()) return std::nullopt;
    return User{find.Text(0), find.Text(1)};
}

std::string CloudStore::IssueToken(std::string_view userId, std::int64_t lifetimeSeconds) {
    std::lock_guard guard(lock_);
    std::string token = Secrets::RandomHex(32);
    if (token.empty()) return {};  // logged by Secrets
    const std::int64_t now = NowMilliseconds();
    // Expired rows are cleared whenever a token is issued. One that expires exactly now is kept,
    // matching the >= in UserOfToken. A failed purge does not stop the new token.
    Statement purge(db_, "DELETE FROM tokens WHERE expires < ?1");
    purge.Bind(1, now).Run();
    Statement insert(db_, "INSERT INTO tokens(digest, user_id, expires) VALUES(?1, ?2, ?3)");
    // Only the digest is stored, so the returned text is the one chance to have the token. A
    // lifetime of 2592000 seconds is 2592000000 milliseconds, more than 32 bits can hold as a
    // signed number.
    if (!insert.Bind(1, Secrets::Digest(token)).Bind(2, userId).Bind(3, now + lifetimeSeconds * 1000).Run()) return {};
    return token;
}

std::optional<CloudStore::User> CloudStore::UserOfToken(std::string_view token) const {
    if (token.empty()) return std::nullopt;
    std::lock_guard guard(lock_);
    Statement find(db_,
                   "SELECT users.id, users.display_name FROM tokens JOIN users ON users.id = tokens.user_id"
                   " WHERE tokens.digest = ?1 AND tokens.expires >= ?2");
    find.Bind(1, Secrets::Digest(token)).Bind(2, NowMilliseconds());
    if (!find.Row()) return std::nullopt;
    return User{find.Text(0), find.Text(1)};
}

std::optional<std::string> CloudStore::ReadNode(std::string_view path) const {
    std::lock_guard guard(lock_);
    // Matches the exact path only: a value written at a/b/c does not show up in a read of a/b.
    Statement find(db_, "SELECT value FROM nodes WHERE path = ?1");
    find.Bind(1, path);
    if (!find.Row()) return std::nullopt;
    return find.Text(0);
}

bool CloudStore::WriteNode(std::string_view path, std::string_view json) {
    if (!IsValidPath(path)) return false;
    std::lock_guard guard(lock_);
    // A repeated write changes only value, since parent follows from path. The text is not checked
    // here: the caller must pass valid JSON, or ReadLastChildren leaves the child out.
    Statement write(db_, "INSERT INTO nodes(path, parent, value) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(path) DO UPDATE SET value = excluded.value");
    return write.Bind(1, path).Bind(2, Parent(path)).Bind(3, json).Run();
}

std::string CloudStore::ReadLastChildren(std::string_view path, std::string_view key, int count) const {
    std::vector<std::pair<std::string, nlohmann::json>> children;
    {
        std::lock_guard guard(lock_);
        Statement list(db_, "SELECT path, value FROM nodes WHERE parent = ?1");
        list.Bind(1, path);
        while (list.Row()) {
            std::string childPath = list.Text(0);
            const std::string text = list.Text(1);
            // a value stored before nesting was limited is not parsed: copying it would recurse too deep
            if (JsonRecord::TooDeep(text)) continue;
            nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
            if (value.is_discarded()) continue;
            children.emplace_back(childPath.substr(childPath.rfind('/') + 1), std::move(value));
        }
    }
    const std::string member(key);
    // nlohmann orders null below numbers and strings, so children without the key sort first and
    // are the first to be dropped. The contains test is needed because [] on a const object must
    // not be given an absent key.
    auto orderOf = [&member](const nlohmann::json& value) {
        return value.is_object() && value.contains(member) ? value[member] : nlohmann::json();
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](const auto& a, const auto& b) { return orderOf(a.second) < orderOf(b.second); });
    // A plain json object would sort its members by name and lose the order just made.
    nlohmann::ordered_json result = nlohmann::ordered_json::object();
    std::size_t keep = count > 0 ? static_cast<std::size_t>(count) : 0;
    // With 5 children and a count of 2, first is 3 and the last two are kept. A count of 0 or
    // below keeps none and gives {}.
    std::size_t first = children.size() > keep ? children.size() - keep : 0;
    for (std::size_t i = first; i < children.size(); ++i) result[children[i].first] = children[i].second;
    return result.dump();
}

bool CloudStore::AppendEvent(std::string_view userId, std::string_view name, std::string_view paramsJson) {
    std::lock_guard guard(lock_);
    const std::int64_t now = NowMilliseconds();
    Statement insert(db_, "INSERT INTO events(time, user_id, name, params) VALUES(?1, ?2, ?3, ?4)");
    if (!insert.Bind(1, now).Bind(2, userId).Bind(3, name).Bind(4, paramsJson).Run()) return false;
    // the log keeps the newest events within its limits
    Statement old(db_, "DELETE FROM events WHERE time < ?1");
    old.Bind(1, now - eventLimits_.maxAgeSeconds * 1000).Run();
    // Cuts by distance from the newest rowid: with a newest of 1200 and a limit of 1000, rows up
    // to 200 go. Gaps in the rowids can leave fewer rows than the limit.
    Statement surplus(db_, "DELETE FROM events WHERE rowid <= (SELECT MAX(rowid) FROM events) - ?1");
    surplus.Bind(1, eventLimits_.maxEvents).Run();
    return true;
}

void CloudStore::SetEventLimits(EventLimits limits) {
    std::lock_guard guard(lock_);
    // Takes effect at the next AppendEvent; events already stored are not trimmed here.
    eventLimits_ = limits;
}

int CloudStore::EventCount(std::string_view name) const {
    std::lock_guard guard(lock_);
    Statement count(db_, "SELECT COUNT(*) FROM events WHERE name = ?1");
    count.Bind(1, name);
    return count.Row() ? static_cast<int>(count.Int(0)) : 0;
}

bool CloudStore::SetAchievementProgress(std::string_view player, std::string_view id, double percent) {
    std::lock_guard guard(lock_);
    // The bare progress is the stored value and excluded.progress the new one: after 60, a report
    // of 40 leaves 60 and still returns true. The clamp below turns 130 into 100.
    Statement write(db_, "INSERT INTO achievements(player, id, progress) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(player, id) DO UPDATE SET progress = MAX(progress, excluded.progress)");
    return write.Bind(1, player).Bind(2, id).Bind(3, std::clamp(percent, 0.0, 100.0)).Run();
}

std::vector<std::pair<std::string, double>> CloudStore::Achievements(std::string_view player) const {
    std::lock_guard guard(lock_);
    Statement list(db_, "SELECT id, progress FROM achievements WHERE player = ?1 ORDER BY id");
    list.Bind(1, player);
    std::vector<std::pair<std::string, double>> found;
    while (list.Row()) found.emplace_back(list.Text(0), list.Real(1));
    return found;
}

bool CloudStore::ReportScore(std::string_view board, std::string_view player, std::int64_t score) {
    std::lock_guard guard(lock_);
    // Keeps the player's best on each board: after 500, a report of 300 changes nothing.
    Statement write(db_, "INSERT INTO scores(board, player, score) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(board, player) DO UPDATE SET score = MAX(score, excluded.score)");
    return write.Bind(1, board).Bind(2, player).Bind(3, score).Run();
}

std::vector<CloudStore::Score> CloudStore::Scores(std::string_view board) const {
    std::lock_guard guard(lock_);
    // Equal scores are ordered by player, so repeated reads give the same ranking.
    Statement list(db_, "SELECT player, score FROM scores WHERE board = ?1 ORDER BY score DESC, player");
    list.Bind(1, board);
    std::vector<Score> found;
    while (list.Row()) found.push_back({list.Text(0), list.Int(1)});
    return found;
}

std::int64_t CloudStore::NowMilliseconds() {
    using namespace std::chrono;
    // The wall clock, not a steady one, because these times are stored and compared again after a
    // restart.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
