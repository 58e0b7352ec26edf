#pragma once
// SessionFile: a small JSON object kept in one file that only its owner may read (mode
// 0600), for what a service stand-in must remember across runs (who is signed in, a
// session token, the local player's secret). Every Save replaces the file whole through
// AtomicFile. A file that is missing or unreadable reads as empty.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class SessionFile {
public:
    explicit SessionFile(std::filesystem::path file);

    std::string Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void Erase(const std::string& key);
    // Returns whether the file was written.
    bool Save() const;

private:
    std::filesystem::path file_;
    nlohmann::json values_;
};

}  // namespace engine
