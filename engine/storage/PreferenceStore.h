#pragma once
// Text values by key, kept in memory and written to one file on an explicit Flush.
//
// Reads see every Set at once, flushed or not; only Flush touches the disk. A flush replaces
// the file through AtomicFile, so after a crash the store holds either the old or the new
// contents, never a mix; opening a store removes only the unfinished writes of processes
// that no longer run. A store file that cannot be read or parsed is moved aside under
// "<name>.corrupt-<UTC time>" and reported; when even that fails, the store refuses to
// flush rather than overwrite the file. Main thread only.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Opens the store at file, reading it when it exists.
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The process's store, in Application::DataPath() unless ResetShared named a file.
    static PreferenceStore& Shared();
    // Drops the shared store without flushing and opens the given file next time (the
    // default path when empty); for tests.
    static void ResetShared(std::filesystem::path file = {});

    // values
    std::string GetString(std::string_view key) const;  // "" for a missing key
    bool HasKey(std::string_view key) const;
    // Refuses (logged, false) text that is not valid UTF-8: it could not be written.
    bool SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);

    // disk
    bool Flush();
    bool HasUnflushedChanges() const { return dirty_; }
    const std::filesystem::path& FilePath() const { return file_; }
    // True once after the store file was found unreadable at open (kept aside, or left in
    // place when it could not be moved): the owner of the data tells the player.
    bool TakeDamagedFileReport() { return std::exchange(damagedFile_, false); }

    // Called after the temporary file is complete and synced, just before the rename; tests
    // end the process here to show what a crash at that moment leaves. Empty by default.
    using BeforeRenameHook = std::function<void(const std::filesystem::path& temporary)>;
    static void SetBeforeRenameHook(BeforeRenameHook hook);

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    void Load();
    void SetAside(std::string_view reason);
    bool WriteFile(const std::string& text);

    std::filesystem::path file_;
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> values_;
    bool dirty_ = false;
    bool writable_ = true;  // false while an unreadable store file could not be moved aside
    bool damagedFile_ = false;
};

}  // namespace engine
