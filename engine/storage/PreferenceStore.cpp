/*
 * Keeps string pairs in a map that is filled once at construction and written back as one sorted
 * JSON object by Flush. Load either fills the map or hands the file to SetAside, which renames it
 * or, failing that, blocks all later flushes through writable_. Changes only mark dirty_, which a
 * successful write clears. Shared creates one instance on first use, from a path that ResetShared
 * can replace beforehand.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/storage/AtomicFile.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

namespace engine {

namespace {

// The static lives inside the function so it is built on first use, whatever order other files'
// statics start in. SharedFile and RenameHook work the same way.
std::unique_ptr<PreferenceStore>& SharedSlot() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

std::filesystem::path& SharedFile() {
    static std::filesystem::path file;
    return file;
}

// One hook serves every store. WriteFile reads it at each flush, so a change applies to stores
// already open.
PreferenceStore::BeforeRenameHook& RenameHook() {
    static PreferenceStore::BeforeRenameHook hook;
    return hook;
}

std::string Errno() { return std::strerror(errno); }

// The result has 16 characters and no colons or spaces, so it can go straight into a file name.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Dumping throws on bad bytes by default, and Flush dumps with the same default. Text that passes
// here therefore cannot make Flush throw over its encoding.
bool IsValidUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

// file_ has to be set before Load runs, since Load takes the path from it.
PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

PreferenceStore& PreferenceStore::Shared() {
    std::unique_ptr<PreferenceStore>& slot = SharedSlot();
    if (!slot) {
        std::filesystem::path file = SharedFile();
        if (file.empty()) file = Application::DataPath() / kFileName;
        slot = std::make_unique<PreferenceStore>(std::move(file));
    }
    return *slot;
}

// Destroys the current shared store, so references obtained from Shared earlier must not be used
// afterwards.
void PreferenceStore::ResetShared(std::filesystem::path file) {
    SharedSlot().reset();
    SharedFile() = std::move(file);
}

void PreferenceStore::SetBeforeRenameHook(BeforeRenameHook hook) { RenameHook() = std::move(hook); }

// The string_view is looked up directly, without building a std::string, thanks to KeyHash and
// equal_to<>. A stored empty text looks the same as a missing key here; HasKey tells them apart.
std::string PreferenceStore::GetString(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool PreferenceStore::SetString(std::string_view key, std::string value) {
    // The key is checked as well because it is written into the same JSON document.
    if (!IsValidUtf8(value) || !IsValidUtf8(std::string(key))) {
        Log::Error("PreferenceStore: refused a value under \"" + std::string(key) +
                   "\" that is not valid UTF-8 text");
        return false;
    }
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        // Setting the value a key already has is a success but leaves dirty_ alone, so it causes
        // no disk write.
        return true;
    }
    dirty_ = true;
    return true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

bool PreferenceStore::Flush() {
    if (!writable_) {
        Log::Error("PreferenceStore: not writing " + file_.string() +
                   ": the unreadable store there could not be moved aside");
        return false;
    }
    std::error_code ec;
    // A clean store still writes when its file is missing. The first flush of a new store, or of
    // one whose file was set aside, thus creates the file even with no values.
    if (!dirty_ && std::filesystem::exists(file_, ec)) return true;

    // Sorted keys keep the file stable from one flush to the next.
    const std::map<std::string_view, std::string_view> sorted(values_.begin(), values_.end());
    // Starting from an explicit object makes an empty store write "{}". A default JSON value would
    // be written as null, which Load would set aside as damaged.
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : sorted) document[std::string(key)] = value;
    // On failure dirty_ keeps its value, so unsaved changes are still pending for the next Flush.
    if (!WriteFile(document.dump(1, '\t') + "\n")) return false;
    dirty_ = false;
    return true;
}

bool PreferenceStore::WriteFile(const std::string& text) {
    std::string error;
    if (AtomicFile::Write(file_, text, &error, RenameHook())) return true;
    Log::Error("PreferenceStore: " + error);
    return false;
}

// Any failure leaves the map empty and goes through SetAside; a missing file is a normal first
// start and is not reported as damage. Loading never sets dirty_, as memory then matches the file.
void PreferenceStore::Load() {
    std::error_code ec;
    // Left by a flush that never reached its rename: the store file is still whole.
    if (const int unfinished = AtomicFile::RemoveLeftovers(file_); unfinished > 0) {
        Log::Warning("PreferenceStore: discarded " + std::to_string(unfinished) + " unfinished write(s) of " +
                     file_.string());
    }

    const std::filesystem::file_status status = std::filesystem::status(file_, ec);
    // Tested before ec, because a missing file can set ec too and would otherwise count as damage.
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (ec || status.type() != std::filesystem::file_type::regular) {
        SetAside(ec ? "cannot be inspected: " + ec.message() : "is not a regular file");
        return;
    }

    std::ifstream in(file_, std::ios::binary);
    if (!in.is_open()) {
        SetAside("cannot be opened: " + Errno());
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        SetAside("cannot be read");
        return;
    }

    // The false argument turns exceptions off: bad syntax, including an empty file, yields a
    // discarded value instead.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        SetAside("is not a JSON object of texts");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) {
            SetAside("holds a value that is not text under \"" + key + "\"");
            // Entries before the bad one are already in the map. With {"a":"x","b":1}, "a" has
            // been stored when "b" fails, and must go so the store really starts empty.
            values_.clear();
            return;
        }
        values_.emplace(key, value.get<std::string>());
    }
}

void PreferenceStore::SetAside(std::string_view reason) {
    // Set before the rename is tried, so the damage is reported whether or not the file could be
    // moved.
    damagedFile_ = true;
    const std::string stamp = UtcStamp();
    std::filesystem::path target;
    std::error_code ec;
    // Two failures within one second must not replace the first copy kept aside.
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        target = file_;
        // The first try has no number; later ones end in "-2", "-3" and so on. Only the name is
        // extended, so the copy stays in the same directory.
        target += ".corrupt-" + stamp + (attempt > 1 ? "-" + std::to_string(attempt) : "");
        if (!std::filesystem::exists(target, ec)) break;
    }
    if (::rename(file_.c_str(), target.c_str()) == 0) {
        Log::Error("PreferenceStore: " + file_.string() + " " + std::string(reason) + "; kept it as " +
                   target.string() + " and started an empty store");
        return;
    }
    // Nothing sets this back to true, so the store works in memory only for the rest of its life.
    writable_ = false;
    Log::Error("PreferenceStore: " + file_.string() + " " + std::string(reason) + " and cannot be moved aside (" +
               Errno() + "); it will not be overwritten");
}

}  // namespace engine
