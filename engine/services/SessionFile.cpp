/*
 * Keeps string values in a JSON object in memory, read once at construction; Set and Erase reach
 * the disk only with the next Save. values_ stays an object throughout, which the lookups and
 * changes by key rely on.
 */
#include "engine/services/SessionFile.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

SessionFile::SessionFile(std::filesystem::path file) : file_(std::move(file)), values_(nlohmann::json::object()) {
    AtomicFile::RemoveLeftovers(file_);
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json read = nlohmann::json::parse(text.str(), nullptr, false);
    // Valid JSON such as [1] is turned away as well as broken text. A missing file returned
    // earlier, without a warning, as on a first run.
    if (read.is_object()) {
        values_ = std::move(read);
    } else {
        Log::Warning("session file " + file_.string() + " is unreadable; starting afresh");
    }
}

std::string SessionFile::Get(const std::string& key) const {
    auto found = values_.find(key);
    // A value of another type reads as empty, just like a missing key, where get would throw.
    return found != values_.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void SessionFile::Set(const std::string& key, std::string value) { values_[key] = std::move(value); }

void SessionFile::Erase(const std::string& key) { values_.erase(key); }

bool SessionFile::Save() const {
    std::string error;
    if (AtomicFile::Write(file_, values_.dump(), &error)) return true;
    Log::Once(LogLevel::Error, "session-save:" + file_.string(), "cannot write the session file " + file_.string() + ": " + error);
    return false;
}

}  // namespace engine
