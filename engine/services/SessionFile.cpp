#include "engine/services/SessionFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

SessionFile::SessionFile(std::filesystem::path file) : file_(std::move(file)), values_(nlohmann::json::object()) {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json read = nlohmann::json::parse(text.str(), nullptr, false);
    if (read.is_object()) {
        values_ = std::move(read);
    } else {
        Log::Warning("session file " + file_.string() + " is unreadable; starting afresh");
    }
}

std::string SessionFile::Get(const std::string& key) const {
    auto found = values_.find(key);
    return found != values_.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void SessionFile::Set(const std::string& key, std::string value) { values_[key] = std::move(value); }

void SessionFile::Erase(const std::string& key) { values_.erase(key); }

bool SessionFile::Save() const {
    std::error_code ignored;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
    const std::filesystem::path temporary = file_.string() + ".tmp";
    const std::string text = values_.dump();
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    if (ok) {
        ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
    }
    ok = ok && ::rename(temporary.c_str(), file_.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        Log::Once(LogLevel::Error, "session-save:" + file_.string(), "cannot write the session file " + file_.string());
    }
    return ok;
}

}  // namespace engine
