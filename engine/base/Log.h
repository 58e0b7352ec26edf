#pragma once
// Process-wide logger. Messages go to standard error unless a test captures them.
// Thread-safe: worker threads (web requests, file writers) may log too.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Logs a message only the first time its key is seen in this process, so bad data
    // met every frame is reported once with its context. Returns whether it was logged.
    static bool Once(LogLevel level, std::string_view key, std::string_view message);
    static void ResetOnce();

    // Replaces the sink; an empty sink restores standard error. Returns the previous one.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
};

// Collects every message written while it lives; for tests.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    Log::Sink previous_;
};

}  // namespace engine
