/*
 * Routes each message either to an installed sink or to standard error, with one mutex guarding
 * the sink, the minimum level and the set of keys already seen. The level shortcuts and the
 * once-only path all end in Write. A capture installs itself as the sink and puts the previous one
 * back when destroyed, so nested captures must end in reverse order.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Debug;
    std::unordered_set<std::string> seen;
};

// Built on first call, so logging works even from another file's static initialisers.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    Sink sink;
    {
        std::lock_guard lock(State().mutex);
        // The sink is copied and called after the lock is released, so a sink may itself log
        // without deadlocking.
        sink = State().sink;
        // The minimum level filters standard error only; a sink receives every level.
        if (!sink && level < State().minimum) return;
    }
    if (sink) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

bool Log::Once(LogLevel level, std::string_view key, std::string_view message) {
    {
        std::lock_guard lock(State().mutex);
        // Inserting and testing in one locked step lets just one of several racing threads log a
        // key.
        if (!State().seen.emplace(key).second) return false;
    }
    Write(level, message);
    return true;
}

void Log::ResetOnce() {
    std::lock_guard lock(State().mutex);
    State().seen.clear();
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        entries_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const Entry& e : entries_) {
        if (e.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const Entry& e : entries_) n += e.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
