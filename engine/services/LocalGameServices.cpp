/*
 * Keeps one local player in a session file and that player's achievements and scores in a
 * CloudStore. Activate must come before Authenticate, which creates the player on first use; until
 * it succeeds, reports fail, loads give empty lists and the auth code is empty. The store work is
 * done inside the call and only the answer is posted.
 */
#include "engine/services/LocalGameServices.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/services/CloudStore.h"
#include "engine/services/Secrets.h"
#include "engine/services/SessionFile.h"

namespace engine {

namespace {

const std::string kIdKey = "playerId";
const std::string kSecretKey = "secret";
const std::string kNameKey = "name";

std::string AccountName() {
    // USER may be unset or empty, and both cases fall back to "Player".
    const char* user = std::getenv("USER");
    return user && *user ? std::string(user) : std::string("Player");
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path databaseFile, std::filesystem::path playerFile)
    : databaseFile_(std::move(databaseFile)), player_(std::make_unique<SessionFile>(std::move(playerFile))) {}

LocalGameServices::~LocalGameServices() = default;

// Opened on first use; after a failure store_ stays null and the next call tries again.
CloudStore* LocalGameServices::Store() {
    if (!store_) {
        std::string error;
        store_ = CloudStore::Open(databaseFile_, &error);
        if (!store_) Log::Once(LogLevel::Error, "game-services-open", "game services: cannot open " + databaseFile_.string() + ": " + error);
    }
    return store_.get();
}

void LocalGameServices::Activate() { activated_ = true; }

bool LocalGameServices::IsAuthenticated() const { return authenticated_; }

void LocalGameServices::Authenticate(Done done) {
    // A stored id is reused, so the player stays the same between runs; without Activate nothing
    // is created.
    if (activated_ && player_->Get(kIdKey).empty()) {
        const std::string id = Secrets::RandomHex(8);
        const std::string secret = Secrets::RandomHex(32);
        player_->Set(kIdKey, "p" + id);
        player_->Set(kSecretKey, secret);
        player_->Set(kNameKey, AccountName());
        // The stored id is never empty because of its "p" prefix, so the random parts are checked
        // themselves. If one is missing or the save fails, erasing the id makes this sign-in fail
        // and lets the next one create a new player.
        if (id.empty() || secret.empty() || !player_->Save()) {
            player_->Erase(kIdKey);
        }
    }
    authenticated_ = activated_ && !player_->Get(kIdKey).empty();
    MainThread::Post([done = std::move(done), ok = authenticated_] { done(ok); });
}

std::string LocalGameServices::PlayerName() const { return authenticated_ ? player_->Get(kNameKey) : std::string(); }

void LocalGameServices::RequestServerAuthCode(bool, std::function<void(std::string code)> done) {
    // The code is the player's stored secret, the same at each request whether or not a refresh is
    // forced. As the cloud finds a user by credential, a constant code leads back to the same
    // cloud user.
    std::string code = authenticated_ ? player_->Get(kSecretKey) : std::string();
    MainThread::Post([done = std::move(done), code = std::move(code)] { done(code); });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Done done) {
    // The order matters: Store() has to run before store_ is used, and a signed-out player does
    // not open the database.
    bool ok = authenticated_ && Store() && store_->SetAchievementProgress(player_->Get(kIdKey), achievementId, percent);
    MainThread::Post([done = std::move(done), ok] { done(ok); });
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) {
    bool ok = authenticated_ && Store() && store_->ReportScore(leaderboardId, player_->Get(kIdKey), score);
    MainThread::Post([done = std::move(done), ok] { done(ok); });
}

void LocalGameServices::LoadAchievements(std::function<void(std::vector<Achievement>)> done) {
    std::vector<Achievement> found;
    // Signed out or without a database the callback still comes, with an empty list, so the caller
    // cannot tell this from having no achievements.
    if (authenticated_ && Store()) {
        for (auto& [id, percent] : store_->Achievements(player_->Get(kIdKey))) found.push_back({id, percent});
    }
    MainThread::Post([done = std::move(done), found = std::move(found)] { done(found); });
}

void LocalGameServices::LoadScores(const std::string& leaderboardId, std::function<void(std::vector<Score>)> done) {
    std::vector<Score> found;
    if (authenticated_ && Store()) {
        for (CloudStore::Score& score : store_->Scores(leaderboardId)) found.push_back({score.player, score.score});
    }
    MainThread::Post([done = std::move(done), found = std::move(found)] { done(found); });
}

bool LocalGameServices::ShowAchievements() {
    if (!authenticated_ || !Store()) return false;
    for (auto& [id, percent] : store_->Achievements(player_->Get(kIdKey))) {
        // The list goes to the debug log, with the percentage cut to a whole number: 99.9 is
        // written as 99%.
        Log::Debug("achievement " + id + ": " + std::to_string(static_cast<int>(percent)) + "%");
    }
    return true;
}

bool LocalGameServices::ShowLeaderboards() { return authenticated_; }

}  // namespace engine
